/*
 * Checks which places the map shows in each year, which red dots announce them, and what a journey
 * costs. The tests send commands or turn the years, then read the events heard and the state of
 * BuildingsModel. Many of them also reload the life on the way, so what they check has to survive
 * saving as well.
 */
#include "AdventureTest.h"
#include "adventure/buildings/BuildingsModel.h"
#include "adventure/buildings/Commands.h"
#include "adventure/dungeon/Events.h"
#include "game/helpers/RedDotHelper.h"

namespace Qingya::Testing {
namespace {

using namespace GameLogic;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class MapBuildings : public AdventureTest {
public:
    static constexpr int Sect = 1;      // always there
    static constexpr int Market = 2;    // appears in years 3 and 4 for two years, 5 energy away
    static constexpr int DemonSeal = 3; // appears in year 2 for two years
    static constexpr int Library = 101; // in the sect from year 2, with stories in years 2, 3 and 5

    std::vector<int> Shown() {
        std::vector<int> ids;
        for (const auto& building : System<BuildingSystem>().GetCanShowBuilding()) {
            ids.push_back(building->Id());
        }
        return ids;
    }

    // The years up to the sixth that light this red dot.
    std::vector<int> YearsThatLight(const std::string& path) {
        // The fixture has already begun a life, but a test may call this several times, and each
        // count has to start from year 1.
        StartLife();
        std::vector<int> years;
        for (int year = 1; year <= 6; ++year) {
            if (IsRedDotLit(path)) {
                years.push_back(year);
            }
            // Puts out this year's dots before the year turns, so a dot found next year was lit by
            // that year and is not left over.
            for (const int building : {Sect, Market}) {
                RedDotHelper::CancelBuildRedDot(building);
            }
            RedDotHelper::CancelSubBuildRedDot(Library);
            NextYear();
        }
        return years;
    }
};

TEST_F(MapBuildings, ALaterShowYearRestartsTheWindowEvenAcrossARestart) {
    const std::vector<std::vector<int>> years{{Sect},         {Sect, DemonSeal}, {Sect, Market, DemonSeal},
                                              {Sect, Market}, {Sect, Market},    {Sect}};
    for (const auto& expected : years) {
        EXPECT_EQ(Shown(), expected);
        NextYear();
        // Reloads after every turn, so the years a place has left must come out of the saved life.
        Continue();
    }
    // It is now year 7. The order is that of the sect's own list, 105 before 101, and not that of
    // the SubBuilding rows.
    EXPECT_THAT(System<BuildingSystem>().GetCanShowSubBuilding(Sect),
                ElementsAre(Field(&cfg::Buildings::SubBuildingCfg::ID, BuildingSystem::ShengXianTai),
                            Field(&cfg::Buildings::SubBuildingCfg::ID, Library)));
}

TEST_F(MapBuildings, RedDotsTellOnlyWhatIsNew) {
    // Year 4 is a show year too, but the market is already standing then and is no news.
    EXPECT_THAT(YearsThatLight(RedDotHelper::GetBuidingPath(Market)), ElementsAre(3));
    // The library's first year is told on the sect, and its story of year 3 is that of year 2.
    EXPECT_THAT(YearsThatLight(RedDotHelper::GetBuidingPath(Sect)), ElementsAre(1, 2));
    // Year 4 has no story, so the one in year 5 is new again.
    EXPECT_THAT(YearsThatLight(RedDotHelper::GetSubBuidingPath(Library)), ElementsAre(5));
}

TEST_F(MapBuildings, AJourneyIsAskedForAndPaidInFull) {
    const auto& entered = Heard<EnterBuildingEvent>();
    const auto& asked = Heard<IsEnterBuildingEvent>();
    const auto& refused = Heard<EnterDefeatEvent>();
    // The sect and the seal cost nothing and are entered at once. The market costs 5 energy, so
    // this command only asks; MoveBuildingCommand is what pays.
    for (const int id : {Sect, DemonSeal, Market}) {
        Send<EnterBuildingCommand>(id);
    }
    EXPECT_THAT(entered, SizeIs(2));
    EXPECT_THAT(asked, ElementsAre(Field(&IsEnterBuildingEvent::Id, Market)));

    // One short of the price. The refusal leaves the current building at the sect, even though the
    // seal was entered last.
    Energy().Value = 4;
    Send<MoveBuildingCommand>(Market);
    EXPECT_THAT(refused, SizeIs(1));
    EXPECT_THAT(entered, SizeIs(2));
    EXPECT_EQ(Model<BuildingsModel>().CurrentBuilding(), Sect);

    // Exactly the price is enough and leaves nothing.
    Energy().Value = 5;
    Send<MoveBuildingCommand>(Market);
    EXPECT_EQ(entered.back().Id, Market);
    EXPECT_EQ(Energy().Value, 0);

    NextYear();
    Continue();
    EXPECT_EQ(Model<BuildingsModel>().CurrentBuilding(), Market);
    StartLife();
    EXPECT_EQ(Model<BuildingsModel>().CurrentBuilding(), Sect);
}

TEST_F(MapBuildings, TwoSubBuildingsHaveScreensOfTheirOwn) {
    const auto& ordinary = Heard<EnterSubBuildingEvent>();
    const auto& platform = Heard<EnterSXTBuildingEvent>();
    const auto& secretPlace = Heard<EnterMiJingEvent>();
    // All three name the sect as the building, so the sub-building's id alone decides which event
    // is sent.
    for (const int id : {105, 206, Library}) {
        Send<EnterSubBuildingCommand>(Sect, id);
    }
    EXPECT_THAT(platform, ElementsAre(Field(&EnterSXTBuildingEvent::SubBuildingId, 105)));
    EXPECT_THAT(secretPlace, ElementsAre(Field(&EnterMiJingEvent::SubBuildingId, 206)));
    EXPECT_THAT(ordinary, ElementsAre(Field(&EnterSubBuildingEvent::SubBuildingId, Library)));
}

TEST_F(MapBuildings, PlacesThatTheTablesHaveDroppedAreLeftOutOfALoadedLife) {
    NextYear();
    Send<MoveBuildingCommand>(Market);
    for (TableSource& source : tables) {
        if (source.Table == "Building" || source.Table == "SubBuilding") {
            // The result of find is used unchecked, so SmallTables must contain both tables.
            const auto small = SmallTables(); // They have only the sect and its library.
            source = *std::ranges::find(small, source.Table, &TableSource::Table);
        }
    }
    SaveAndContinue();
    EXPECT_EQ(Model<BuildingsModel>().CurrentBuilding(), Sect);
    // In year 3 the full tables would show the market and the seal as well.
    NextYear();
    EXPECT_THAT(Shown(), ElementsAre(Sect));
    EXPECT_THAT(System<BuildingSystem>().GetCanShowSubBuilding(Sect), SizeIs(1));
}

TEST_F(MapBuildings, ABeatenSealIsGoneForTheRestOfTheYear) {
    NextYear();
    Game().SendEvent<DungeonTianMoWinEvent>();
    EXPECT_THAT(Shown(), ElementsAre(Sect));
    // The win hides the seal for year 2 only; year 3 still belongs to its two years.
    NextYear();
    EXPECT_THAT(Shown(), ElementsAre(Sect, Market, DemonSeal));
}

} // namespace
} // namespace Qingya::Testing
