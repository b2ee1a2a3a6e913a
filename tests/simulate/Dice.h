#pragma once

#include "platform/core/Random.h"

#include <cmath>
#include <numbers>
#include <ranges>

namespace Qingya::Simulation {

// A player's whims. They are drawn apart from the game's own rolls.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _source(seed) {}

    // In [0, 1).
    float Roll() { return static_cast<float>(_source.Next()); }
    bool Chance(float probability) { return _source.Next() < probability; }

    // Normally distributed around 0.
    float Scatter(float deviation) {
        const double radius = std::sqrt(-2 * std::log(1 - _source.Next()));
        return deviation * static_cast<float>(radius * std::cos(2 * std::numbers::pi * _source.Next()));
    }

    // One of a list that is not empty.
    template <std::ranges::random_access_range List>
    auto Pick(const List& list) {
        return list[static_cast<std::size_t>(_source.Next() * static_cast<double>(std::size(list)))];
    }

private:
    SeededRandom _source;
};

} // namespace Qingya::Simulation
