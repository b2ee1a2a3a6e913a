/*
 * Shows a long list with cells for the rows in view only, handing cells that leave the view to
 * rows that enter it. New counts, scroll requests, scrolling and size changes all end in Arrange,
 * at once or in the next LateUpdate. It sets the offset, recycles, and places and measures rows,
 * repeating while heights turn out different. Rows not yet measured stand at a guessed height.
 */
#include "platform/widgets/RecyclingList.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Qingya {
namespace {

// Cannot be mistaken for a real height, as PlaceRow gives at least 1.
constexpr float Unmeasured = -1;
// Measuring rows moves the ones below, which may bring others into view; it soon comes to rest.
constexpr int MostPasses = 8;

} // namespace

RecyclingList::RecyclingList() {
    OnScrolled.Add({this, &RecyclingList::MarkStale});
    Watch("width", {this, &RecyclingList::MarkStale});
    Watch("height", {this, &RecyclingList::MarkStale});
    ResetRows();
}

void RecyclingList::SetCount(int count) {
    _count = std::max(count, 0);
    _refill = true;
    Arrange();
}

void RecyclingList::ScrollTo(int index) {
    _wantedIndex = index;
    Arrange();
}

Handle<SceneObject> RecyclingList::CellAt(int index) const {
    const auto shown = _shown.find(index);
    return shown == _shown.end() ? nullptr : shown->second;
}

void RecyclingList::LateUpdate() {
    ScrollView::LateUpdate();
    if (_stale) {
        Arrange();
    }
}

// A hidden list waits, since its cells would not wake; so does a call from within a cell's own filling.
void RecyclingList::Arrange() {
    // Set before the early return, so that LateUpdate tries again.
    _stale = true;
    if (_arranging || !Object().ActiveInHierarchy()) {
        return;
    }
    _arranging = true;
    // Taken out first, so a ScrollTo made while cells are being filled stays in _wantedIndex for
    // the next round.
    const std::optional<int> wanted = std::exchange(_wantedIndex, {});
    if (std::exchange(_refill, false)) {
        // An empty range keeps nothing, so each cell in view passes through FillCell again.
        Recycle(0, 0);
        ResetRows();
    }
    for (int pass = 0; pass < MostPasses; ++pass) {
        // Repeated in each pass, because newly measured rows move the target. With 3 columns,
        // index 7 lies in row 2.
        if (wanted) {
            const int lastRow = std::max(static_cast<int>(_rowHeights.size()) - 1, 0);
            SetOffset({0, _rowTops[std::clamp(*wanted / _columns, 0, lastRow)] - _padding});
        } else if (Offset().y > MaxOffset().y) {
            SetOffset(MaxOffset());
        }
        if (!ArrangeOnce()) {
            break;
        }
    }
    std::erase(_spare, nullptr);
    // Spares are switched off only now, so a cell that is reused at once does not go off and on.
    for (const auto& cell : _spare) {
        cell->SetActive(false);
    }
    _stale = _refill || _wantedIndex;
    _arranging = false;
}

// Answers whether a row turned out to have another height than was thought.
bool RecyclingList::ArrangeOnce() {
    const float bottom = Offset().y + Object().Height();
    const int first = RowAt(Offset().y);
    const int rows = static_cast<int>(_rowHeights.size());
    Recycle(first * _columns, (RowAt(bottom) + 1) * _columns);

    bool resized = false;
    // The row tops are read afresh, since SumRows may have moved them. A SetCount from within a
    // cell's filling sets _refill and ends the loop, as the rows no longer fit the count.
    for (int row = first; row < rows && _rowTops[row] < bottom && !_refill; ++row) {
        const float height = PlaceRow(row);
        const float thought = _rowHeights[row] == Unmeasured ? _guessedHeight : _rowHeights[row];
        _rowHeights[row] = height;
        if (height != thought) {
            // The first measured height becomes the guess for the rest. If it is 40, later rows of
            // 40 are no surprise and need no further pass.
            _guessedHeight = _guessedHeight > 0 ? _guessedHeight : height;
            SumRows();
            resized = true;
        }
    }
    return resized;
}

void RecyclingList::ResetRows() {
    // Rounds up: 7 items in 3 columns take 3 rows.
    _rowHeights.assign((_count + _columns - 1) / _columns, Unmeasured);
    SumRows();
}

// Leaves one more top than there are rows, the last marking the end. With padding 10, spacing 5
// and two rows of 40 the tops are 10, 55 and 100, and the content height is 100 - 5 + 10 = 105.
void RecyclingList::SumRows() {
    _rowTops.assign(1, _padding);
    for (const float height : _rowHeights) {
        _rowTops.push_back(_rowTops.back() + (height == Unmeasured ? _guessedHeight : height) + _spacing);
    }
    Present("contentHeight", double{_count > 0 ? _rowTops.back() - _spacing + _padding : 0});
}

// Finds the last row whose top is not below y: with tops 10, 55 and 100, 60 gives row 1 and 5
// gives row 0. From 100 on it gives 2, the row count, so callers must not index rows with it
// unchecked.
int RecyclingList::RowAt(float y) const {
    if (_guessedHeight == 0) {
        return 0;
    }
    return std::max(static_cast<int>(std::ranges::upper_bound(_rowTops, y) - _rowTops.begin()) - 1, 0);
}

// Gives the row's height. Each cell is centred in its column.
float RecyclingList::PlaceRow(int row) {
    const float columnWidth = _content->Width() / static_cast<float>(_columns);
    float height = 1;
    for (int column = 0; column < _columns && row * _columns + column < _count; ++column) {
        if (const auto cell = CellFor(row * _columns + column)) {
            const Vec2 size = cell->Size();
            // In a width of 300 with 3 columns, a cell 80 wide in column 1 gets 100 * 1.5 - 40 =
            // 110.
            cell->GetVisual()->Set("x",
                                   double{columnWidth * (static_cast<float>(column) + 0.5F) - size.x / 2});
            cell->GetVisual()->Set("y", double{_rowTops[row]});
            height = std::max(height, size.y);
        }
    }
    return height;
}

Handle<SceneObject> RecyclingList::CellFor(int index) {
    Handle<SceneObject>& cell = _shown[index];
    // A cell that still shows this index is not filled again.
    if (cell) {
        return cell;
    }
    if (!_spare.empty()) {
        cell = _spare.back();
        _spare.pop_back();
    } else {
        cell = Instantiate(_cellTemplate, _content);
        if (cell) {
            // Watched once, when the cell is made; reused cells keep the watch.
            cell->GetVisual()->Watch("height", {this, &RecyclingList::MarkStale});
        }
    }
    if (cell) {
        cell->SetActive(true);
        Log::Guarded([&] { FillCell(*cell, index); });
    }
    return cell;
}

// Spares are taken from the back, so after a refill each cell gets its old index again.
void RecyclingList::Recycle(int firstKept, int endKept) {
    for (auto shown = _shown.rbegin(); shown != _shown.rend(); ++shown) {
        if (shown->first < firstKept || shown->first >= endKept) {
            _spare.push_back(std::exchange(shown->second, {}));
        }
    }
    std::erase(_spare, nullptr);
    // Cells moved to the spares left empty handles behind, whose indices go here.
    std::erase_if(_shown, [](const auto& shown) { return !shown.second; });
}

} // namespace Qingya
