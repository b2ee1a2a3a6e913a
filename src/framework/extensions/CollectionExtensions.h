#pragma once

#include "platform/core/Random.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <utility>
#include <vector>

namespace Qingya::Velk {

namespace ICollectionExtension {

// Each answers whether it changed the collection.
template <class Collection>
bool AddUnique(Collection& self, const typename Collection::value_type& value) {
    const bool absent = std::ranges::find(self, value) == self.end();
    if (absent) {
        self.insert(self.end(), value);
    }
    return absent;
}

template <class Collection>
bool TryRemove(Collection& self, const typename Collection::value_type& value) {
    const auto place = std::ranges::find(self, value);
    const bool present = place != self.end();
    if (present) {
        self.erase(place);
    }
    return present;
}

// Missing, empty, or holding an empty pointer or handle.
template <class Collection>
bool IsNullOrIncomplete(const Collection* self) {
    return !self || self->empty() || std::ranges::any_of(*self, [](const auto& element) { return !element; });
}

} // namespace ICollectionExtension

namespace ListExtension {

// A default value when the list is empty.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

} // namespace ListExtension

namespace IEnumerableExtension {

// Keeps each element where it first occurs.
template <std::ranges::range Range>
auto RemoveDuplicates(const Range& self) {
    std::vector<std::ranges::range_value_t<Range>> kept;
    for (const auto& element : self) {
        ICollectionExtension::AddUnique(kept, element);
    }
    return kept;
}

// The elements in a new order. Without a generator it uses one of its own, not the game's.
template <std::ranges::range Range>
auto Shuffle(const Range& self, RandomSource& rng) {
    std::vector<std::ranges::range_value_t<Range>> order(self.begin(), self.end());
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::swap(order[i],
                  order[i + static_cast<std::size_t>(rng.Next() * static_cast<double>(order.size() - i))]);
    }
    return order;
}

template <std::ranges::range Range>
auto Shuffle(const Range& self) {
    SeededRandom rng(std::random_device{}());
    return Shuffle(self, rng);
}

} // namespace IEnumerableExtension

namespace RandomExtension {

// The numbers below the length, with each of the first half swapped with any other.
inline std::vector<int> ShuffledArray(int length) {
    std::vector<int> numbers(length);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int i = 0; i < length / 2; ++i) {
        std::swap(numbers[i], numbers[Random::Range(0, length)]);
    }
    return numbers;
}

} // namespace RandomExtension

namespace CompatUtil {

template <std::ranges::range Range, class Converter>
auto ConvertAll(const Range& objects, Converter converter) {
    std::vector<decltype(converter(*objects.begin()))> converted;
    std::ranges::transform(objects, std::back_inserter(converted), converter);
    return converted;
}

auto ConvertAllToArray(const auto& objects, auto converter) {
    return ConvertAll(objects, converter);
}

} // namespace CompatUtil
} // namespace Qingya::Velk
