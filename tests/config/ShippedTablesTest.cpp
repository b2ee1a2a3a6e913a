/*
 * Checks the game's own tables against the rules that the code takes for granted, first as they
 * ship and then with one mistake planted at a time. SourcesWith takes a Mistake and gives back the
 * sources of its table with the picked rows changed, and the check of the compiled result must
 * then throw with the expected words. Two further tests install the tables and walk their rows:
 * one gathers the kinds of effect, step, term and condition in use, the other compares the texts
 * of techniques with their numbers.
 */
#include "platform/core/Json.h"
#include "support/config/TestTables.h"
#include "support/platform/TestApplication.h"
#include "tables/Assumptions.h"

namespace Qingya::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A mistake that an author could make in the game's own tables.
struct Mistake {
    const char* Table;
    const char* Where;  // fields that pick the rows
    const char* Change; // fields to replace in them; "null" removes the rows
    const char* Problem;
};

// Gives back just the sources of the table named, in their shipped order; there may be several, so
// the loop does not stop at the first.
std::vector<TableSource> SourcesWith(const Mistake& mistake) {
    const Json change = ParseJson(mistake.Change);
    const Json where = ParseJson(mistake.Where);
    std::vector<TableSource> sources;
    for (const TableSource& source : ShippedSources()) {
        if (source.Table != mistake.Table) {
            continue;
        }
        Json rows = Json::array();
        for (Json row : ParseJson(source.Text)) {
            // A row is picked when laying the wanted fields over it changes nothing. With {"ID":
            // 7}, row 7 stays equal to itself and row 8 does not. A row that lacks the field is
            // not picked, and {} picks each row.
            Json matching = row;
            matching.update(where);
            if (matching == row) {
                // A merge patch replaces the fields it names, lists as a whole, and keeps the
                // others. A patch that is null instead of an object turns the row itself into
                // null, which the check below then drops.
                row.merge_patch(change);
            }
            if (!row.is_null()) {
                rows.push_back(row);
            }
        }
        sources.push_back({source.Table, rows.dump()});
    }
    return sources;
}

TEST(ShippedTables, HoldEverythingThatTheRulesAssume) {
    // Compiling throws on a mistake too, so a reference to an absent row fails here just as a
    // broken assumption does.
    EXPECT_NO_THROW(cfg::CheckAssumptions(cfg::CompileTables(ShippedSources())));
}

TEST(ShippedTables, AMistakeThatWouldBreakALifeIsReported) {
    // Each entry has to pick at least one row. If it picks none, the tables stay as shipped, the
    // check passes them as in the test above, nothing is thrown and the case fails.
    const Mistake mistakes[] = {
        {"Attr", R"({"Key": "ATTKP"})", R"({"BitKey": "ATTK"})",
         "Attr ATTK: its BitKey leads round in a circle"},
        {"Attr", R"({"Key": "SPEED"})", R"({"BitType": 1})", "Attr SPEED must be divided by SPEEDP"},
        {"Vertical", "{}", R"({"MainroleInitAttrs": [{"Type": "CRITICALV", "Value": 0.5}]})",
         "whole multiplier"},
        {"Blood", R"({"ID": 1041})", R"({"Type": "COMMON"})", "Blood 1041 does nothing for a partner"},
        {"Blood", R"({"Type": "COMMON"})", R"({"UnlockDifficult": 2})", "3 of them COMMON"},
        {"Item", R"({"Flag": "soul"})", R"({"BagType": 1})", "one row flagged soul, in no bag"},
        {"Item", R"({"ID": 501})", R"({"BagType": 1})", "Treasure 501 needs a BLUE or RED item"},
        {"Treasure", R"({"ID": 501})", R"({"AddAttr": [{"Type": "ATTK"}]})",
         "an award of ATTK has no effect"},
        {"EquipAttr", R"({"Type": "SPEEDP", "Quality": "RED"})", "null",
         "EquipAttr needs the row SPEEDP/RED"},
        {"Skill", R"({"ID": 101})", R"({"AddAttrs": [{}, {}]})", "Skill 101 needs EffectParam"},
        {"Skill", R"({"ID": 203})", R"({"SkillType": "PASSIVE", "TriggerType": "HURT"})",
         "HURT does not fit"},
        {"Skill", R"({"ID": 111})", R"({"TriggerType": "DAMAGE"})",
         "Skill 111: the trigger DAMAGE does not fit"},
        {"XinFa", R"({"ID": 2})", R"({"CanLeanSkillClass": ["JINYU"]})", "XinFa 2 runs out of techniques"},
        {"Building", R"({"ID": 2})", R"({"Name": "宗门"})", "Building 2 needs a name of its own"},
        {"Dungeon", R"({"ID": 202})", R"({"OpenYear": 9})", "exactly in the years of the demon dungeons"},
        {"Dungeon", R"({"ID": 202})", R"({"EneryCost": 5})",
         "Dungeon 202: a demon dungeon must cost no energy"},
        {"DungeonMonster", R"({"Line": 19})", R"({"Monsters2": [0, 0, 0]})", "DungeonMonster 101/19 needs"},
        {"ScreatPlaceStoneConsume", R"({"Num": 6})", "null", "ScreatPlaceStoneConsume needs the row 6/1"},
        {"Level", R"({"ID": 7})", R"({"TianJieNum": 99})", "TianJie needs the row 99"},
        {"DeadYearReward", R"({"ID": 25})", "null", "DeadYearReward needs the row 25"},
        {"MainRoleUpXp", R"({"ID": 7})", "null", "MainRoleUpXp needs the row 7"},
        {"HeavenElevate", R"({"Grage": 2})", "null", "HeavenElevate LD/3 follows no grade"},
        {"PlotWorld", R"({"ID": 10103})", R"({"Year": 2})",
         "PlotWorld 10103 must carry the Year of its story"},
        {"PlotWorld", "{}", R"({"Cost": [{"$type": "CostStone", "Num": 1}]})", "always allowed and free"},
        {"PlotWorld", R"({"EventType": "SelectAB"})", R"({"ListSelect": []})",
         "one ListSelect text an option"},
        {"PlotPartner", R"({"PartnerId": 1})", R"({"RewardFavorite": 1})",
         "Partner 1 can never reach the last"},
        {"PlotPartner", R"({"PlotType": "PartnerHate"})", R"({"PlotType": "Common"})",
         "needs a PartnerHate row"},
        {"PlotSubBuilding", R"({"PlotType": "Start"})", R"({"YearTimes": 0})", "is never offered"},
        {"PlotEnd", R"({"ID": 90001})", R"({"ID": 10103})", "the id 10103 is 0 or another plot's"},
        {"PlotEnd", R"({"Stage": "End"})", "null", "an End row for the ending Three"},
        {"Achievements", "{}",
         R"({"AchieveConType": [{"$type": "ConTypeReincarnation"}, {"$type": "ConTypeTeam"}]})",
         "need a finished life must come first"},
    };
    for (const Mistake& mistake : mistakes) {
        // The lambda puts the work off until the matcher calls it, for ThrowsMessage has to catch
        // the error itself. The message may name another table than the changed one: Level 7 with
        // a TianJieNum of 99 is reported as a row that TianJie needs.
        EXPECT_THAT([&] { cfg::CheckAssumptions(ShippedFiles(SourcesWith(mistake))); },
                    ThrowsMessage<cfg::TableSourceError>(HasSubstr(mistake.Problem)));
    }
}

