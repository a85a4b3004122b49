#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"

namespace game {

/// One picture a calendar character wears: its sprite and its place and size
/// on the character (canvas units from the figure's centre).
struct CharacterItemPicture {
    std::string sprite;
    float x = 0.0f;
    float y = 0.0f;
    float size = 64.0f;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterItemPicture, sprite, x, y, size)

/// What one claimed day changes on the character.
struct CharacterItemGroupData {
    std::string taskIcon;                        // the day's picture on its card
    std::vector<CharacterItemPicture> oldItems;  // taken off that day; may be empty
    std::vector<CharacterItemPicture> newItems;  // put on that day; at least one
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterItemGroupData, taskIcon, oldItems, newItems)

struct DailyRewardCharacterData {
    std::string name;
    std::string figure;                              // the sprite of the undressed character
    std::vector<CharacterItemGroupData> itemGroups;  // one per day of its calendar
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardCharacterData, name, figure, itemGroups)

/// The calendar characters, read from content/DailyReward/DailyRewardCharacters.json:
/// character k dresses calendar k (the last one every calendar past the
/// list). Read once by the scene builder that makes the calendar view.
struct DailyRewardCharacterSO {
    static constexpr const char* kContentFile = "DailyReward/DailyRewardCharacters";

    std::vector<DailyRewardCharacterData> characters;

    /// Throws engine::ContentError naming the asset and the field: no
    /// character, fewer item groups than a calendar can have days, a group
    /// without a new picture, a sprite the art does not have.
    static DailyRewardCharacterSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyRewardCharacterSO, characters)

}  // namespace game
