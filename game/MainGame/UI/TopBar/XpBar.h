#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"
#include "game/MainGame/UI/Widgets/CircularFillBar.h"

namespace game {

/// The experience counter of the top bar: the level number and a ring of
/// the points gathered towards the next level, full (with its ready state)
/// once a level-up can be claimed. A tap opens the experience progress
/// popup. Initialised once by the top bar and listening from then on.
class XpBar final : public TopBarElement {
public:
    static constexpr const char* kReadyText = "Level up!";  // the mark shown while a level-up waits

    std::string animationID;                    // state played while a level-up is ready
    std::string resetAnimationID;               // state played otherwise
    engine::Weak<CircularFillBar> xpFillImage;  // the ring; set by the template
    engine::Weak<engine::Text> levelText;       // set by the template
    engine::Weak<engine::Button> button;        // the bar's tap area; may be empty

    /// Shows the wallet's level and points and follows "XP Point" and "XP Level".
    void Init() override;
    /// The ring for newValue points towards the wallet's level.
    void OnXpPointChange(int newValue);
    void OnXpLevelChange(int newValue);
    /// Both again from the wallet, after a level-up was collected.
    void OnXpLevelUpdate();
    void ChangeView(bool flag) { SetHighlight(flag); }
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void SetRing(int required, int current);
    void PlayState(const std::string& state);

    engine::Subscription click_;
};

}  // namespace game
