#pragma once

#include "platform/core/Delegate.h"

namespace Qingya::GameLogic {

// What the two kinds of counted resource share.
struct BaseRes {};

// An amount with no bounds: whoever spends it checks first.
struct SingleValueRes : BaseRes {
    explicit SingleValueRes(int v = 0) : Value(v) {}

    void AddValue(int v);

    int Value;
};

// A gauge: energy, and a dungeon run's health, shield and move points.
class MaxValueRes : public BaseRes {
public:
    static constexpr int MinValue = 0;

    // A gauge always starts full, that is at maxValuePercent of the maximum; the first argument is unused.
    MaxValueRes(int v, int m, float maxValuePercent, bool overflow);
    explicit MaxValueRes(int m = 0) : MaxValueRes(m, m, 1, false) {}

    // Change the amount and tell the listeners.
    void AddValue(int v);
    void ResetValue();

    // Change the maximum only, silently.
    void AddMaxValue(int value) { MaxValue += value; }
    void SetMaxValue(int value) { MaxValue = value; }

    void RegistValueChangeAction(const Action<>& action) { _valueChangeAction.Add(action); }
    void UnRegistValueChangeAction(const Action<>& action) { _valueChangeAction.Remove(action); }
    void ClearValueChangeAction() { _valueChangeAction.Clear(); }

    int Value = 0;
    int MaxValue;
    float MaxValuePercent; // the part of MaxValue that counts as full
    bool overflow;         // whether additions may pass the full level

private:
    int FullValue() const;

    CallbackList<> _valueChangeAction;
};

} // namespace Qingya::GameLogic
