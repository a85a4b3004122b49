/*
 * Tests the addresses under which assets are found: a pair of a bundle key and an asset key. The
 * first test checks the text each generator builds from a number, the second that addresses
 * compare and hash by their keys and so work in a hashed set.
 */
#include "game/MainGame/AssetManagement/AssetAddress.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace game {
namespace {

TEST(AssetAddressTest, GeneratorsWriteThePrefixTheNumberAndTheSuffix) {
    struct Case {
        AssetAddress address;
        const char* key;
    } cases[] = {
        {AssetAddress::GenerateScenarioMapAddress(7), "scenario7"},
        {AssetAddress::GenerateCommonScenarioDataAddress(7), "scenario7_common_data"},
        {AssetAddress::GenerateCharacterAddress(7), "char7"},
        {AssetAddress::GenerateAnimationDataAssetAddress(7), "char7_animations_data"},
        {AssetAddress::GenerateRoomAddress(7), "room7"},
        {AssetAddress::GenerateDialogueAddress(7), "dialogue7"},
        {AssetAddress::GenerateScenarioMapAddress(10), "scenario10"},  // no leading zeros
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A generated address uses the same text for both keys: room 7 is asset "room7" in bundle
        // "room7".
        EXPECT_EQ(c.address.bundleKey, c.key);
        EXPECT_EQ(c.address.assetKey, c.key);
    }
}

TEST(AssetAddressTest, EqualKeysCompareAndHashEqually) {
    EXPECT_EQ(AssetAddress::GenerateRoomAddress(3), AssetAddress::GenerateRoomAddress(3));
    // Equal addresses must hash alike, or an unordered set could keep both.
    EXPECT_EQ(AssetAddress::GenerateRoomAddress(3).GetHashCode(),
              AssetAddress::GenerateRoomAddress(3).GetHashCode());
    EXPECT_EQ(AssetAddress::Default(), AssetAddress());
    EXPECT_EQ(AssetAddress::Default(), AssetAddress("", ""));
    // Only the case of one letter differs, and that is enough to make two addresses.
    EXPECT_NE(AssetAddress("room3", "room3"), AssetAddress("room3", "Room3"));  // ordinal
    EXPECT_NE(AssetAddress::GenerateRoomAddress(3), AssetAddress::GenerateRoomAddress(4));
    // The second "a" is recognised as a duplicate, so three entries leave two.
    std::unordered_set<AssetAddress> set{AssetAddress("a"), AssetAddress("a"), AssetAddress("b")};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace game
