#pragma once

#include "game/plots/PlotNode.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Qingya::GameLogic {

// The steps of one story table, linked to those that follow them. Built once, and never changed.
template <class Node>
class PlotGraph {
public:
    // Steps filed by year, partner or place, each list in table order.
    using Shelves = std::unordered_map<int, std::vector<const Node*>>;

    // Offers each step, in table order, to `takeOpening`, which answers whether it opens a story. Every
    // other step follows the parents that its row names.
    template <class Row>
    void Build(const std::vector<Row>& rows, auto takeOpening) {
        for (const Row& row : rows) {
            _plotsMap.try_emplace(row.ID, row);
        }
        for (const Row& row : rows) {
            if (const Node& node = _plotsMap.at(row.ID); !takeOpening(node)) {
                FollowParents(node, row.Pid);
            }
        }
        PostInitPlot();
    }

    // Null for an id that names no row.
    const Node* Find(int id) const {
        const auto found = _plotsMap.find(id);
        return found == _plotsMap.end() ? nullptr : &found->second;
    }

    static std::span<const Node* const> Shelf(const Shelves& shelves, int key) {
        const auto found = shelves.find(key);
        return found == shelves.end() ? std::span<const Node* const>() : found->second;
    }

private:
    void FollowParents(const Node& node, const std::vector<int>& parents) {
        for (const int parent : parents) {
            FollowParents(node, parent);
        }
    }

    void FollowParents(const Node& node, std::optional<int> parent) {
        if (parent && _plotsMap.contains(*parent)) {
            _plotsMap.at(*parent).Next.push_back(&node);
        }
    }

    // A branching step also leads to the options that it lists.
    void PostInitPlot() {
        using enum cfg::Plots::PlotEvent;
        for (auto& [id, node] : _plotsMap) {
            if (node.NeedSelect() || node.EventType() == Union || node.EventType() == SelectByAttrSingle) {
                for (const int option : node.ListEvent()) {
                    node.AddNext(Find(option));
                }
            }
        }
    }

    std::unordered_map<int, Node> _plotsMap;
};

} // namespace Qingya::GameLogic
