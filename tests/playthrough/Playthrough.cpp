#include "playthrough/Playthrough.h"

#include "platform/core/Numbers.h"
#include "playthrough/RandomHand.h"
#include "playthrough/SensibleHand.h"

namespace Qingya::Playthrough {
namespace {

constexpr int MostLivesToAnEnding = 20;
constexpr float MostRandomTapsOfATurn = 150;
constexpr float MostSensibleTapsOfATurn = 40;
constexpr float ChanceToFinishTheYear = 0.15F;

} // namespace

void PlaySensibly(Session& session, std::uint64_t seed, std::optional<int> lives) {
    const Report& report = session.Result();
    const auto isDone = [&] {
        // The afterlife is a screen too: whoever wins at once sees it by giving up the next life.
        const bool hasLivedEnough = lives ? report.Lives >= *lives
                                          : (report.Completed > 0 && session.HasSeen("HeavenView")) ||
                                                report.Lives >= MostLivesToAnEnding;
        return !report.Errors.empty() || (hasLivedEnough && report.LivesBegun > report.Lives);
    };
    SensibleHand(session, seed).PlayUntil(isDone);
    session.Wait(1);
    if (!lives && report.Completed == 0 && report.IsClean()) {
        session.Fail(fmt::format("None of {} lives has reached an ending.", report.Lives));
    }
}

void PlayRandomly(Session& session, std::uint64_t seed, int taps) {
    const Report& report = session.Result();
    Simulation::Dice dice(~seed);
    RandomHand random(session, seed);
    SensibleHand sensible(session, seed);
    while (report.RandomTaps < taps && report.IsClean()) {
        const int lastRandomTap =
            std::min(taps, report.RandomTaps + ToInt(dice.Roll() * MostRandomTapsOfATurn));
        while (report.RandomTaps < lastRandomTap && report.IsClean()) {
            random.Move();
        }
        // A turn that ends at any tap hands the game over in any state. The last one must get somewhere.
        const bool finishesTheYear = dice.Chance(ChanceToFinishTheYear) || report.RandomTaps >= taps;
        const int progress = sensible.Progress();
        const int lastTap = report.Taps + ToInt(dice.Roll() * MostSensibleTapsOfATurn);
        sensible.PlayUntil([&] {
            return !report.IsClean() ||
                   (finishesTheYear ? sensible.Progress() != progress : report.Taps >= lastTap);
        });
    }
}

} // namespace Qingya::Playthrough
