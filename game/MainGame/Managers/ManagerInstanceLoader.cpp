/*
 * Keeps a manager's loaded flag: an Auto loader sets it on waking and ignores the start and done
 * reports, while a Manual one follows them.
 */
#include "game/MainGame/Managers/ManagerInstanceLoader.h"

namespace game {

void ManagerInstanceLoader::Awake() {
    if (loadingType == LoadingType::Auto) loaded = true;
}

void ManagerInstanceLoader::OnLoadingStart() {
    if (loadingType == LoadingType::Manual) loaded = false;
}

void ManagerInstanceLoader::OnLoadingDone() {
    if (loadingType == LoadingType::Manual) loaded = true;
}

std::unique_ptr<engine::Component> ManagerInstanceLoader::Clone() const {
    return std::make_unique<ManagerInstanceLoader>(*this);
}

}  // namespace game
