#pragma once

#include "game/attributes/AttrSource.h"
#include "game/attributes/CommonAttr.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qingya::GameLogic {

class Partner;

// All the attributes of one character. A kind that the set lacks ignores changes and reads as 0, null or "".
class RoleAttrs {
public:
    RoleAttrs() = default;
    // Leaves out a saved attribute whose row or base is gone.
    explicit RoleAttrs(const RoleAttrsData& data);

    RoleAttrsData ToData() const;

    // Changing one source's share: see CommonAttr.
    void AddValue(AttrType type, float addValue, std::string_view key, bool updateAttr = true);
    void SetValue(AttrType type, float value, std::string_view key, bool updateAttr = true);
    // Takes the source's share of every attribute back.
    void ResetValue(std::string_view key, bool updateAttr = true);

    // The stored value, and the final one: that scaled by the paired percentage attribute.
    CommonAttr* GetRoleAttr(AttrType type) const;
    float GetRoleAttrValue(AttrType type) const;
    float GetFinalRoleAttrValue(AttrType type) const;

    // For display.
    const cfg::Role::AttrCfg* GetAttrCfg(AttrType type) const;
    std::string GetAttrName(AttrType type) const;
    std::string GetFinalShowString(AttrType type, float v) const;

    // The listener hears of the attribute and of its paired percentage.
    void RegisterOnValueChanged(AttrType type, const Action<>& onValueChanged);
    void UnRegisterOnValueChanged(AttrType type, const Action<>& onValueChanged);

protected:
    void AddEveryAttrOfTheTable();

private:
    void AddPlain(AttrType type, const CommonAttrData& data = {});
    void AddDerived(AttrType type, AttrType base, float rating, const CommonAttrData& data = {});
    std::vector<CommonAttr*> PartsOfFinalValue(AttrType type) const;

    OrderedMap<AttrType, std::unique_ptr<CommonAttr>> _allAttrs;
};

// A new main character's set: every attribute of the table, at 0.
class MainRoleAttrs : public RoleAttrs {
public:
    MainRoleAttrs();
};

// A new partner's set: every attribute of the table, at the partner's base values.
class PartnerAttrs : public RoleAttrs {
public:
    explicit PartnerAttrs(const Partner& partner);
};

namespace AttrSystem {
inline MainRoleAttrs CreateMainRoleAttrs() {
    return {};
}
inline PartnerAttrs CreatePartnerAttrs(const Partner& partner) {
    return PartnerAttrs(partner);
}
} // namespace AttrSystem

} // namespace Qingya::GameLogic
