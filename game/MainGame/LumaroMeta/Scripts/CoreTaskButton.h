#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

class CoreLayoutElement;
class UnlockFeature;

/// The story task button in the board screen's side strip. It lights up
/// while the player holds at least 200 coins and the story has something to
/// pay; a press leaves the board for the story with the task popup open.
/// Made with the board; dies with it.
class CoreTaskButton final : public engine::Behaviour {
public:
    static constexpr int kLitCoins = 200;  // a fixed mark, whatever the task costs

    engine::Weak<CoreLayoutElement> coreLayoutElement;
    engine::Weak<engine::GameObject> taskTransform;
    engine::Weak<UnlockFeature> taskUnlockFeature;
    engine::Weak<engine::GameObject> shineFx;  // shown while lit; set by the template
    engine::Weak<engine::GameObject> glowFx;
    engine::Weak<engine::GameObject> infoButton;
    engine::Weak<engine::Canvas> canvas;  // may be empty

    /// Lit with at least kLitCoins when the player's offer holds a task to
    /// pay: an ordinary task, or a next-scenario one whose scenario exists
    /// while no other scenario is visited.
    void Evaluate(int coins);
    bool IsLit() const { return lit_; }
    void OnClick();  // the click sound, then home with the task popup

    /// Builds the button, behind its feature gate, at the end of the side strip.
    static CoreTaskButton& Template(engine::RectTransform& sideStrip);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CoreTaskButton>(*this);
    }

protected:
    void Awake() override;  // follows the coin counter
    void OnEnable() override;
    void OnDestroy() override;

private:
    void EvaluateWithWallet();
    bool lit_ = false;
};

}  // namespace game
