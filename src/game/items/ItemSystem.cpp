/*
 * Turns equipment rows into finished pieces and moves pieces between the package and a role. The
 * three generators differ only in their filter: RollAmong picks one fitting row, and RollPiece
 * takes the main attribute from the slot and rolls the secondary ones by quality. Equip and
 * UnEquip work on PackageModel directly, while newly gained pieces go through AddEquipToPackage,
 * which also checks the red dot.
 */
#include "game/items/ItemSystem.h"

#include "config/ConfigManager.h"
#include "game/helpers/RandomHelper.h"
#include "game/helpers/RedDotHelper.h"
#include "game/items/PackageModel.h"
#include "game/roles/Role.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Qingya::GameLogic {
namespace {

using cfg::Items::EQuality;
using cfg::Items::EquipCfg;
using cfg::Items::EquipSlot;

// What a ring's main attribute and every secondary one may be.
std::vector<AttrType> RollableKinds() {
    return {AttrType::ATTKP,     AttrType::SHIELDP,   AttrType::MAXHPP,
            AttrType::CRITICALP, AttrType::CRITICALV, AttrType::SPEEDP};
}

AttrType RollMainKind(EquipSlot slot) {
    switch (slot) {
    case EquipSlot::HAND:
        return AttrType::ATTKP;
    case EquipSlot::BODY:
        return AttrType::SHIELDP;
    case EquipSlot::SHOE:
        return AttrType::MAXHPP;
    case EquipSlot::RING:
        return RandomHelper::Sample(RollableKinds());
    }
    // Reached only by a slot value outside the four cases, such as a bad number in the tables.
    throw std::out_of_range(fmt::format("There is no equipment slot {}.", static_cast<int>(slot)));
}

// At most 4, which stays below the six kinds that RollableKinds offers.
int RollSecondaryCount(EQuality quality) {
    const auto& rates = Config().EquipQuality.Get(quality);
    std::vector<WeightObject<int>> counts{
        {0, rates.Rate0}, {1, rates.Rate1}, {2, rates.Rate2}, {3, rates.Rate3}, {4, rates.Rate4}};
    return RandomHelper::SampleWeight(counts);
}

// Throws rather than returning null, so callers can use the row without a check.
const cfg::Items::EquipAttrCfg& EquipAttrRow(AttrType kind, EQuality quality) {
    if (const auto* row = Config().EquipAttr.Get(kind, quality)) {
        return *row;
    }
    throw std::out_of_range(fmt::format("EquipAttr has no row for attribute {} at quality {}.",
                                        static_cast<int>(kind), static_cast<int>(quality)));
}

// Halves go to the even digit.
float RoundToHundredths(float value) {
    // 0.125 becomes 12.5, then 12, and ends as 0.12; 0.375 becomes 37.5, then 38, and ends as
    // 0.38. A float times 100 is exact in double, so the multiplication creates no false halves.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);
}

EquipPtr RollPiece(const EquipCfg& row) {
    const EQuality quality = row.ItemID_Ref->Quality;
    const auto& main = EquipAttrRow(RollMainKind(row.Slot), quality);

    auto piece = std::make_shared<Equip>();
    // This is the equipment row's id, not the item's; PackageModel::Sort finds the quality through
    // it.
    piece->Id = row.ID;
    piece->slot = row.Slot;
    piece->MainAttr = {main.Type, main.MainValue, main.Id};
    // The draw uses the full list, so a secondary attribute may be of the main one's kind: a HAND
    // piece can have ATTKP twice.
    for (const AttrType kind : RandomHelper::SampleSize(RollableKinds(), RollSecondaryCount(quality))) {
        const auto& range = EquipAttrRow(kind, quality);
        const float value = Random::Range(range.SecondaryMinValue, range.SecondaryMaxValue);
        piece->SecondaryAttrs.push_back({range.Type, RoundToHundredths(value), range.Id});
    }
    return piece;
}

EquipPtr RollAmong(const std::function<bool(const EquipCfg&)>& fits) {
    std::vector<const EquipCfg*> candidates;
    for (const EquipCfg& row : Config().Equip.DataList()) {
        if (fits(row)) {
            candidates.push_back(&row);
        }
    }
    // With no candidates the sample is null, and the caller gets null too.
    const EquipCfg* row = RandomHelper::Sample(candidates);
    return row ? RollPiece(*row) : nullptr;
}

} // namespace

EquipPtr ItemSystem::GenerateEquipment() {
    return RollAmong([](const EquipCfg&) { return true; });
}

EquipPtr ItemSystem::GenerateEquipment(EQuality quality) {
    return RollAmong([quality](const EquipCfg& row) { return row.ItemID_Ref->Quality == quality; });
}

// Several equipment rows may share one item id; one of them is then picked at random.
EquipPtr ItemSystem::GenerateEquipmentByID(int itemId) {
    return RollAmong([itemId](const EquipCfg& row) { return row.ItemID == itemId; });
}

void ItemSystem::AddEquipToPackage(const EquipPtr& equip) {
    AddEquipToPackage(std::vector{equip});
}

void ItemSystem::AddEquipToPackage(const std::vector<EquipPtr>& equips) {
    GetModel<PackageModel>()->AddEquip(equips);
    RedDotHelper::CheckAndSentEquipRedDot();
}

// The new piece leaves the package last, so one that the role refuses is still there. An empty
// slot needs no special case, because the package ignores a null piece.
bool ItemSystem::Equip(Role& role, EquipPtr equip) {
    PackageModel& package = *GetModel<PackageModel>();
    if (!package.InPackage(equip)) {
        return false;
    }
    package.AddEquip(role.UnEquip(equip->slot));
    if (!role.Equip(equip)) {
        return false;
    }
    package.RemoveEquip(equip);
    return true;
}

bool ItemSystem::UnEquip(Role& role, EquipPtr equip) {
    if (!role.UnEquip(equip)) {
        return false;
    }
    // Added only after the role has given the piece up; otherwise it could be listed in the
    // package while still worn.
    GetModel<PackageModel>()->AddEquip(std::move(equip));
    return true;
}

} // namespace Qingya::GameLogic
