/*
 * Times steps of one battle at three step lengths, and the generating of a dungeon, with Google
 * Benchmark. Each benchmark builds its own application from a fixed seed before the timed loop, so
 * that the setup is not counted. The battle is built once and used for every iteration, which the
 * loop allows by resetting its health and time before each step.
 */
#include "adventure/dungeon/DungeonSystem.h"
#include "platform/core/Random.h"
#include "support/game/Arena.h"

#include <benchmark/benchmark.h>

namespace Qingya {
namespace {

using namespace cfg::Skills;
using cfg::Combats::TriggerType;

ApplicationSettings SeededSettings() {
    return {.Random = std::make_shared<SeededRandom>(1)};
}

// A full party with a late-game hand of skills against three monsters. Nobody is allowed to fall.
void RunBattleSteps(benchmark::State& state, float secondsPerStep) {
    const Application application(SeededSettings());
    Testing::Arena arena;
    GameLogic::Combat& battle = arena.Battle;
    for (int slot = 0; slot < 6; ++slot) {
        // The second argument runs from 1.5 for slot 0 to 2.0 for slot 5, so no two of the six
        // fighters share it.
        auto& fighter = arena.Join(battle.Attacker, 1.5F + 0.1F * static_cast<float>(slot),
                                   {arena.Main<EffectFJZJ>(3, 0.5), arena.Active<EffectTM2>(1, 0.2),
                                    arena.Active<EffectHD>(0.5),
                                    arena.Passive<EffectBSYZ>(TriggerType::DAMAGE, 0.1, 0.05),
                                    arena.Passive<EffectQXJ>(TriggerType::HURT, 0.3),
                                    arena.Passive<Effect3>(TriggerType::BEFORE_BE_DAMAGE, true, 0.05)});
        fighter.attrs[cfg::Role::AttrType::CRITICALP] = 0.25F;
        fighter.attrs[cfg::Role::AttrType::CRITICALV] = 1.5F;
    }
    for (int slot = 0; slot < 3; ++slot) {
        arena.Join(battle.Defender, 2, {arena.Main<EffectPT>(1)});
    }
    for (GameLogic::CombatTeam* team : battle.Teams()) {
        team->Hp->SetMaxValue(1'000'000);
    }

    for ([[maybe_unused]] auto step : state) {
        // The refill and the reset of the time lie inside the timed loop, so their small cost is
        // part of the figure.
        for (GameLogic::CombatTeam* team : battle.Teams()) {
            team->Hp->Value = team->Hp->MaxValue;
        }
        battle.time = 0;
        benchmark::DoNotOptimize(arena.Step(secondsPerStep));
    }
    // A rate counter is divided by the elapsed time: 3000 iterations in 2 seconds read as 1500
    // steps a second.
    state.counters["steps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

BENCHMARK_CAPTURE(RunBattleSteps, NobodyActs, 0.0F);
BENCHMARK_CAPTURE(RunBattleSteps, SixtyFramesASecond, 1.0F / 60);
BENCHMARK_CAPTURE(RunBattleSteps, EverybodyActs, 2.0F);

void GenerateDungeonMap(benchmark::State& state) {
    const Application application(SeededSettings());
    for ([[maybe_unused]] auto map : state) {
        benchmark::DoNotOptimize(
            GameLogic::DungeonSystem::GenerateDungeon(1, cfg::Dungeons::DungeonType::LIUDAO));
    }
}

BENCHMARK(GenerateDungeonMap);

} // namespace
} // namespace Qingya
