#pragma once
#include <cstdint>
#include <string>

#include "engine/json/Json.h"

namespace game {

/// One authored reminder: its title and text. The channel and icon fields
/// are kept for the content's sake; the sending always uses the game's one
/// channel and its two icons.
struct BaseNotificationSO {
    std::string channelId;
    std::string channelName;
    std::string channelDiscription;
    std::string smallIconName;
    std::string largeIconName;
    std::string title;  // not empty
    std::string text;
    std::int32_t minSecondToFire = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BaseNotificationSO, channelId, channelName,
                                                channelDiscription, smallIconName, largeIconName, title, text,
                                                minSecondToFire)

}  // namespace game
