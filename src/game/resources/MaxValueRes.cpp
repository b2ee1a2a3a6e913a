/*
 * Does the arithmetic of counted resources; a gauge also keeps its bounds and tells its listeners.
 */
#include "game/resources/MaxValueRes.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace Qingya::GameLogic {

void SingleValueRes::AddValue(int v) {
    Value = SaturatingAdd(Value, v);
}

MaxValueRes::MaxValueRes(int, int m, float maxValuePercent, bool overflow)
    : MaxValue(m), MaxValuePercent(maxValuePercent), overflow(overflow) {
    Value = FullValue();
}

void MaxValueRes::AddValue(int v) {
    Value = SaturatingAdd(Value, v);
    // With a full level of 100, adding 20 to 90 gives 100, or 110 if overflow is set. Taking 120
    // from 90 gives 0 either way.
    if (!overflow) {
        Value = std::min(Value, FullValue());
    }
    Value = std::max(Value, MinValue);
    _valueChangeAction();
}

void MaxValueRes::ResetValue() {
    Value = FullValue();
    _valueChangeAction();
}

int MaxValueRes::FullValue() const {
    return ToInt(MaxValuePercent * static_cast<float>(MaxValue));
}

} // namespace Qingya::GameLogic
