/*
 * Answers questions about the ordered chain of characters, turns the event's moments into text and
 * back, and loads the asset with its checks. Load refuses bad content at once, so an asset that
 * passes has a non-empty chain with unique ids. Lookups scan from the front and report an unknown
 * id through their result, not through an error. The dates are not cached: both getters read the
 * startDate text on each call, so a changed text takes effect at once.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenDataContainer.h"

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/content/ContentError.h"

namespace game {

const EventCharacterData* HalloweenDataContainer::GetEventCharacterData(std::string_view id) const {
    // The pointer leads into eventCharacters and is valid only until that vector changes or is
    // destroyed.
    for (const EventCharacterData& character : eventCharacters)
        if (character.Id() == id) return &character;
    return nullptr;
}

bool HalloweenDataContainer::IsLastCharacter(std::string_view id) const {
    // The empty test comes first because back() on an empty vector is undefined.
    return !eventCharacters.empty() && eventCharacters.back().Id() == id;
}

std::string HalloweenDataContainer::GetNextCharacterId(std::string_view id) const {
    // Stops one short of the end so that i + 1 stays in range; written as a sum, the test also
    // holds for an empty chain, where size() - 1 would wrap. In a chain a, b, c the id b gives c,
    // while c falls through and comes back as c.
    for (std::size_t i = 0; i + 1 < eventCharacters.size(); ++i)
        if (eventCharacters[i].Id() == id) return eventCharacters[i + 1].Id();
    return std::string(id);
}

std::vector<RewardData> HalloweenDataContainer::GetRewardsByIndex(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(eventCharacters.size())) return {};
    return eventCharacters[static_cast<std::size_t>(index)].rewards;
}

int HalloweenDataContainer::IndexOf(std::string_view id) const {
    for (std::size_t i = 0; i < eventCharacters.size(); ++i)
        if (eventCharacters[i].Id() == id) return static_cast<int>(i);
    return -1;
}

engine::DateTime HalloweenDataContainer::GetStartDate() const {
    engine::DateTime start;
    // Load has checked the text, but the field can be overwritten afterwards, so a failure is
    // still possible here.
    if (!TryParseMoment(startDate, start))
        throw std::invalid_argument("Halloween startDate is not a date: '" + startDate + "'");
    return start;
}

engine::DateTime HalloweenDataContainer::GetEndDate() const {
    // A start at midnight with a duration of 3 ends at midnight three days later.
    return GetStartDate().AddDays(duration);
}

bool HalloweenDataContainer::TryParseMoment(std::string_view text, engine::DateTime& out) {
    // Read into a local first, so out keeps its value when the text is refused.
    engine::DateTime read;
    // A zone would move the moment off the game's local clock: refused.
    if (!engine::DateTime::TryParseIso8601(text, read) || read.Kind() != engine::DateTimeKind::Unspecified)
        return false;
    out = read;
    return true;
}

std::string HalloweenDataContainer::FormatMoment(engine::DateTime moment) {
    char buffer[32];
    // No zone is written, so TryParseMoment accepts the result; a fraction of a second is lost.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", moment.Year(), moment.Month(),
                  moment.Day(), moment.Hour(), moment.Minute(), moment.Second());
    return buffer;
}

HalloweenDataContainer HalloweenDataContainer::Load(const engine::ContentFile& file) {
    HalloweenDataContainer asset = file.Read<HalloweenDataContainer>();
    engine::DateTime start;
    if (!TryParseMoment(asset.startDate, start))
        throw engine::ContentError(file.Name(), "startDate", "is not a date: '" + asset.startDate + "'");
    if (asset.duration < 1) throw engine::ContentError(file.Name(), "duration", "is below 1 day");
    if (asset.orderServeReward.Id().empty() || asset.orderServeReward.quantity <= 0)
        throw engine::ContentError(file.Name(), "orderServeReward", "pays nothing");
    if (asset.extensionIapData.empty())
        throw engine::ContentError(file.Name(), "extensionIapData", "is empty");
    if (asset.eventCharacters.empty()) throw engine::ContentError(file.Name(), "eventCharacters", "is empty");
    // Both sets live outside the loop: an item id has to be unique over the whole chain, not just
    // within its character. The second member of insert's result is false for an id already met.
    std::set<std::string> characters;
    std::set<std::string> items;
    for (std::size_t i = 0; i < asset.eventCharacters.size(); ++i) {
        const EventCharacterData& character = asset.eventCharacters[i];
        const std::string field = "eventCharacters[" + std::to_string(i) + "]";
        if (character.Id().empty() || !characters.insert(character.Id()).second)
            throw engine::ContentError(file.Name(), field + ".characterId", "is empty or repeated");
        if (character.rewardType < 0 || character.rewardType > 3)
            throw engine::ContentError(file.Name(), field + ".rewardType", "is not 0 to 3");
        if (character.items.empty()) throw engine::ContentError(file.Name(), field + ".items", "is empty");
        for (std::size_t j = 0; j < character.items.size(); ++j) {
            const EventCharacterItemData& item = character.items[j];
            const std::string itemField = field + ".items[" + std::to_string(j) + "]";
            if (item.Id().empty() || !items.insert(item.Id()).second)
                throw engine::ContentError(file.Name(), itemField + ".itemId", "is empty or repeated");
            if (item.cost <= 0)
                throw engine::ContentError(file.Name(), itemField + ".cost", "is not above 0");
        }
    }
    return asset;
}

}  // namespace game
