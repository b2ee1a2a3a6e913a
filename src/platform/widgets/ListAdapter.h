#pragma once

#include "platform/widgets/RecyclingList.h"

#include <span>
#include <vector>

namespace Qingya {

// Keeps the items of the ScrollList or ScrollGrid that it is bound to, and fills the cells in view. A cell
// gets its Cell component when it is first used.
//
//     class RumoursListView final : public ListAdapter<Rumour, RumoursItem> {
//         void BindCell(RumoursItem& cell, const Rumour& rumour, int) override { cell.Show(rumour); }
//     };
template <class Item, class Cell>
class ListAdapter : public Component {
public:
    const std::vector<Item>& Data() const { return _items; }

    void SetItems(std::vector<Item> items) {
        _items = std::move(items);
        Refresh();
    }

    void AddItemsAt(int index, std::span<const Item> items) {
        _items.insert(At(index), items.begin(), items.end());
        Refresh();
    }

    void RemoveItemsFrom(int index, int count) {
        _items.erase(At(index), At(std::max(index, index + count)));
        Refresh();
    }

    // Fills the cells in view again.
    void Refresh() { _list->SetCount(static_cast<int>(_items.size())); }
    void ScrollTo(int index) { _list->ScrollTo(index); }

    // None while the index is out of view.
    Handle<Cell> CellAt(int index) const {
        const auto cell = _list->CellAt(index);
        return cell ? cell->template GetComponent<Cell>() : nullptr;
    }

    RecyclingList& List() const { return *_list; }

protected:
    ListAdapter() { _list->FillCell = {this, &ListAdapter::Fill}; }

    virtual void BindCell(Cell& cell, const Item& item, int index) = 0;

private:
    auto At(int index) { return _items.begin() + std::clamp(index, 0, static_cast<int>(_items.size())); }

    void Fill(SceneObject& cell, int index) {
        const Item item = _items.at(index); // A copy: the cell may replace the items.
        BindCell(*cell.Get<Cell>(), item, index);
    }

    Handle<RecyclingList> _list = Bind();
    std::vector<Item> _items;
};

} // namespace Qingya
