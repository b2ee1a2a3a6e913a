#pragma once

#include <cstdint>
#include <random>

namespace Qingya {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Uniform in [0, 1).
    virtual double Next() = 0;
};

// The same seed gives the same draws on every machine.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _engine(seed) {}
    double Next() override { return static_cast<double>(_engine() >> 11) * 0x1p-53; }

private:
    std::mt19937_64 _engine;
};

// Draws from the Application's generator; each takes exactly one of its numbers.
namespace Random {

// In [0, 1).
float Value();

// In [min, max); min itself when the range is empty.
int Range(int min, int max);

// In [min, max].
float Range(float min, float max);

} // namespace Random
} // namespace Qingya
