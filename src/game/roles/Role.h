#pragma once

#include "game/attributes/RoleAttrs.h"
#include "game/roles/RoleData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya::GameLogic {

// A character of a life, the player's or a partner: attributes, bloodlines, techniques and what it wears.
// Characters are owned through shared pointers, since screens and dungeon runs may outlast one.
class Role : public std::enable_shared_from_this<Role> {
public:
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;
    virtual ~Role() = default;

    RoleData ToData() const;

    // Changing attributes: see RoleAttrs. Every plot reward also pays the bloodlines' bonus on that
    // attribute.
    virtual void AddValue(AttrType type, float addValue, std::string_view key, bool updateAttr = true);
    void SetValue(AttrType type, float value, std::string_view key, bool updateAttr = true);
    void ResetValue(std::string_view key, bool updateAttr = true);

    // Adds `times` times each amount of a list or map of (kind, amount) pairs.
    template <class Pairs>
    void AddValues(const Pairs& pairs, std::string_view key, float times = 1) {
        for (const auto& pair : pairs) {
            if constexpr (requires { pair.Type; }) {
                AddValue(pair.Type, static_cast<float>(pair.Value) * times, key);
            } else {
                AddValue(pair.first, pair.second * times, key);
            }
        }
    }

    // Reading attributes. The final value is the one that battles, tribulations and screens use.
    virtual float GetFinalRoleAttrValue(AttrType type) const;
    std::string GetFinalShowString(AttrType type) const;
    CommonAttr* GetRoleAttr(AttrType type) const { return Attrs.GetRoleAttr(type); }
    const cfg::Role::AttrCfg* GetAttrCfg(AttrType type) const { return Attrs.GetAttrCfg(type); }
    std::string GetAttrName(AttrType type) const { return Attrs.GetAttrName(type); }
    void RegisterOnValueChanged(AttrType type, const Action<>& onValueChanged);
    void UnRegisterOnValueChanged(AttrType type, const Action<>& onValueChanged);

    // Bloodlines. One without a row is listed and does nothing.
    void AddBlood(int bloodID);

    // Techniques: SkillSystem holds the rules.
    GameLogic::SkillData& SkillData() { return _skillData; }
    const GameLogic::SkillData& SkillData() const { return _skillData; }
    virtual void ChangeXinFa(int id) = 0;

    // Equipment, one piece a slot. Equip refuses a taken slot; UnEquip answers the piece, or null.
    const std::vector<EquipPtr>& Equipment() const { return _equipment; }
    bool HasEquipment(cfg::Items::EquipSlot slot) const { return InEquipEquipment(slot) != nullptr; }
    EquipPtr InEquipEquipment(cfg::Items::EquipSlot slot) const;
    bool Equip(EquipPtr equip);
    EquipPtr UnEquip(EquipPtr equip);
    EquipPtr UnEquip(cfg::Items::EquipSlot slot) { return UnEquip(InEquipEquipment(slot)); }

    // The portrait's sprite name.
    virtual std::string GetIcon() const = 0;

    RoleAttrs Attrs;
    std::vector<int> Bloods;
    std::string Name;
    int Xinfa = 0; // the heart method
    // What the bloodlines add to every plot reward of an attribute.
    OrderedMap<AttrType, float> WhenAtachiveAtrAddValue;

protected:
    Role() = default;
    // A saved heart method that the tables no longer have gives way to fallbackXinfa.
    Role(const RoleData& data, int fallbackXinfa);

    // The two ways in which a bloodline acts by itself.
    virtual void GetBloodAttrWhenAtachiveAtr(int bloodID);
    virtual void GetBloodDirectAttr(int bloodID);

private:
    void AddEquipAttrs(const GameLogic::Equip& equip, float sign);

    std::vector<EquipPtr> _equipment;
    GameLogic::SkillData _skillData;
};

using RolePtr = std::shared_ptr<Role>;

} // namespace Qingya::GameLogic
