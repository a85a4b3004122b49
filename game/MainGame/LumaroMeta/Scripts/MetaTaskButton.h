#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

/// The home's story task button. It lights up while a task can be paid with
/// the coins held (or the next scenario can be opened) and follows the coin
/// counter while the home is open. A press opens the task popup when tasks
/// are offered, the scenario list otherwise. On its button object under the
/// home panel; lives as long as the panel.
class MetaTaskButton final : public BaseHomeButton {
public:
    engine::Weak<engine::GameObject> taskButtonIndicator;  // shown while lit; set by Decorate
    engine::Weak<engine::GameObject> taskButtonShine;
    engine::Weak<engine::GameObject> taskButtonGlow;

    void OnActivate() override;     // follows the coin counter, then evaluates
    void OnDeactivate() override;   // stops following it
    void OnButtonClick() override;  // the task popup or the scenario list, then the click sound

    /// Lit when an offered task costs at most coins, or is a next-scenario
    /// task whose scenario exists; walks the offer in order.
    void Evaluate(int coins);
    void EvaluateWithWallet();
    bool IsLit() const { return lit_; }

    /// Adds the lit look (a badge, a shine and a glow) to the button and binds it.
    static MetaTaskButton& Decorate(engine::GameObject& button);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MetaTaskButton>(*this);
    }

protected:
    void OnDestroy() override;

private:
    bool lit_ = false;
};

}  // namespace game
