#include "game/attributes/RoleAttrs.h"

#include "config/ConfigManager.h"
#include "game/partners/Partner.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>

namespace Qingya::GameLogic {
namespace {

using cfg::Role::AttrCfg;

struct Derivation {
    AttrType Derived;
    AttrType Base;
    float Rating;
};

constexpr std::array Derivations{
    Derivation{AttrType::ATTK, AttrType::LD, 1},
    Derivation{AttrType::SHIELD, AttrType::GG, 5},
    Derivation{AttrType::MAXHP, AttrType::QX, 5},
};

const Derivation* FindDerivation(AttrType type) {
    const auto found = std::ranges::find(Derivations, type, &Derivation::Derived);
    return found == Derivations.end() ? nullptr : &*found;
}

// Values of a row's BitType and ShowType.
constexpr int PairMultiplies = 1;
constexpr int ShownAsWholeNumber = 1;
constexpr int ShownWithDecimals = 2;

} // namespace

RoleAttrs::RoleAttrs(const RoleAttrsData& data) {
    for (const auto& [number, saved] : data._allAttrs) {
        AddPlain(static_cast<AttrType>(number), saved);
    }
    for (const auto& [number, saved] : data._speacialAttrs) {
        AddDerived(static_cast<AttrType>(number), saved._baseAttr.key, saved._rating, saved);
    }
}

RoleAttrsData RoleAttrs::ToData() const {
    RoleAttrsData data;
    for (const auto& [type, attr] : _allAttrs) {
        if (const auto* derived = dynamic_cast<const AttrBaseAttr*>(attr.get())) {
            data._speacialAttrs[static_cast<int>(type)] = derived->ToData();
        } else {
            data._allAttrs[static_cast<int>(type)] = attr->ToData();
        }
    }
    return data;
}

void RoleAttrs::AddValue(AttrType type, float addValue, std::string_view key, bool updateAttr) {
    if (CommonAttr* attr = GetRoleAttr(type)) {
        attr->AddValue(key, addValue, updateAttr);
    }
}

void RoleAttrs::SetValue(AttrType type, float value, std::string_view key, bool updateAttr) {
    if (CommonAttr* attr = GetRoleAttr(type)) {
        attr->SetValue(key, value, updateAttr);
    }
}

void RoleAttrs::ResetValue(std::string_view key, bool updateAttr) {
    for (const auto& [type, attr] : _allAttrs) {
        attr->ResetByKey(key, updateAttr);
    }
}

CommonAttr* RoleAttrs::GetRoleAttr(AttrType type) const {
    const auto* attr = _allAttrs.Find(type);
    return attr ? attr->get() : nullptr;
}

float RoleAttrs::GetRoleAttrValue(AttrType type) const {
    const CommonAttr* attr = GetRoleAttr(type);
    return attr ? attr->Value() : 0;
}

float RoleAttrs::GetFinalRoleAttrValue(AttrType type) const {
    const CommonAttr* attr = GetRoleAttr(type);
    if (!attr) {
        return 0;
    }
    const AttrCfg& row = attr->Cfg();
    if (row.BitKey == AttrType::NONE) {
        return attr->Value();
    }
    const float scale = 1 + GetFinalRoleAttrValue(row.BitKey);
    return row.BitType == PairMultiplies ? attr->Value() * scale : attr->Value() / scale;
}

const AttrCfg* RoleAttrs::GetAttrCfg(AttrType type) const {
    const CommonAttr* attr = GetRoleAttr(type);
    return attr ? &attr->Cfg() : nullptr;
}

std::string RoleAttrs::GetAttrName(AttrType type) const {
    const AttrCfg* row = GetAttrCfg(type);
    return row ? row->Name : std::string();
}

std::string RoleAttrs::GetFinalShowString(AttrType type, float v) const {
    const AttrCfg* row = GetAttrCfg(type);
    if (!row) {
        return {};
    }
    switch (row->ShowType) {
    case ShownAsWholeNumber:
        return FixedText(v, 0);
    case ShownWithDecimals:
        return TrimmedText(v, 2);
    default:
        return FixedText(v * 100, 0) + "%";
    }
}

void RoleAttrs::RegisterOnValueChanged(AttrType type, const Action<>& onValueChanged) {
    for (CommonAttr* part : PartsOfFinalValue(type)) {
        part->RegisterOnValueChanged(onValueChanged);
    }
}

void RoleAttrs::UnRegisterOnValueChanged(AttrType type, const Action<>& onValueChanged) {
    for (CommonAttr* part : PartsOfFinalValue(type)) {
        part->UnregisterOnValueChanged(onValueChanged);
    }
}

void RoleAttrs::AddEveryAttrOfTheTable() {
    const auto& rows = Config().Attr.DataList();
    for (const AttrCfg& row : rows) {
        if (!FindDerivation(row.Key)) {
            AddPlain(row.Key);
        }
    }
    for (const AttrCfg& row : rows) {
        if (const Derivation* derivation = FindDerivation(row.Key)) {
            AddDerived(row.Key, derivation->Base, derivation->Rating);
        }
    }
}

void RoleAttrs::AddPlain(AttrType type, const CommonAttrData& data) {
    if (const AttrCfg* row = Config().Attr.GetByKey(type)) {
        _allAttrs[type] = std::make_unique<CommonAttr>(*row, data);
    }
}

void RoleAttrs::AddDerived(AttrType type, AttrType base, float rating, const CommonAttrData& data) {
    const AttrCfg* row = Config().Attr.GetByKey(type);
    CommonAttr* baseAttr = GetRoleAttr(base);
    // Never in place of an attribute already there: another may derive from it.
    if (row && baseAttr && !GetRoleAttr(type)) {
        _allAttrs[type] = std::make_unique<AttrBaseAttr>(*row, *baseAttr, rating, data);
    }
}

std::vector<CommonAttr*> RoleAttrs::PartsOfFinalValue(AttrType type) const {
    CommonAttr* attr = GetRoleAttr(type);
    if (!attr) {
        return {};
    }
    const AttrType pairKey = attr->Cfg().BitKey;
    CommonAttr* pair = pairKey == AttrType::NONE ? nullptr : GetRoleAttr(pairKey);
    return pair ? std::vector{attr, pair} : std::vector{attr};
}

MainRoleAttrs::MainRoleAttrs() {
    AddEveryAttrOfTheTable();
}

PartnerAttrs::PartnerAttrs(const Partner& partner) {
    AddEveryAttrOfTheTable();
    for (const auto& pair : partner.BaseAttrs()) {
        SetValue(pair.Type, pair.Value, AttrSource::Origin);
    }
}

} // namespace Qingya::GameLogic
