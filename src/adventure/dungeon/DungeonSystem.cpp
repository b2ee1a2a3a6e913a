/*
 * Takes a dungeon run from entry to exit and pays out sweeps. The state lives in DungeonsModel:
 * the maps, the current run and the year of the last six-realm visit. Entering checks the
 * refusals, finds or generates the map and builds the run that fits the dungeon's type; later
 * calls are forwarded to that run and do nothing without one. Battle results arrive as
 * CombatEndEvent, pass through the run and leave as CombatResultEvent.
 */
#include "adventure/dungeon/DungeonSystem.h"

#include "adventure/combat/Events.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/dungeon/Events.h"
#include "adventure/dungeon/LiuDaoAdventure.h"
#include "adventure/dungeon/TianMoAdventure.h"
#include "config/ConfigManager.h"
#include "game/achievements/AchieveSystem.h"
#include "game/helpers/RandomHelper.h"
#include "game/items/ItemSystem.h"
#include "game/resources/ResModel.h"
#include "game/roles/MainCharacterModel.h"
#include "game/team/TeamModel.h"
#include "game/world/WorldModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Qingya::GameLogic {
namespace {

using cfg::Dungeons::DungeonCfg;
using cfg::Dungeons::DungeonType;

std::vector<const DungeonCfg*> DungeonsOfType(DungeonType type) {
    std::vector<const DungeonCfg*> rows;
    for (const DungeonCfg& row : Config().Dungeon.DataList()) {
        if (row.DungeonType == type) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Medicines may be left lying, and teleports never finish.
bool StandsInTheWayOfPerfection(const Node& node) {
    // dynamic_cast also accepts classes derived from ElementEnemy or ElementBox, unlike
    // Node::Holds, which wants the exact class.
    const NodeElement* element = node.NodeElement.get();
    return !element->IsFinish() &&
           (dynamic_cast<const ElementEnemy*>(element) || dynamic_cast<const ElementBox*>(element));
}

} // namespace

void DungeonSystem::OnInit() {
    RegisterEvent<CombatEndEvent>([this](const CombatEndEvent& end) { OnCombatEnd(end); });
}

// Needed for a run to follow the main role: without these handlers, a change of maximum health or
// shield would not reach the run's pools.
void DungeonSystem::ReCoverRegister() {
    MainRole& mainRole = GetModel<MainCharacterModel>()->MainRole();
    for (const AttrType type : {AttrType::SHIELD, AttrType::MAXHP}) {
        mainRole.RegisterOnValueChanged(type, [this] { FollowMainRoleAttrs(); });
    }
}

// Callers keep the pointer while they work, because a handler of the run's events may end it.
std::shared_ptr<IAdventure> DungeonSystem::CurrentRun() {
    return GetModel<DungeonsModel>()->GetAdventure();
}

std::shared_ptr<IAdventure> DungeonSystem::EnterDungeon(int id) {
    const DungeonCfg& row = Config().Dungeon.Get(id);
    const bool isLiuDao = row.DungeonType == DungeonType::LIUDAO;
    if (isLiuDao && HasEnterLiuDao()) {
        return nullptr;
    }
    // A run under way is handed back as it is, whatever id was asked for, and costs no energy.
    if (auto run = CurrentRun()) {
        return run;
    }
    // The last of the refusals, because it takes the energy at once. A check placed after it would
    // charge the player for an entry that is then refused.
    if (!DoEnergyCost(row.EneryCost)) {
        return nullptr;
    }

    auto* model = GetModel<DungeonsModel>();
    // Only the first visit generates a map. Later ones find it as the previous run left it.
    if (!model->GetDungeon(id)) {
        model->SetDungeon(GenerateDungeon(id, row.DungeonType));
    }
    std::shared_ptr<IAdventure> run;
    if (isLiuDao) {
        // Noted on entry, so a run that is left early uses up the year as well.
        UseUpLiuDao();
        run = std::make_shared<LiuDaoAdventure>(model->GetDungeon(id));
    } else {
        run = std::make_shared<TianMoAdventure>(model->GetDungeon(id));
    }
    run->Init(GetModel<MainCharacterModel>()->SharedMainRole(), GetModel<TeamModel>()->Members());
    run->Start();
    // Until here CurrentRun() finds nothing, so attribute handlers that fire during Init or Start
    // leave the unfinished run alone.
    model->SetAdventure(run);
    return run;
}

void DungeonSystem::ExploreNode(int index) {
    if (const auto run = CurrentRun()) {
        run->ExploreNode(index);
    }
}

void DungeonSystem::ExitDungeon(int index) {
    if (const auto run = CurrentRun()) {
        run->ExitDungeon(index);
        // Sent while the model still holds the run, so handlers can read it. Clearing the run
        // first would leave them with null.
        SendEvent<ExitDungeonEvent>();
        GetModel<DungeonsModel>()->SetAdventure(nullptr);
    }
}

void DungeonSystem::DungeonAgainLife() {
    if (const auto run = CurrentRun()) {
        run->GetMovePoint().AddValue(Config().Vertical.DungeonLifeMoveNum);
        // Adds the health noted by the run instead of setting it: a party at 0 that had noted 80
        // gets 80 back. The shield works the same way.
        run->GetHp().AddValue(run->GetEnterCombatHpValue());
        run->GetShield().AddValue(run->GetEnterCombatShieldValue());
    }
}

void DungeonSystem::OnCombatEnd(const CombatEndEvent& end) {
    CombatResultEvent result{
        .isWin = end.isWin, .DungeonIndex = end.DungeonIndex, .DungeonId = end.DungeonId};
    if (const auto run = CurrentRun()) {
        // The run receives the result by reference and can add its rewards, so this has to happen
        // before the event is sent. Without a run the event carries just the battle's own data.
        run->OnCombatEnd(result);
    }
    SendEvent(result);
}

void DungeonSystem::FollowMainRoleAttrs() {
    if (const auto run = CurrentRun()) {
        run->UpdateHpAndShieldMaxValue(GetModel<MainCharacterModel>()->MainRole());
        SendEvent<RefreshViewEvent>();
    }
}

std::vector<EquipPtr> DungeonSystem::BlitzDungeon(int id) {
    const DungeonCfg& row = Config().Dungeon.Get(id);
    // The type is tested first, so a dungeon that cannot be swept costs no energy.
    if (row.DungeonType != DungeonType::LIUDAO || !DoEnergyCost(row.EneryCost)) {
        return {};
    }
    // A sweep counts as the year's visit: EnterDungeon then refuses six-realm dungeons until the
    // year changes.
    UseUpLiuDao();
    return GetDropEquipments(row.EquipDrop, Config().Vertical.SaoDangEquipNum);
}

std::vector<EquipPtr> DungeonSystem::GetDropEquipments(const std::vector<cfg::Items::EquipDropPair>& pairs,
                                                       int count) {
    using cfg::Items::EQuality;
    const float redBonus = GetSystem<AchieveSystem>()->GetCurAchieveLevelEffect();
    std::vector<WeightObject<EQuality>> qualities;
    for (const auto& pair : pairs) {
        // The bonus is a share of the red weight, not a flat addition. With red at 10, the others
        // at 90 together and a bonus of 0.5, red becomes 10 + 0.5 * 10 = 15, and its chance rises
        // from 10 in 100 to 15 in 105.
        qualities.emplace_back(
            pair.Quality, pair.Quality == EQuality::RED ? pair.Value + redBonus * pair.Value : pair.Value);
    }

    std::vector<EquipPtr> pieces;
    // An empty drop table ends the loop at once, so there is no draw from nothing.
    for (int i = 0; i < count && !qualities.empty(); ++i) {
        // A draw that yields no piece is skipped and not repeated, so the list can be shorter than
        // count.
        if (auto piece = GetSystem<ItemSystem>()->GenerateEquipment(RandomHelper::SampleWeight(qualities))) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// Takes all or nothing. A pool of 20 pays a price of 20 and drops to 0; a pool of 19 is refused
// and stays at 19.
bool DungeonSystem::DoEnergyCost(int energy) {
    MaxValueRes& pool = GetModel<ResModel>()->Energy;
    if (pool.Value < energy) {
        return false;
    }
    pool.AddValue(-energy);
    return true;
}

void DungeonSystem::UseUpLiuDao() {
    GetModel<DungeonsModel>()->LastYear = GetModel<WorldModel>()->Year();
}

// One year is kept for all six-realm dungeons together, so a visit to one closes the others too.
bool DungeonSystem::HasEnterLiuDao() {
    return GetModel<DungeonsModel>()->LastYear == GetModel<WorldModel>()->Year();
}

bool DungeonSystem::IsPerfectComplete(int id) {
    const auto map = GetModel<DungeonsModel>()->GetDungeon(id);
    // A map that was not entered in this life does not count as complete.
    return map && std::ranges::none_of(map->Maps, StandsInTheWayOfPerfection);
}

int DungeonSystem::GetElementNum(int id, const std::type_info& elementClass) {
    const auto map = GetModel<DungeonsModel>()->GetDungeon(id);
    if (!map) {
        throw std::out_of_range(fmt::format("Dungeon {} has not been entered in this life", id));
    }
    // Counts finished elements as well, since only the class is compared.
    return static_cast<int>(
        std::ranges::count_if(map->Maps, [&](const Node& node) { return node.Holds(elementClass); }));
}

std::vector<const DungeonCfg*> DungeonSystem::GetLiuDaoDungeon() {
    return DungeonsOfType(DungeonType::LIUDAO);
}

std::vector<const DungeonCfg*> DungeonSystem::GetTianMoDungeon() {
    return DungeonsOfType(DungeonType::TIANMO);
}

} // namespace Qingya::GameLogic
