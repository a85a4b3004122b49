/*
 * Checks the container helpers in Extensions: joining, visiting, shuffling, random picks, and
 * copying or sorting maps. Most cases compare whole containers, so an element that is lost,
 * doubled or out of order fails them. The random helpers are checked by properties that hold for
 * any draw, or by repeating them often enough.
 */
#include "game/MainGame/Managers/Helpers/Extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>

namespace game {
namespace {

TEST(ExtensionsTest, AddRangeGrowsAListInPlaceAndMakesANewFixedArray) {
    std::vector<int> list{1, 2};
    std::vector<int>& same = Extensions::AddRange(list, {3, 4});
    EXPECT_EQ(&same, &list);
    EXPECT_EQ(list, std::vector<int>({1, 2, 3, 4}));

    // The length of a fixed array is part of its type, so 2 and 3 elements need a new array of 5,
    // and the source stays as it was.
    const std::array<int, 2> fixed{1, 2};
    std::array<int, 5> joined = Extensions::AddRange(fixed, std::array<int, 3>{7, 8, 9});
    EXPECT_EQ(joined, (std::array<int, 5>{1, 2, 7, 8, 9}));
    EXPECT_EQ(fixed, (std::array<int, 2>{1, 2}));
}

TEST(ExtensionsTest, ForVisitsInIndexOrderAndSeesElementsAddedOnTheWay) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    Extensions::For(list, [&](int value) {
        seen.push_back(value);
        // Only the value 3 adds an element, so the new 4 ends the growth after four visits.
        if (value == 3) list.push_back(4);  // the count is read again before each step
    });
    EXPECT_EQ(seen, std::vector<int>({1, 2, 3, 4}));
}

TEST(ExtensionsTest, ShuffleKeepsTheElementsAndLeavesShortListsAlone) {
    std::vector<int> one{5};
    Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>({5}));

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    bool moved = false;
    // A uniform shuffle of eight elements returns the original order once in 40320 times, so one
    // unmoved result proves nothing; twenty in a row would.
    for (int attempt = 0; attempt < 20 && !moved; ++attempt) {
        std::vector<int> copy = many;
        Extensions::Shuffle(copy);
        std::vector<int> sorted = copy;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, many);
        moved = copy != many;
    }
    EXPECT_TRUE(moved);
}

TEST(ExtensionsTest, RandomElementCoversTheListAndRefusesAnEmptyOne) {
    std::vector<int> list{1, 2, 3};
    std::map<int, int> hits;
    for (int i = 0; i < 300; ++i)
        ++hits[Extensions::GetRandomElement(list)];
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_THROW(Extensions::GetRandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(ExtensionsTest, DictionaryHelpers) {
    std::map<std::string, int> target{{"a", 1}};
    // A key that is already there keeps its value: "a" stays 1 and does not become 9.
    Extensions::AddCopy(target, std::map<std::string, int>{{"a", 9}, {"b", 2}});
    EXPECT_EQ(target, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    std::unordered_map<int, std::string> byKey{{3, "c"}, {1, "a"}, {2, "b"}};
    std::vector<std::pair<int, std::string>> keys = Extensions::SortByKey(byKey);
    EXPECT_EQ(keys, (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}, {3, "c"}}));

    // "a" and "c" both hold 2, and the tie leaves them in key order.
    std::map<std::string, int> byValue{{"a", 2}, {"b", 1}, {"c", 2}, {"d", 0}};
    std::vector<std::pair<std::string, int>> values = Extensions::SortByValue(byValue);
    EXPECT_EQ(values, (std::vector<std::pair<std::string, int>>{{"d", 0}, {"b", 1}, {"a", 2}, {"c", 2}}));
}

}  // namespace
}  // namespace game
