/*
 * Grants treasures to the main character and draws from lists of candidate ids, leaving out those
 * already owned. Ownership is not kept here: Owns asks TreasuresModel, and AddTreasure and both
 * draws rest on its answer. Drawing grants nothing, so an id can be drawn again until it is passed
 * to AddTreasure.
 */
#include "game/treasures/TreasureSystem.h"

#include "config/ConfigManager.h"
#include "game/helpers/RandomHelper.h"
#include "game/roles/MainCharacterModel.h"
#include "game/treasures/TreasuresModel.h"

#include <algorithm>

namespace Qingya::GameLogic {
namespace {

using cfg::Items::EQuality;

struct QualityColors {
    std::uint32_t OnDark;
    std::uint32_t OnLight;
};

QualityColors ColorsOf(EQuality quality) {
    switch (quality) {
    case EQuality::GREEN:
        return {0x22925A, 0x22925A};
    case EQuality::BLUE:
        return {0x5AC0FF, 0x1876B4};
    case EQuality::PURPLE:
        return {0xCF5BFF, 0xCF5BFF};
    case EQuality::ORANGE:
        return {0xFF9634, 0xFF9634};
    case EQuality::RED:
        return {0xFF4343, 0xFF4343};
    case EQuality::WHITE:
        // White, and a value without a case of its own, reach the return below the switch.
        break;
    }
    // White is no colour on paper, so this is each panel's plain text.
    return {0xF4E9CF, 0x4A5558};
}

} // namespace

void TreasureSystem::AddTreasure(int id) {
    // A repeated grant would otherwise list the treasure twice and add its attributes again.
    if (Owns(id)) {
        return;
    }
    // Treasure keeps only the address of this row, so the row must outlive it; a local copy would
    // dangle.
    const auto& row = Config().Treasure.Get(id);
    MainRole& role = GetModel<MainCharacterModel>()->MainRole();
    GetModel<TreasuresModel>()->AddTreasure(Treasure(row));
    role.AddValues(row.AddAttr, AttrSource::Treasure);
}

std::vector<int> TreasureSystem::GetRandomTreasure(const std::vector<int>& ids, int num) {
    return RandomHelper::SampleSize(NotOwned(ids), num);
}

int TreasureSystem::GetRandomWeightTreasure(const std::vector<int>& ids) {
    std::vector<WeightObject<int>> candidates;
    for (const int id : NotOwned(ids)) {
        candidates.emplace_back(id, static_cast<float>(Config().Treasure.Get(id).Weight));
    }
    return candidates.empty() ? NoTreasure : RandomHelper::SampleWeight(candidates);
}

std::vector<int> TreasureSystem::GetTreasureSkillIds() {
    std::vector<int> ids;
    for (const Treasure& treasure : GetModel<TreasuresModel>()->GetTreasures()) {
        const auto& skills = treasure.GetTreasureCfg().Skills;
        // Ids follow the model's current order, and one that two treasures share appears twice.
        ids.insert(ids.end(), skills.begin(), skills.end());
    }
    return ids;
}

Color TreasureSystem::GetColor(EQuality quality) {
    return Color::FromRgb(ColorsOf(quality).OnDark);
}

Color TreasureSystem::GetWihtePanelColor(EQuality quality) {
    return Color::FromRgb(ColorsOf(quality).OnLight);
}

bool TreasureSystem::Owns(int id) {
    return GetModel<TreasuresModel>()->GetTreasure(id) != nullptr;
}

std::vector<int> TreasureSystem::NotOwned(const std::vector<int>& ids) {
    std::vector<int> candidates;
    for (const int id : ids) {
        // A repeated id gains no extra chance: {5, 5, 7} with 7 owned leaves {5}.
        if (!Owns(id) && std::ranges::find(candidates, id) == candidates.end()) {
            candidates.push_back(id);
        }
    }
    return candidates;
}

} // namespace Qingya::GameLogic
