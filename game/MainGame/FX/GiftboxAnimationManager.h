#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/FX/GiftBoxAnimation.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The three gift box reveals of the reward popups, by size; reach them
/// through GiftboxAnimationManager::Instance(). Set by the scene.
class GiftboxAnimationManager final : public Manager<GiftboxAnimationManager> {
public:
    engine::Weak<GiftBoxAnimation> smallGiftbox, mediumGiftbox, largeGiftbox;

protected:
    void Awake() override {
        Manager<GiftboxAnimationManager>::Awake();
        OnLoadingDone();
    }
};

}  // namespace game
