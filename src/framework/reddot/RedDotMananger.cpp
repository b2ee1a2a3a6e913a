/*
 * Resolves paths to tree nodes and remembers each path it resolved, so a repeated lookup skips the
 * walk. Nodes whose children changed wait in a queue that Update works off. Both stores hold
 * handles, because a node can be destroyed while it is still listed.
 */
#include "framework/reddot/RedDotMananger.h"

#include <algorithm>
#include <stdexcept>

namespace Qingya::Velk {

RedDotTreeNode& RedDotMananger::GetTreeNode(std::string_view path) {
    if (path.empty()) {
        throw std::invalid_argument("路径不合法，不能为空");
    }
    // The handle is dead if the node or an ancestor was removed; the path is then walked and built
    // anew.
    if (const auto cached = _allNodes.find(path); cached != _allNodes.end() && cached->second) {
        return *cached->second;
    }
    RedDotTreeNode* node = &_root;
    std::size_t start = 0;
    // For "Main/Partner" the separator is at 4, so positions 0 to 3 give "Main" and the next
    // segment starts at 5. The rest, 5 to 11, is "Partner", added after the loop.
    for (std::size_t end = path.find(Separator); end != std::string_view::npos;
         end = path.find(Separator, start)) {
        if (end == path.size() - 1) {
            throw std::invalid_argument(fmt::format("路径不合法，不能以路径分隔符结尾：{}", path));
        }
        if (end == start) {
            throw std::invalid_argument(
                fmt::format("路径不合法，不能存在连续的路径分隔符或以路径分隔符开头：{}", path));
        }
        node = &node->GetOrAddChild({path, start, end - 1});
        start = end + 1;
    }
    node = &node->GetOrAddChild({path, start, path.size() - 1});
    _allNodes[std::string(path)] = node;
    return *node;
}

RedDotTreeNode* RedDotMananger::AddListener(std::string_view path, Action<int> callback) {
    if (!callback) {
        return nullptr;
    }
    RedDotTreeNode& node = GetTreeNode(path);
    node.AddListener(std::move(callback));
    return &node;
}

void RedDotMananger::RemoveListener(std::string_view path, const Action<int>& callback) {
    if (callback) {
        GetTreeNode(path).RemoveListener(callback);
    }
}

bool RedDotMananger::RemoveTreeNode(std::string_view path) {
    const auto cached = _allNodes.find(path);
    if (cached == _allNodes.end() || !cached->second) {
        return false;
    }
    const RedDotTreeNode& node = *cached->second;
    // A cached node lies below the root, so it has a parent. The key views the node's own name and
    // the node dies in this call, so neither may be used afterwards.
    const bool removed = node.Parent()->RemoveChild(RangeString(node.Name()));
    // The whole subtree went with the node, so cached paths below it are dropped too.
    std::erase_if(_allNodes, [](const auto& entry) { return !entry.second; });
    return removed;
}

void RedDotMananger::RemoveAllTreeNode() {
    _root.RemoveAllChild();
    _allNodes.clear();
}

void RedDotMananger::MarkDirtyNode(RedDotTreeNode* node) {
    // A node is queued once however many of its children change in a frame.
    if (node && node != &_root && std::ranges::find(_dirtyNodes, Handle(node)) == _dirtyNodes.end()) {
        _dirtyNodes.emplace_back(node);
    }
}

void RedDotMananger::Update() {
    // Taking the queue out first sends parents marked during this loop to the next frame. A
    // listener may also destroy a node still waiting here.
    for (const Handle<RedDotTreeNode>& node : std::exchange(_dirtyNodes, {})) {
        if (node) {
            node->ChangeValue();
        }
    }
}

} // namespace Qingya::Velk
