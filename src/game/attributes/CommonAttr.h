#pragma once

#include "game/attributes/RoleAttrsData.h"
#include "platform/core/Delegate.h"

#include <string_view>

namespace Qingya::cfg::Role {
struct AttrCfg;
}

namespace Qingya::GameLogic {

// One attribute of one character: the capped sum of what each source (see AttrSource) has contributed.
class CommonAttr {
public:
    // A saved value is taken as it is, and stands until the next change.
    explicit CommonAttr(const cfg::Role::AttrCfg& row, const CommonAttrData& data = {});
    CommonAttr(const CommonAttr&) = delete;
    CommonAttr& operator=(const CommonAttr&) = delete;
    virtual ~CommonAttr() = default;

    CommonAttrData ToData() const;

    const cfg::Role::AttrCfg& Cfg() const { return _cfg; }
    AttrType AttrKey() const;
    virtual float Value() const { return _value; }
    // One source's share, 0 when it has none.
    float Contribution(std::string_view key) const;

    // Changing a share. With updateAttr false, the value and the listeners wait for the next UpdateAttr.
    // AddValue stops at 0, so a loss takes back only what the same source gave; SetValue has no floor.
    void AddValue(std::string_view key, float addValue, bool updateAttr = true);
    void SetValue(std::string_view key, float value, bool updateAttr = true);
    void ResetByKey(std::string_view key, bool updateAttr = true);
    void UpdateAttr();

    // Listeners hear of every UpdateAttr, whether or not the value moved.
    virtual void RegisterOnValueChanged(const Action<>& onValueChanged);
    virtual void UnregisterOnValueChanged(const Action<>& onValueChanged);

private:
    const cfg::Role::AttrCfg& _cfg;
    OrderedMap<std::string, float> _attrs;
    float _value;
    CallbackList<> _onValueChanged;
};

// An attribute that is a whole multiple of another's stored value. Its own shares are kept but never count.
class AttrBaseAttr final : public CommonAttr {
public:
    AttrBaseAttr(const cfg::Role::AttrCfg& row, CommonAttr& baseAttr, float rating,
                 const CommonAttrData& data = {});

    AttrBaseAttrData ToData() const;

    AttrType BaseAttrKey() const { return _baseAttr.AttrKey(); }
    float Value() const override;

    // It changes when its base does, so that is where the listeners go.
    void RegisterOnValueChanged(const Action<>& onValueChanged) override;
    void UnregisterOnValueChanged(const Action<>& onValueChanged) override;

private:
    CommonAttr& _baseAttr;
    float _rating;
};

} // namespace Qingya::GameLogic
