#include "game/MainGame/MobileBlur/BlurHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/StaticResets.h"

namespace game {
namespace {

std::vector<engine::Weak<engine::GameObject>>& Blurred() {
    static std::vector<engine::Weak<engine::GameObject>> blurred;
    static const bool registered = [] {
        engine::StaticResets::Register([] { blurred.clear(); });
        return true;
    }();
    (void)registered;
    return blurred;
}

}  // namespace

void BlurHandler::ToggleBlur(bool on, engine::GameObject* camera) {
    if (camera == nullptr) return;
    std::vector<engine::Weak<engine::GameObject>>& blurred = Blurred();
    std::erase_if(blurred, [camera](const engine::Weak<engine::GameObject>& entry) {
        return entry.Get() == nullptr || entry.Get() == camera;
    });
    if (on) blurred.emplace_back(camera);
}

bool BlurHandler::IsBlurred(const engine::GameObject* camera) {
    if (camera == nullptr) return false;
    const std::vector<engine::Weak<engine::GameObject>>& blurred = Blurred();
    return std::any_of(
        blurred.begin(), blurred.end(),
        [camera](const engine::Weak<engine::GameObject>& entry) { return entry.Get() == camera; });
}

}  // namespace game
