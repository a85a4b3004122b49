/*
 * Defines the sound types and converts them to names and from numbers. Both conversions scan the
 * one table kSoundTypes, so a value missing there has no name and is refused when content is
 * loaded, even though the enum has it. Adding a sound therefore takes an enum value, a table row
 * and a larger array size.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Every sound the game plays, music and effects alike. The number is the
/// identity (saved in content and sent by callers); the name appears in
/// messages and in the sound event's path. There is no value 5.
enum class SoundType : std::int32_t {
    // Starting value of SoundSO and SoundClipPlayer, meaning no sound was chosen. LoadAll refuses
    // it in content.
    None = -1,
    // Zero is a real sound, so a zero-initialised SoundType means this music and not None; fields
    // need None set explicitly.
    CoreBackgroundMusic = 0,
    // SoundHandler's default story music, started as it wakes.
    MetaBackgroundMusic = 1,
    CurrencyCollect = 2,
    ButtonClick = 3,
    ItemDrop = 4,
    // The number 5 is skipped. Closing the gap would shift the later numbers and make existing
    // content name other sounds.
    OrderComplete = 6,
    // First of eight consecutive numbers. PlayMergeSound adds the level minus 1 to this one, so
    // the eight must stay together and in order.
    Merge_1Tier = 7,
    Merge_2Tier = 8,
    Merge_3Tier = 9,
    Merge_4Tier = 10,
    Merge_5Tier = 11,
    Merge_6Tier = 12,
    Merge_7Tier = 13,
    // Also played for levels outside 1 to 8, so level 0 and level 9 both end here.
    Merge_8Tier = 14,
    Level_Complete = 15,
    Reward = 16,
    Popup = 17,
    BoxSlide = 18,
    BroomClean = 19,
    MetalDrop = 20,
    PlaceDishOrBowl = 21,
    PlaceObjectOnGround = 22,
    PlaceSmallWoodenObject = 23,
    PlaceWoodenObject1 = 24,
    PlaceWoodenObject2 = 25,
    WaterLoop = 26,
    WaterStart = 27,
    ItemSpawn = 28,
    MergeIndication = 29,
    DiscoveryCollect = 30,
    AreaCompleteText = 31,
    AreaCompleteBackground = 32,
    StarCollectForTask = 33,
    CoinCollect = 34,
    GemCollect = 35,
    HatCollect = 36,
    Notification = 37,
    FindButton = 38,
    Reveal_Cracker = 39,
    Reveal_Walk = 40,
    // SoundHandler fades this one out when it goes from a reveal back to the story music.
    Reveal_Music = 41,
    Reveal_In = 42,
    Reveal_Out = 43,
    // Highest number in use. With None, 0 to 4 and 6 to 44 the set has 1 + 5 + 39 = 45 values, the
    // size of the table below.
    Reveal_Sad = 44,
};

// One table row. The name is a view, which is enough because the rows point at string literals
// that last for the whole run.
struct SoundTypeEntry {
    SoundType type;
    std::string_view name;
};

/// Every value with its name, None first, then in number order.
inline constexpr std::array<SoundTypeEntry, 45> kSoundTypes = {{
    {SoundType::None, "None"},
    {SoundType::CoreBackgroundMusic, "CoreBackgroundMusic"},
    {SoundType::MetaBackgroundMusic, "MetaBackgroundMusic"},
    {SoundType::CurrencyCollect, "CurrencyCollect"},
    {SoundType::ButtonClick, "ButtonClick"},
    {SoundType::ItemDrop, "ItemDrop"},
    {SoundType::OrderComplete, "OrderComplete"},
    {SoundType::Merge_1Tier, "Merge_1Tier"},
    {SoundType::Merge_2Tier, "Merge_2Tier"},
    {SoundType::Merge_3Tier, "Merge_3Tier"},
    {SoundType::Merge_4Tier, "Merge_4Tier"},
    {SoundType::Merge_5Tier, "Merge_5Tier"},
    {SoundType::Merge_6Tier, "Merge_6Tier"},
    {SoundType::Merge_7Tier, "Merge_7Tier"},
    {SoundType::Merge_8Tier, "Merge_8Tier"},
    {SoundType::Level_Complete, "Level_Complete"},
    {SoundType::Reward, "Reward"},
    {SoundType::Popup, "Popup"},
    {SoundType::BoxSlide, "BoxSlide"},
    {SoundType::BroomClean, "BroomClean"},
    {SoundType::MetalDrop, "MetalDrop"},
    {SoundType::PlaceDishOrBowl, "PlaceDishOrBowl"},
    {SoundType::PlaceObjectOnGround, "PlaceObjectOnGround"},
    {SoundType::PlaceSmallWoodenObject, "PlaceSmallWoodenObject"},
    {SoundType::PlaceWoodenObject1, "PlaceWoodenObject1"},
    {SoundType::PlaceWoodenObject2, "PlaceWoodenObject2"},
    {SoundType::WaterLoop, "WaterLoop"},
    {SoundType::WaterStart, "WaterStart"},
    {SoundType::ItemSpawn, "ItemSpawn"},
    {SoundType::MergeIndication, "MergeIndication"},
    {SoundType::DiscoveryCollect, "DiscoveryCollect"},
    {SoundType::AreaCompleteText, "AreaCompleteText"},
    {SoundType::AreaCompleteBackground, "AreaCompleteBackground"},
    {SoundType::StarCollectForTask, "StarCollectForTask"},
    {SoundType::CoinCollect, "CoinCollect"},
    {SoundType::GemCollect, "GemCollect"},
    {SoundType::HatCollect, "HatCollect"},
    {SoundType::Notification, "Notification"},
    {SoundType::FindButton, "FindButton"},
    {SoundType::Reveal_Cracker, "Reveal_Cracker"},
    {SoundType::Reveal_Walk, "Reveal_Walk"},
    {SoundType::Reveal_Music, "Reveal_Music"},
    {SoundType::Reveal_In, "Reveal_In"},
    {SoundType::Reveal_Out, "Reveal_Out"},
    {SoundType::Reveal_Sad, "Reveal_Sad"},
}};

/// The value's name; a number outside the set is written as that number.
inline std::string SoundTypeName(SoundType type) {
    for (const SoundTypeEntry& entry : kSoundTypes) {
        if (entry.type == type) return std::string(entry.name);
    }
    // Reached for a value cast from a number without a row: 5 comes back as "5", so a message
    // still shows what was asked for.
    return std::to_string(static_cast<std::int32_t>(type));
}

/// The type of a number, or none for a number outside the set (5, 45, ...).
inline std::optional<SoundType> SoundTypeFromNumber(std::int32_t number) {
    // Searching instead of casting keeps unknown numbers out, as a cast would accept 5 as well. -1
    // does return a type, None, so a caller that needs a real sound has to test for that too, as
    // SoundSO::LoadAll does.
    for (const SoundTypeEntry& entry : kSoundTypes) {
        if (static_cast<std::int32_t>(entry.type) == number) return entry.type;
    }
    return std::nullopt;
}

}  // namespace game
