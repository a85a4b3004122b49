/*
 * Reads the calendar characters and checks them before anything is built from them. Load goes from
 * character to group to picture and throws at the first bad value, so a returned asset has passed
 * every check here.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardCharacterSO.h"

#include "engine/content/ContentError.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Features/DailyReward/DailyRewardDataSO.h"

namespace game {
namespace {

// An empty name and a name without artwork fail alike, and the message quotes the name.
void CheckSprite(const std::string& asset, const std::string& field, const std::string& sprite) {
    if (sprite.empty() || !engine::SpriteLibrary::HasArtwork(sprite))
        throw engine::ContentError(asset, field, "names no sprite ('" + sprite + "')");
}

// An empty list passes, which is right for oldItems; Load checks newItems for emptiness itself.
void CheckPictures(const std::string& asset, const std::string& field,
                   const std::vector<CharacterItemPicture>& pictures) {
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The index goes into the field path, so an error reads like
        // "characters[0].itemGroups[2].newItems[1].size".
        const std::string where = field + "[" + std::to_string(i) + "]";
        CheckSprite(asset, where + ".sprite", pictures[i].sprite);
        if (pictures[i].size <= 0.0f) throw engine::ContentError(asset, where + ".size", "must be above 0");
    }
}

}  // namespace

DailyRewardCharacterSO DailyRewardCharacterSO::Load(const engine::ContentFile& file) {
    DailyRewardCharacterSO asset = file.Read<DailyRewardCharacterSO>();
    const std::string name = file.Name();
    // The JSON macros leave a missing key at its default, so a file without this list arrives here
    // as an empty one.
    if (asset.characters.empty()) throw engine::ContentError(name, "characters", "is empty");
    for (std::size_t c = 0; c < asset.characters.size(); ++c) {
        const DailyRewardCharacterData& character = asset.characters[c];
        const std::string where = "characters[" + std::to_string(c) + "]";
        CheckSprite(name, where + ".figure", character.figure);
        // More groups than kMaxDays are allowed, and the extra ones are checked below as well.
        if (character.itemGroups.size() < static_cast<std::size_t>(DailyRewardDataSO::kMaxDays))
            throw engine::ContentError(name, where + ".itemGroups",
                                       "needs " + std::to_string(DailyRewardDataSO::kMaxDays) +
                                           " groups, one per day a calendar can have");
        for (std::size_t g = 0; g < character.itemGroups.size(); ++g) {
            const CharacterItemGroupData& group = character.itemGroups[g];
            const std::string groupField = where + ".itemGroups[" + std::to_string(g) + "]";
            CheckSprite(name, groupField + ".taskIcon", group.taskIcon);
            if (group.newItems.empty())
                throw engine::ContentError(name, groupField + ".newItems", "is empty");
            CheckPictures(name, groupField + ".oldItems", group.oldItems);
            CheckPictures(name, groupField + ".newItems", group.newItems);
        }
    }
    return asset;
}

}  // namespace game
