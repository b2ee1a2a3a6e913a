/*
 * Checks sampling, shuffling and weighted picks. Where an exact order is expected, the rolls are
 * queued beforehand; elsewhere the results are compared as a set or within a margin.
 */
#include "game/helpers/RandomHelper.h"

#include "support/platform/TestApplication.h"

namespace Qingya::GameLogic {
namespace {

using namespace testing;

TEST(RandomHelper, SamplesAreDistinctAndCutShortWithTheList) {
    Testing::TestApplication app;
    std::vector list{1, 2, 3, 4, 5};

    // The result fits swapping a rolled element to the front of what remains: 0.99 of five picks 5
    // and moves 1 to the end, 0.99 of the other four picks that 1, and 0 picks 3.
    app.Rolls().Queue({0.99, 0.99, 0.0});
    EXPECT_THAT(RandomHelper::SampleSize(list, 3), ElementsAre(5, 1, 3));
    EXPECT_THAT(RandomHelper::SampleSize(list, 9), UnorderedElementsAreArray(list));
    EXPECT_THAT(RandomHelper::ShuffleSelf(list, 0), IsEmpty());
    EXPECT_THAT(RandomHelper::ShuffleSelf(list, -1), IsEmpty());
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 5));

    std::vector<WeightObject<const char*>> nothing;
    // With nothing to choose from, a pick returns the empty value of its type: null for a pointer,
    // 0 for an int.
    EXPECT_EQ(RandomHelper::SampleWeight(nothing), nullptr);
    EXPECT_EQ(RandomHelper::Sample(std::vector<int>{}), 0);
}

TEST(RandomHelper, WeightedPickFollowsTheWeights) {
    Testing::TestApplication app;
    std::vector<WeightObject<int>> candidates{{0, 1}, {1, 3}};
    int heavy = 0;
    for (int i = 0; i < 4000; ++i) {
        heavy += RandomHelper::SampleWeight(candidates);
    }
    // Value 1 has weight 3 of 4, so about 3000 of 4000 picks; the margin of 100 is over three
    // standard deviations (about 27 each).
    EXPECT_NEAR(heavy, 3000, 100);
}

TEST(RandomHelper, WeightlessCandidatesComeLastEvenAgainstARollOfZero) {
    Testing::TestApplication app;
    std::vector<WeightObject<char>> candidates{{'z', 0}, {'n', -2}, {'a', 1}};
    // A roll of 0 must not stop at the leading candidate of weight 0. Zero and negative weights
    // follow in list order, and the five asked for shrink to three.
    app.Rolls().Queue({0.0, 0.0, 0.0});
    EXPECT_THAT(RandomHelper::SampleWeightSize(candidates, 5), ElementsAre('a', 'z', 'n'));
}

} // namespace
} // namespace Qingya::GameLogic
