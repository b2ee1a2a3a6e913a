#pragma once

#include "platform/widgets/ScrollView.h"

#include <map>

namespace Qingya {

// A ScrollList or ScrollGrid item: only the cells in view exist, and one that scrolls out is used again for
// another index. Rows may differ in height. Screens use it through a ListAdapter.
class RecyclingList final : public ScrollView {
public:
    RecyclingList();

    // Fills a cell, which is already active, for an index.
    Action<SceneObject&, int> FillCell;

    // Setting the count fills every cell in view again, and keeps the scroll position as far as it can.
    int Count() const { return _count; }
    void SetCount(int count);

    // Brings an index to the top, or as near as the list's end allows.
    void ScrollTo(int index);

    // None while the index is out of view.
    Handle<SceneObject> CellAt(int index) const;

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override;
    void MarkStale() { _stale = true; }

    void Arrange();
    bool ArrangeOnce();
    void ResetRows();
    void SumRows();
    int RowAt(float y) const;
    float PlaceRow(int row);
    Handle<SceneObject> CellFor(int index);
    void Recycle(int firstKept, int endKept);

    Handle<SceneObject> _content = Bind("Content");
    Handle<SceneObject> _cellTemplate = Bind("Cell");
    float _spacing = Setting("spacing", 0.0F);
    float _padding = Setting("padding", 0.0F);
    int _columns = std::max(Setting("columns", 1), 1);

    int _count = 0;
    std::vector<float> _rowHeights; // negative until the row has been seen
    std::vector<float> _rowTops;    // and one more, for the end
    float _guessedHeight = 0;
    std::map<int, Handle<SceneObject>> _shown;
    std::vector<Handle<SceneObject>> _spare;
    std::optional<int> _wantedIndex;
    bool _refill = false;
    bool _stale = false;
    bool _arranging = false;
};

QINGYA_COMPONENT(RecyclingList);

} // namespace Qingya
