#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/MobileBlur/BlurSettingsSO.h"
#include "game/MainGame/MobileBlur/MobileBlur.h"

namespace game {

/// Blurs and darkens the story scene while the board is open: makes sure the
/// story camera carries a MobileBlur set up from metaBlurSettings (copied at
/// the first toggle), and switches it and the black tint together. The tint
/// lies over the story scene in the story camera's own picture (a renderer
/// on its layer, above the scene), so the board drawn after it stays clear.
/// One in the game's start-up scene; reach it through BlurHandler::Instance().
class BlurHandler final : public Manager<BlurHandler> {
public:
    std::shared_ptr<const BlurSettingsSO> metaBlurSettings;
    engine::Weak<engine::SpriteRenderer> blackTint;
    engine::Weak<MobileBlur> mobileBlurMeta;  // found or added at the first toggle

    /// Makes sure of the blur on the camera's object, then Blur or DeBlur.
    void ToggleBlur(bool toggle, engine::GameObject* targetCamera);
    void ValidateBlurComponent(engine::GameObject* targetCamera);
    /// The blur and the tint on, and one blur pass requested.
    void Blur();
    void DeBlur();
};

}  // namespace game
