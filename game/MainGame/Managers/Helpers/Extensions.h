#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/RandomGenerator.h"

namespace game {

/// Small helpers over lists and maps. The random helpers draw from the list
/// generator, never from the shared sequence the game's spawns depend on.
/// A map returned by the sort helpers is a list of pairs: its order is the
/// point of it.
class Extensions final {
public:
    /// Appends in place and returns the list itself.
    template <class T>
    static std::vector<T>& AddRange(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
        return list;
    }

    /// A fixed-size array cannot grow: a new one, the old elements first.
    template <class T, std::size_t N, std::size_t M>
    static std::array<T, N + M> AddRange(const std::array<T, N>& array, const std::array<T, M>& items) {
        std::array<T, N + M> joined{};
        std::copy(array.begin(), array.end(), joined.begin());
        std::copy(items.begin(), items.end(), joined.begin() + N);
        return joined;
    }

    /// Calls action on every element in index order, reading the count again
    /// before each step; returns the list.
    template <class T, class Action>
    static std::vector<T>& For(std::vector<T>& list, Action&& action) {
        for (std::size_t i = 0; i < list.size(); ++i)
            action(list[i]);
        return list;
    }

    /// A uniform pick; throws std::out_of_range for an empty list.
    template <class T>
    static const T& GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("GetRandomElement: the list is empty");
        int k = engine::RandomGenerator::ForLists().Range(0, static_cast<int>(list.size()));
        return list[static_cast<std::size_t>(k)];
    }

    /// Fisher-Yates from the end; a list of fewer than two draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = engine::RandomGenerator::ForLists().Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    /// Adds the entries of source whose key is not in map yet; present keys keep their value.
    template <class K, class V>
    static void AddCopy(std::map<K, V>& map, const std::map<K, V>& source) {
        for (const auto& [key, value] : source)
            map.emplace(key, value);
    }

    /// The entries in ascending order of key.
    template <class Map>
    static std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> SortByKey(
        const Map& map) {
        std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> sorted(map.begin(),
                                                                                         map.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return sorted;
    }

    /// The entries in ascending order of value; equal values keep the map's order.
    template <class Map>
    static std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> SortByValue(
        const Map& map) {
        std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> sorted(map.begin(),
                                                                                         map.end());
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return sorted;
    }
};

}  // namespace game
