/*
 * Checks the places, years and amounts that the course of a life is built on. AuditWorld runs the
 * checks one after another; they share only the Audit, adding to its Problems. Many rules tie two
 * tables together, such as the years of a building to those of its dungeons, or the strikes of a
 * level to the rows that describe them. The final year comes from one dungeon row through
 * LastYear, which gives 0 when that row is missing.
 */
#include "tables/Audit.h"

namespace Qingya::cfg {

namespace {

using namespace GameLogic;
using Buildings::BuildingType;

constexpr int MoveCost = 5; // the dialog has it in its text
constexpr int LinesWithEnemies = 19;
constexpr std::size_t EnemyPositions = 3;
// The range that uses it starts at 0 and includes this distance, which makes nine icons.
constexpr int LongestBoardDistance = 8;
constexpr int HighestRealm = 7;
constexpr int TrackWidth = 100;
constexpr int WidestGoldArea = 33; // a bloodline and an ad together triple it
// The screens pay nothing for a larger amount.
constexpr int MostAdBloodStones = 100;
constexpr int MostAdSoul = 6000;

void AuditBuildings(Audit& audit) {
    const Tables& data = audit.Data;
    const auto* sect = audit.Require(data.Building, BuildingIds::ZongMen);
    const auto* platform = audit.Require(data.SubBuilding, SubBuildingIds::ShengXianTai);
    // The red dot of a tribulation is found by these names.
    audit.Expect(
        !sect || !platform ||
            (sect->Name == "宗门" && platform->Name == "升仙台" && platform->Partent == BuildingIds::ZongMen),
        "Building {} must be 宗门, with SubBuilding {} 升仙台", BuildingIds::ZongMen,
        SubBuildingIds::ShengXianTai);

    for (const BuildingType type : {BuildingType::LIUDAO, BuildingType::TIANMO}) {
        audit.Expect(
            std::ranges::count(data.Building.DataList(), type, &Buildings::BuildingCfg::BuildingType) == 1,
            "Building needs exactly one row of the type {}", EnumName(type));
    }
    std::set<std::string> paths;
    // A building is stored as "/name" and a place as "building/name", so two places may share a
    // name if their buildings differ. A slash within a name could make two paths look alike. Each
    // call also records the path, so it must be made once per row.
    const auto isNewPath = [&](const std::string& parent, const std::string& name) {
        return !name.empty() && name.find('/') == std::string::npos &&
               paths.insert(parent + "/" + name).second;
    };
    for (const auto& building : data.Building.DataList()) {
        audit.Expect(isNewPath("", building.Name), "Building {} needs a name of its own, without \"/\"",
                     building.ID);
        audit.Expect(building.BuildingType == BuildingType::TIANMO || building.CostEnergy == MoveCost,
                     "Building {}: moving costs {}", building.ID, MoveCost);
        // Together with the check of the places below, this makes the link hold both ways: a
        // building lists only its own places, and each place is listed by the building it names.
        for (const auto* place : building.SubBuildingId_Ref) {
            audit.Expect(place->Partent == building.ID,
                         "Building {} lists SubBuilding {}, which belongs to another", building.ID,
                         place->ID);
        }
    }
    for (const auto& place : data.SubBuilding.DataList()) {
        audit.Expect(isNewPath(place.Partent_Ref->Name, place.Name),
                     "SubBuilding {} needs a name of its own, without \"/\"", place.ID);
        audit.Expect(IsAmong(place.ID, place.Partent_Ref->SubBuildingId),
                     "SubBuilding {} is not listed by its building", place.ID);
    }
}

// A year in which the seal shows ends only when its demon is beaten.
void AuditDemonYears(Audit& audit) {
    // LastYear reads this row. Without it the final year is 0, and every dungeon with a later
    // OpenYear is reported as well.
    audit.Require(audit.Data.Dungeon, DungeonIds::TianMoJieSu);
    std::set<int> demonYears;
    for (const auto& dungeon : audit.Data.Dungeon.DataList()) {
        if (dungeon.DungeonType == Dungeons::DungeonType::TIANMO) {
            demonYears.insert(dungeon.OpenYear);
            audit.Expect(dungeon.EneryCost == 0, "Dungeon {}: a demon dungeon must cost no energy",
                         dungeon.ID);
        }
        audit.Expect(dungeon.OpenYear <= audit.LastYear(), "Dungeon {} opens after the game has ended",
                     dungeon.ID);
    }
    for (const auto& building : audit.Data.Building.DataList()) {
        if (building.BuildingType == BuildingType::TIANMO) {
            // As a set, the order of the years and any repeats do not matter; only a missing or an
            // extra year makes it differ.
            const std::set<int> shown(building.ShowYear.begin(), building.ShowYear.end());
            audit.Expect(shown == demonYears && building.KeepYear == 1,
                         "Building {} must show exactly in the years of the demon dungeons", building.ID);
        }
    }
}

void AuditEnemyGroups(Audit& audit) {
    // An id of 0 is an empty position. The group 0, 7, 0 passes with one monster, while an empty
    // list, three zeros or more than three entries fail.
    const auto isGroup = [](const std::vector<int>& ids) {
        return ids.size() <= EnemyPositions && std::ranges::any_of(ids, [](int id) { return id != 0; });
    };
    for (const auto& dungeon : audit.Data.Dungeon.DataList()) {
        for (int line = 1; line <= LinesWithEnemies; ++line) {
            const auto* row = audit.Data.DungeonMonster.Get(dungeon.ID, line);
            // The row is tested first, so a missing line gives this one message and its groups are
            // not read.
            audit.Expect(row && isGroup(row->Monsters1) && isGroup(row->Monsters2) && isGroup(row->Monsters3),
                         "DungeonMonster {}/{} needs three groups of one to three monsters", dungeon.ID,
                         line);
        }
    }
}

void AuditSecretPlace(Audit& audit) {
    const Tables& data = audit.Data;
    audit.RequireRange(data.ScreatStepIcon, 0, LongestBoardDistance);
    for (const auto& pool : data.ScreatPlaceTreasurePool.DataList()) {
        for (const int id : pool.TreasureDrop) {
            audit.Expect(data.Treasure.GetOrDefault(id),
                         "ScreatPlaceTreasurePool {}: there is no treasure {}", pool.OpenTimes, id);
        }
    }
    const auto* place = audit.Require(data.SubBuilding, SubBuildingIds::MiJing);
    // The periods come from this row, so there is nothing further to check without it.
    if (!place) {
        return;
    }
    // Periods are numbered from 1 by their position in ShowYear, not by the year. The years 2, 10
    // and 20 need the pools 1, 2 and 3, and a first stone price for each.
    int period = 0;
    for (const int year : place->ShowYear) {
        audit.Expect(year >= 2, "SubBuilding {}: a period can begin only at the turn of a year", place->ID);
        audit.Require(data.ScreatPlaceTreasurePool, ++period);
        audit.Expect(data.ScreatPlaceStoneConsume.Get(period, 1),
                     "ScreatPlaceStoneConsume needs the row {}/1", period);
    }
}

void AuditTribulations(Audit& audit) {
    audit.RequireRange(audit.Data.Level, 1, HighestRealm);
    // Gathers the largest strike count over all levels, which then decides how many TianJie rows
    // are needed. If it stays 0, none are required.
    int mostStrikes = 0;
    for (const auto& level : audit.Data.Level.DataList()) {
        const std::string owner = fmt::format("Level {}", level.ID);
        mostStrikes = std::max(mostStrikes, level.TianJieNum);
        audit.Expect(level.ID == 1 || level.TianJieNum > 0, "{} needs a strike at least", owner);
        for (const auto* amounts : {&level.BasicRewards, &level.PerfectRewards, &level.FailSubAttr}) {
            // The set is new for each list, so a kind may appear in both the rewards and the
            // losses but not twice in one of them.
            std::set<Role::AttrType> kinds;
            for (const auto& amount : *amounts) {
                AuditAward(audit, owner, amount.Type);
                audit.Expect(kinds.insert(amount.Type).second, "{} lists {} twice", owner,
                             FieldText(amount.Type));
            }
        }
    }
    audit.RequireRange(audit.Data.TianJie, 1, mostStrikes);
    for (const auto& strike : audit.Data.TianJie.DataList()) {
        // A gold area of 33 grows to 99 at most and still fits the track of 100; 34 would give
        // 102.
        audit.Expect(strike.PerfectAreaWidth <= WidestGoldArea && strike.NormalAreaWidth <= TrackWidth,
                     "TianJie {}: an area can be wider than the track", strike.TianJieNum);
    }
}

void AuditProgress(Audit& audit) {
    const Tables& data = audit.Data;
    // Year 0 is included, so a reward row is needed even for a life that ends before its first
    // year is over.
    audit.RequireRange(data.DeadYearReward, 0, audit.LastYear());
    // These tables are read up to their row count. With the keys 1, 2 and 4 the count is 3, so row
    // 3 is reported. An empty table still needs its first row.
    audit.RequireNoGaps(data.MainRoleUpXp, 1);
    audit.RequireNoGaps(data.Difficult, 1);
    audit.RequireNoGaps(data.AchieveLevel, 1);
    // Counts from 0, so five rows must have the keys 0 to 4.
    audit.RequireNoGaps(data.RewardStone, 0);
    for (const auto& reward : data.RewardStone.DataList()) {
        audit.Expect(reward.RewardCount <= MostAdBloodStones, "RewardStone {}: an ad pays {} at most",
                     reward.Num, MostAdBloodStones);
    }
    for (const auto& difficulty : data.Difficult.DataList()) {
        audit.Expect(difficulty.WatchAdZhenyuan <= MostAdSoul, "Difficult {}: an ad pays {} at most",
                     difficulty.Level, MostAdSoul);
    }
    audit.Expect(data.HeavenElevate.Get(Role::AttrType::LD, 1),
                 "HeavenElevate needs LD, on which its screen opens");
    for (const auto& upgrade : data.HeavenElevate.DataList()) {
        const std::string owner = fmt::format("HeavenElevate {}/{}", FieldText(upgrade.Type), upgrade.Grage);
        // Each grade above 1 needs the one below it, which by repetition leads every upgrade back
        // to grade 1 without a gap.
        audit.Expect(upgrade.Grage == 1 || data.HeavenElevate.Get(upgrade.Type, upgrade.Grage - 1),
                     "{} follows no grade", owner);
        AuditAward(audit, owner, upgrade.Type, true);
    }
}

} // namespace

// The order affects only the order of the messages, since LastYear is looked up anew at each call.
void AuditWorld(Audit& audit) {
    AuditBuildings(audit);
    AuditDemonYears(audit);
    AuditEnemyGroups(audit);
    AuditSecretPlace(audit);
    AuditTribulations(audit);
    AuditProgress(audit);
}

} // namespace Qingya::cfg
