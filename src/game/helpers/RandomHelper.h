#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Qingya::GameLogic {

// One candidate of a weighted draw.
template <class T>
class WeightObject {
public:
    WeightObject(T data, float weight) : Data(std::move(data)), Weight(weight) {}

    // Draws the key u^(1/Weight): the largest key of a list falls to each candidate in proportion to its
    // weight. A weight of 0 or less gets a key below every other.
    void CalcW() { _w = Weight > 0 ? std::pow(Random::Value(), 1 / Weight) : -1; }
    float GetW() const { return _w; }

    T Data;
    float Weight;

private:
    float _w = 0;
};

// Every choice among candidates that the game leaves to chance. A single pick from an empty list is T{};
// a sample is cut short where the list is.
namespace RandomHelper {

template <class T>
T Sample(const std::vector<T>& array) {
    return array.empty() ? T{} : array[Random::Range(0, static_cast<int>(array.size()))];
}

// Shuffles a uniform sample to the front of the list and returns it.
template <class T>
std::vector<T> ShuffleSelf(std::vector<T>& array, int size) {
    const int count = static_cast<int>(array.size());
    size = std::clamp(size, 0, count);
    for (int i = 0; i < size; ++i) {
        std::swap(array[i], array[Random::Range(i, count)]);
    }
    return {array.begin(), array.begin() + size};
}

// A uniform sample without replacement, in random order.
template <class T>
std::vector<T> SampleSize(std::vector<T> array, int size) {
    return ShuffleSelf(array, size);
}

// A weighted sample without replacement. Leaves the candidates in the order drawn.
template <class T>
std::vector<T> SampleWeightSize(std::vector<WeightObject<T>>& array, int size) {
    for (auto& candidate : array) {
        candidate.CalcW();
    }
    std::ranges::stable_sort(array, std::greater{}, &WeightObject<T>::GetW);

    std::vector<T> drawn;
    for (int i = 0; i < size && i < std::ssize(array); ++i) {
        drawn.push_back(array[i].Data);
    }
    return drawn;
}

template <class T>
T SampleWeight(std::vector<WeightObject<T>>& array) {
    return array.empty() ? T{} : SampleWeightSize(array, 1).front();
}

} // namespace RandomHelper
} // namespace Qingya::GameLogic
