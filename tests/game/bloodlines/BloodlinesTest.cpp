/*
 * Checks the random draw of bloodlines by type and the ordered catalogue by quality, both against
 * the shared character tables. The draw is matched in any order, the catalogue in its exact order.
 */
#include "config/bloods/Blood.h"
#include "game/bloodlines/BloodSystem.h"
#include "game/bloodlines/BloodTipsSystem.h"
#include "support/game/CharacterTest.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;

using Bloodlines = Testing::CharacterTest;

std::vector<int> CatalogueIds(const BloodTipsSystem::BloodList& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) {
        ids.push_back(row->ID);
    }
    return ids;
}

TEST_F(Bloodlines, OnlyUnlockedOnesOfTheTypeAreDrawn) {
    // Asking for 9 when three rows qualify returns those three once each, with no repeats to fill
    // the number.
    EXPECT_THAT(System<BloodSystem>().GetRandomBloods(cfg::Bloods::BloodType::COMMON, 9),
                UnorderedElementsAre(PlotBlood, StaminaBlood, LuckyBlood));
}

TEST_F(Bloodlines, TheCatalogueListsTheBestUnlockedFirstAndTheRestAsTheyUnlock) {
    const auto& catalogue = System<BloodTipsSystem>();
    EXPECT_THAT(CatalogueIds(catalogue.GetBloodListByQuality(cfg::TypeQuality::NU)),
                ElementsAre(1031, 1032, 1035, 1036, 1041, PlotBlood, StrongBlood, StaminaBlood, LuckyBlood,
                            1006, 1005));
    // Both rows found under A also appear in the NU list above, so NU does not shut out other
    // qualities.
    EXPECT_THAT(CatalogueIds(catalogue.GetBloodListByQuality(cfg::TypeQuality::A)),
                ElementsAre(PlotBlood, 1006));
}

} // namespace
} // namespace Qingya::GameLogic
