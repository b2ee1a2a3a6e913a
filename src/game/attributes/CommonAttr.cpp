#include "game/attributes/CommonAttr.h"

#include "config/role/Attr.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace Qingya::GameLogic {

CommonAttr::CommonAttr(const cfg::Role::AttrCfg& row, const CommonAttrData& data)
    : _cfg(row), _attrs(data.attrs), _value(data.Value) {}

CommonAttrData CommonAttr::ToData() const {
    return {_attrs, Value(), AttrKey()};
}

AttrType CommonAttr::AttrKey() const {
    return _cfg.Key;
}

float CommonAttr::Contribution(std::string_view key) const {
    return _attrs.ValueOr(std::string(key), 0);
}

void CommonAttr::AddValue(std::string_view key, float addValue, bool updateAttr) {
    float& share = _attrs[std::string(key)];
    share = std::max(0.0F, share + addValue);
    if (updateAttr) {
        UpdateAttr();
    }
}

void CommonAttr::SetValue(std::string_view key, float value, bool updateAttr) {
    const std::string source(key);
    if (const float* share = _attrs.Find(source); share && *share == value) {
        return;
    }
    _attrs[source] = value;
    if (updateAttr) {
        UpdateAttr();
    }
}

void CommonAttr::ResetByKey(std::string_view key, bool updateAttr) {
    if (float* share = _attrs.Find(std::string(key))) {
        *share = 0;
    }
    if (updateAttr) {
        UpdateAttr();
    }
}

void CommonAttr::UpdateAttr() {
    _value = 0;
    for (const auto& [source, share] : _attrs) {
        _value += share;
    }
    if (_cfg.MaxValue > 0) {
        _value = std::min(_value, static_cast<float>(_cfg.MaxValue));
    }
    _onValueChanged();
}

void CommonAttr::RegisterOnValueChanged(const Action<>& onValueChanged) {
    _onValueChanged.Add(onValueChanged);
}

void CommonAttr::UnregisterOnValueChanged(const Action<>& onValueChanged) {
    _onValueChanged.Remove(onValueChanged);
}

AttrBaseAttr::AttrBaseAttr(const cfg::Role::AttrCfg& row, CommonAttr& baseAttr, float rating,
                           const CommonAttrData& data)
    : CommonAttr(row, data), _baseAttr(baseAttr), _rating(rating) {}

AttrBaseAttrData AttrBaseAttr::ToData() const {
    return {CommonAttr::ToData(), _baseAttr.ToData(), _rating};
}

float AttrBaseAttr::Value() const {
    return static_cast<float>(ToInt(_baseAttr.Value() * _rating));
}

void AttrBaseAttr::RegisterOnValueChanged(const Action<>& onValueChanged) {
    _baseAttr.RegisterOnValueChanged(onValueChanged);
}

void AttrBaseAttr::UnregisterOnValueChanged(const Action<>& onValueChanged) {
    _baseAttr.UnregisterOnValueChanged(onValueChanged);
}

} // namespace Qingya::GameLogic
