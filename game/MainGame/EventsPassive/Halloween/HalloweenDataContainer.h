#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/Halloween/EventCharacterData.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The Halloween event's data asset, read from content/Events/HalloweenDataContainer.json:
/// its switch, unlock level and dates (which the remote record overwrites at
/// start-up), the token paid per served order, the store item of the paid
/// extension and the chain of characters. Shared by the remote record and the
/// manager for the whole run.
///
/// The event's moments are one text form of local game time, ISO 8601 without
/// a zone: "2025-10-20T00:00:00"; a date alone reads as its midnight.
struct HalloweenDataContainer {
    static constexpr const char* kContentFile = "Events/HalloweenDataContainer";

    bool active = false;
    int unlockLevel = 0;                              // experience level
    int duration = 0;                                 // days; at least 1
    std::string startDate;                            // the event's start S, local game time
    RewardData orderServeReward;                      // per order served while the event runs
    std::string extensionIapData;                     // the store item of the paid extension
    std::vector<EventCharacterData> eventCharacters;  // the chain, first to last; not empty

    const EventCharacterData* GetEventCharacterData(std::string_view id) const;
    bool IsLastCharacter(std::string_view id) const;
    /// The id after the given one; the given id itself when it is the last or unknown.
    std::string GetNextCharacterId(std::string_view id) const;
    /// The rewards of the character at index; none outside the chain.
    std::vector<RewardData> GetRewardsByIndex(int index) const;
    int IndexOf(std::string_view id) const;  // -1 when unknown

    /// S and E = S + duration days; both throw std::invalid_argument naming
    /// the text when startDate does not read (the remote record refuses such a text).
    engine::DateTime GetStartDate() const;
    engine::DateTime GetEndDate() const;

    /// Reads a moment of the event's text form; false for anything else.
    static bool TryParseMoment(std::string_view text, engine::DateTime& out);
    /// Writes a moment in the event's text form, whole seconds.
    static std::string FormatMoment(engine::DateTime moment);

    /// Throws engine::ContentError naming the asset and the field.
    static HalloweenDataContainer Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HalloweenDataContainer, active, unlockLevel, duration,
                                                startDate, orderServeReward, extensionIapData,
                                                eventCharacters)

}  // namespace game
