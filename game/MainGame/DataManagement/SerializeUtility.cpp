/*
 * Gives every caller one settings object, built on the first call.
 */
#include "game/MainGame/DataManagement/SerializeUtility.h"

namespace game {

const SerializeUtility::Settings& SerializeUtility::JsonSerializerSettings() {
    static const Settings settings;
    return settings;
}

}  // namespace game
