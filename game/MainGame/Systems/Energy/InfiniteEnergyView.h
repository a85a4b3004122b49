#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The top bar's infinite-energy element: while a window runs it takes the
/// place of the normal energy element and counts the window down. Lives on
/// its own object in the top bar for the whole run; the infinite-energy
/// wallet handler shows, updates and hides it.
class InfiniteEnergyView final : public TopBarElement {
public:
    engine::Weak<engine::GameObject> _normalEnergyView;  // the energy bar's object; set by the scene builder
    engine::Weak<engine::Text> timerText;                // set by the scene builder

    void ShowElement();  // the normal element hides, this one shows
    void HideElement();  // the reverse
    void SetInfiniteEnergyText(int seconds);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<InfiniteEnergyView>(*this);
    }
};

}  // namespace game
