#pragma once
#include <memory>

#include "engine/core/GameObject.h"

namespace game {

/// The game's two reveal stages. The character's: a dark curtain over the
/// home with a spotlight that the stage animator's "Reveal In Animation"
/// opens at the light-up, the point the character stands on, a clear sheet
/// that keeps the home from taps while the reveal runs, and a full-screen
/// tap region ("Tap to continue") that appears when the sequence waits for
/// the player. The room's stage has no pictures: the
/// room's own items play it.
class RevealStageTemplates final {
public:
    static constexpr int kTapRegionSortingOrder = 45;  // over the home, under the toasts
    // The clips the character stage plays; every scenario's skeleton has them.
    static constexpr const char* kSadClip = "Reveal_Sad";
    static constexpr const char* kLitClip = "Reveal_Happy";
    static constexpr const char* kWalkInClip = "Reveal_Walk_In";

    static std::shared_ptr<const engine::Template> CharacterStage();
    static std::shared_ptr<const engine::Template> RoomStage();
};

}  // namespace game
