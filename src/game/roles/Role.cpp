/*
 * Keeps a character's attributes in step with its bloodlines and equipment, and converts the whole
 * to and from its saved form. Changes go to Attrs under a source key, so that each origin stays
 * distinct. AddValue is the central path: bloodlines and equipment pass through it, and the plot
 * key alone triggers the bloodlines' extra amount.
 */
#include "game/roles/Role.h"

#include "config/ConfigManager.h"
#include "game/helpers/SavedRow.h"

#include <algorithm>

namespace Qingya::GameLogic {
namespace {

// A save keys attributes by their numbers.
template <class To, class From>
OrderedMap<To, float> Rekeyed(const OrderedMap<From, float>& amounts) {
    OrderedMap<To, float> result;
    for (const auto& [key, amount] : amounts) {
        result.Set(static_cast<To>(key), amount);
    }
    return result;
}

} // namespace

// Equipment goes straight into the list without Equip, so no amounts are added for it here; the
// attributes come from data.Attrs alone.
Role::Role(const RoleData& data, int fallbackXinfa)
    : Attrs(data.Attrs),
      Bloods(data.Bloods),
      Name(data.Name),
      Xinfa(FindSavedRow(Config().XinFa, data.Xinfa, "heart method") ? data.Xinfa : fallbackXinfa),
      WhenAtachiveAtrAddValue(Rekeyed<AttrType>(data.WhenAtachiveAtrAddValue)),
      _equipment(LoadEquips(data._equipment)),
      _skillData(data.SkillData) {}

RoleData Role::ToData() const {
    return {._equipment = SaveEquips(_equipment),
            .Attrs = Attrs.ToData(),
            .Bloods = Bloods,
            .Name = Name,
            .Xinfa = Xinfa,
            .SkillData = _skillData.ToData(),
            .WhenAtachiveAtrAddValue = Rekeyed<int>(WhenAtachiveAtrAddValue)};
}

void Role::AddValue(AttrType type, float addValue, std::string_view key, bool updateAttr) {
    Attrs.AddValue(type, addValue, key, updateAttr);
    if (key != AttrSource::Plot) {
        return;
    }
    // The bonus is a flat amount under its own key: a reward of 5 with a bonus of 2 books 5 as
    // Plot and 2 as BloodOnPlot. It goes to Attrs directly, so it cannot trigger another bonus.
    if (const float* bonus = WhenAtachiveAtrAddValue.Find(type)) {
        Attrs.AddValue(type, *bonus, AttrSource::BloodOnPlot);
    }
}

void Role::SetValue(AttrType type, float value, std::string_view key, bool updateAttr) {
    Attrs.SetValue(type, value, key, updateAttr);
}

void Role::ResetValue(std::string_view key, bool updateAttr) {
    Attrs.ResetValue(key, updateAttr);
}

float Role::GetFinalRoleAttrValue(AttrType type) const {
    return Attrs.GetFinalRoleAttrValue(type);
}

std::string Role::GetFinalShowString(AttrType type) const {
    // The value comes from the virtual method, so a MainRole's text includes its multipliers.
    return Attrs.GetFinalShowString(type, GetFinalRoleAttrValue(type));
}

void Role::RegisterOnValueChanged(AttrType type, const Action<>& onValueChanged) {
    Attrs.RegisterOnValueChanged(type, onValueChanged);
}

void Role::UnRegisterOnValueChanged(AttrType type, const Action<>& onValueChanged) {
    Attrs.UnRegisterOnValueChanged(type, onValueChanged);
}

void Role::AddBlood(int bloodID) {
    // Duplicates are not filtered: an id added twice is listed twice and its effect is applied
    // twice.
    Bloods.push_back(bloodID);
    const auto* row = Config().Blood.GetOrDefault(bloodID);
    if (!row) {
        return;
    }
    if (row->BloodBassType == cfg::Bloods::BloodBassType::Direc) {
        GetBloodDirectAttr(bloodID);
    } else if (row->BloodBassType == cfg::Bloods::BloodBassType::WhenAdd) {
        GetBloodAttrWhenAtachiveAtr(bloodID);
    }
}

void Role::GetBloodAttrWhenAtachiveAtr(int bloodID) {
    for (const auto& [type, amount] : Config().Blood.Get(bloodID).BloodWhenAddAttr) {
        // Amounts of several bloodlines add up: 3 and 2 on one attribute pay 5 with each plot
        // reward.
        WhenAtachiveAtrAddValue[type] += amount;
    }
}

void Role::GetBloodDirectAttr(int bloodID) {
    AddValues(Config().Blood.Get(bloodID).BloodAttr, AttrSource::Blood);
}

EquipPtr Role::InEquipEquipment(cfg::Items::EquipSlot slot) const {
    const auto found = std::ranges::find(_equipment, slot, &GameLogic::Equip::slot);
    return found == _equipment.end() ? nullptr : *found;
}

bool Role::Equip(EquipPtr equip) {
    // The piece is dereferenced at once, so it must not be null.
    if (HasEquipment(equip->slot)) {
        return false;
    }
    // Done before the move below, which leaves the pointer empty.
    AddEquipAttrs(*equip, 1);
    _equipment.push_back(std::move(equip));
    return true;
}

EquipPtr Role::UnEquip(EquipPtr equip) {
    // This also covers the null that an empty slot yields, since the list holds no null.
    if (std::ranges::find(_equipment, equip) == _equipment.end()) {
        return nullptr;
    }
    // Takes off what the piece is worth now, so its amounts must not change while it is worn, or a
    // remainder stays behind.
    AddEquipAttrs(*equip, -1);
    std::erase(_equipment, equip);
    return equip;
}

void Role::AddEquipAttrs(const GameLogic::Equip& equip, float sign) {
    AddValue(equip.MainAttr.AttrType, sign * equip.MainAttr.AttrValue, AttrSource::Equip);
    for (const EquipAttr& attr : equip.SecondaryAttrs) {
        AddValue(attr.AttrType, sign * attr.AttrValue, AttrSource::Equip);
    }
}

} // namespace Qingya::GameLogic
