#include "game/MainGame/UI/PopUpAnimationDataSO.h"

#include "engine/content/ContentError.h"

namespace game {

void PopUpAnimationDataSO::Validate(const std::string& assetName) const {
    if (speed.x <= 0) throw engine::ContentError(assetName, "speed.x", "must be above 0");
    if (speed.y <= 0) throw engine::ContentError(assetName, "speed.y", "must be above 0");
    if (bgSpeed.x <= 0) throw engine::ContentError(assetName, "bgSpeed.x", "must be above 0");
    if (bgSpeed.y <= 0) throw engine::ContentError(assetName, "bgSpeed.y", "must be above 0");
}

}  // namespace game
