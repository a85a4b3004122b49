#include "game/MainGame/CloudDataSaveing/ServerSaveQueueConfig.h"

#include "engine/core/Log.h"

namespace game {

void ServerSaveQueueConfig::UpdateValue(const std::string& key, const std::string& value) {
    if (key.empty() || value.empty()) {
        // Names the key only: a record's text is the player's and may be large.
        engine::Log::Error("ServerSaveQueueConfig null : " + key +
                           (key.empty() ? " (empty key)" : " (empty value)"));
        return;
    }
    data[key] = value;
}

}  // namespace game
