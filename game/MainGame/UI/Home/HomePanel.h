#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "game/MainGame/IAPOffers/ChristmasOfferButton.h"
#include "game/MainGame/IAPOffers/IAPOfferButton.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

namespace game {

/// The story home's main panel: the play button that leads to the board, the
/// settings and shop buttons (each hidden below its unlock level), and the
/// home buttons of the story and the features. Taps are ignored while it
/// opens and for kInputDelaySeconds after, so a tap meant for the screen
/// before cannot land on it. The game manager shows it whenever the story
/// side is in front. A view of GameplayUIManager in the second scene; lives
/// as long as that scene.
class HomePanel final : public BaseView {
public:
    static constexpr float kInputDelaySeconds = 0.5f;  // game time from the opening to the first tap

    engine::Weak<BaseHomeButton> dailyRewardButton;     // may be empty until the daily reward has one
    engine::Weak<BaseHomeButton> metaTaskButton;        // the story task button; set by the template
    engine::Weak<BaseHomeButton> scenarioChoiceButton;  // may be empty until the scenario list exists
    engine::Weak<IAPOfferButton> starterOfferButton;    // the timed offers' buttons; set by the template
    engine::Weak<IAPOfferButton> springOfferButton;
    engine::Weak<ChristmasOfferButton> christmasOfferButton;  // set by the template
    engine::Weak<engine::CanvasGroup> raycaster;              // the panel's input; set by the template
    engine::Weak<UnlockFeature> shopButtonUnlock;             // on the shop button; set by the template
    engine::Weak<UnlockFeature> settingButtonUnlock;          // on the settings button; set by the template

    void ShowView() override;
    void HideView(std::function<void()> onHideComplete = {}) override;

    void OnPlayButtonClick();      // board music, click, analytics, then the board
    void OnSettingButtonClick();   // opens the settings popup
    void OnShopButtonClick();      // opens the shop once its level is reached
    void OnMetaTaskButtonClick();  // the story task button's press

    bool IsInputOn() const;
    bool IsWaiting() const { return pendingWait.has_value(); }

    /// Builds the panel, inactive, filling the canvas object; its buttons are
    /// PlayButton, SettingsButton, ShopButton and TaskButton, and the offers'
    /// StarterPackButton, SpringOfferButton and ChristmasOfferButton (hidden
    /// until their offers show).
    static HomePanel& Template(engine::GameObject& canvas);
    /// The live events' column down the left edge, stacked from the top under
    /// the wallet strip: each event puts its home button in it.
    static engine::GameObject& LiveEventsColumn(engine::GameObject& panel);

private:
    void SetInput(bool on);
    engine::Routine WaitAndEnableInput();

    /// The wait that turns input back on, or none. Cleared when it ends and
    /// when HideView stops it: a stopped wait left here would count as
    /// pending, the next opening would start none, and the home would stay
    /// deaf to taps for good.
    std::optional<engine::RoutineHandle> pendingWait;
};

}  // namespace game