// A kind that no row uses is a rule that no player ever meets.
TEST(ShippedTables, UseEveryKindOfEffectStepTermAndCondition) {
    TestApplication app;
    InstallShippedTables();
    // One set serves five families of records, so type ids must differ between families too, or a
    // kind in use could stand in for an unused one.
    std::set<int> used;
    const auto note = [&](const auto& records) {
        for (const auto& record : records) {
            used.insert(record->GetTypeId());
        }
    };
    // The argument is there for its type alone, from which the lambda deduces the family and,
    // inside, each kind of it.
    const auto expectAllOf = [&]<class Family>(std::type_identity<Family>) {
        cfg::ForEachKind<Family>([&]<class Kind>(std::type_identity<Kind>) {
            EXPECT_TRUE(used.contains(Kind::__ID__)) << Kind::ClassName;
        });
    };
    // The kind of a step is an enum value and not a record with a type id, so it is gathered
    // apart.
    std::set<cfg::Plots::PlotEvent> events;
    const auto noteSteps = [&](const auto& table) {
        for (const auto& step : table.DataList()) {
            events.insert(step.EventType);
            note(step.Conds);
            note(step.Cost);
            note(step.Rewards);
        }
    };
    noteSteps(Config().PlotWorld);
    noteSteps(Config().PlotPartner);
    noteSteps(Config().PlotSubBuilding);
    for (const auto& skill : Config().Skill.DataList()) {
        note(skill.EffectParam);
    }
    for (const auto& achievement : Config().Achievements.DataList()) {
        note(achievement.AchieveConType);
    }
    // Asked after the tables above have been noted, since a single row in one of them is enough
    // for a kind.
    expectAllOf(std::type_identity<cfg::Skills::EffectParam>());
    expectAllOf(std::type_identity<cfg::Plots::Cond>());
    expectAllOf(std::type_identity<cfg::Plots::Cost>());
    expectAllOf(std::type_identity<cfg::Plots::Reward>());
    expectAllOf(std::type_identity<cfg::Achieve::ConType>());
    for (const auto& [event, name] : EnumEntries<cfg::Plots::PlotEvent>()) {
        EXPECT_TRUE(events.contains(event)) << name;
    }
}

// Balancing changes numbers often, and a description that lags behind lies to the player.
TEST(ShippedTables, TechniquesStateTheSharesTheyApply) {
    TestApplication app;
    InstallShippedTables();
    for (const auto& skill : Config().Skill.DataList()) {
        // The place of a text is the star it describes: entry 0 of EffectParam or AddAttrs belongs
        // to Desc, entry 2 to Desc3. Neither list may be longer than these three texts.
        const std::string texts[] = {skill.Desc, skill.Desc2, skill.Desc3};
        const auto expectShare = [&](std::size_t star, float share) {
            // Shares are stored as fractions and told as percentages, so 0.25 becomes 25 before
            // the percent sign is added.
            EXPECT_THAT(texts[star], HasSubstr(TrimmedText(share * 100, 2) + "%")) << "Skill " << skill.ID;
        };
        for (std::size_t star = 0; star < skill.EffectParam.size(); ++star) {
            // Visit hands over the effect as its own kind, whose fields can then be walked. A
            // float field counts as a share; a field of another type, such as a whole number, is
            // passed over.
            cfg::Visit(*skill.EffectParam[star], [&](const auto& effect) {
                ForEachField(effect, [&]<class T>(std::string_view, const T& field) {
                    if constexpr (std::same_as<T, float>) {
                        expectShare(star, field);
                    }
                });
            });
        }
        // Added attributes are shares as well, and when one star adds several, its text must state
        // them all.
        for (std::size_t star = 0; star < skill.AddAttrs.size(); ++star) {
            for (const auto& pair : skill.AddAttrs[star].Attrs) {
                expectShare(star, pair.Value);
            }
        }
    }
}

} // namespace
} // namespace Qingya::Testing
