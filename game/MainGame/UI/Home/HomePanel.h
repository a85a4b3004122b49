#pragma once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "game/MainGame/Features/BonusBank/BonusBankButton.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntButton.h"
#include "game/MainGame/IAPOffers/ChristmasOfferButton.h"
#include "game/MainGame/IAPOffers/IAPOfferButton.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

namespace game {

class MergeManiaEventBarView;

/// The story home's main panel: the play button that leads to the board, the
/// settings and shop buttons (each hidden below its unlock level), and the
/// home buttons of the story and the features. Taps are ignored while it
/// opens and for kInputDelaySeconds after, so a tap meant for the screen
/// before cannot land on it. The game manager shows it whenever the story
/// side is in front. A view of GameplayUIManager in the second scene; lives
/// as long as that scene.
///
/// Its layout, top to bottom (the story world fills the screen behind it):
/// the top bar's strip; the live events' column down the left edge and the
/// daily features' column down the right edge (HomeButtonColumn: a feature
/// adds its button with `liveEventColumn->Add(button)` or builds it under
/// `Content()`); the bottom row of Settings, Shop, Play, Tasks and Episodes;
/// the environment tabs along the bottom edge. Nothing stands over the
/// room's middle, where the story camera frames the character.
class HomePanel final : public BaseView {
public:
    static constexpr float kInputDelaySeconds = 0.5f;  // game time from the opening to the first tap

    // Rows in canvas units (a 540 x 960 reference), from the panel's bottom edge up.
    static constexpr float kEdgeGap = 8.0f;
    static constexpr float kTabRowHeight = 72.0f;     // the environment tabs, kEdgeGap above the bottom
    static constexpr float kBottomRowHeight = 80.0f;  // the main buttons, kEdgeGap above the tabs
    static constexpr float kTabRowCentre = kEdgeGap + kTabRowHeight / 2;
    static constexpr float kBottomRowCentre =
        kTabRowCentre + kTabRowHeight / 2 + kEdgeGap + kBottomRowHeight / 2;
    static constexpr float kTopBarHeight = 84.0f;  // the top bar's strip over the panel's top edge
    static constexpr float kRowsHeight = 3 * kEdgeGap + kTabRowHeight + kBottomRowHeight;  // both rows
    /// Puts a button of the bottom row (or the tab row's object) at x from the
    /// panel's centre, its centre fromBottom above the panel's bottom edge.
    static void PlaceFromBottom(engine::GameObject& object, float x, float fromBottom);

    engine::Weak<BaseHomeButton> dailyRewardButton;       // may be empty until the daily reward has one
    engine::Weak<TreasureHuntButton> treasureHuntButton;  // set by the hunt's scene parts
    engine::Weak<BonusBankButton> bonusBankButton;        // set by the gem bank's scene parts
    engine::Weak<BaseHomeButton> metaTaskButton;          // the story task button; set by the template
    engine::Weak<BaseHomeButton> scenarioChoiceButton;    // may be empty until the scenario list exists
    engine::Weak<IAPOfferButton> starterOfferButton;      // the timed offers' buttons; set by the template
    engine::Weak<IAPOfferButton> springOfferButton;
    engine::Weak<ChristmasOfferButton> christmasOfferButton;  // set by the template
    engine::Weak<engine::CanvasGroup> raycaster;              // the panel's input; set by the template
    engine::Weak<UnlockFeature> shopButtonUnlock;             // on the shop button; set by the template
    engine::Weak<UnlockFeature> settingButtonUnlock;          // on the settings button; set by the template
    engine::Weak<HomeButtonColumn>
        liveEventColumn;  // the live events' buttons, left edge; set by the template
    engine::Weak<HomeButtonColumn>
        dailyFeatureColumn;  // the daily features' buttons, right edge; set by the template
    engine::Weak<MergeManiaEventBarView> mergeManiaEventBarView;  // head of the left column; set by its event

    void ShowView() override;
    void HideView(std::function<void()> onHideComplete = {}) override;

    void OnPlayButtonClick();      // board music, click, analytics, then the board
    void OnSettingButtonClick();   // opens the settings popup
    void OnShopButtonClick();      // opens the shop once its level is reached
    void OnMetaTaskButtonClick();  // the story task button's press

    bool IsInputOn() const;
    bool IsWaiting() const { return pendingWait.has_value(); }

    /// Builds the panel, inactive, filling the canvas object; its bottom row is
    /// SettingsButton, ShopButton, PlayButton, TaskButton and
    /// ScenarioChoiceButton; its columns LiveEventColumn and
    /// DailyFeatureColumn (each with its Content), the timed offers'
    /// StarterPackButton, SpringOfferButton and ChristmasOfferButton in the
    /// left one (hidden until their offers show). Title is an empty rect where
    /// the home's title once stood, a place for a hidden tap target.
    static HomePanel& Template(engine::GameObject& canvas);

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
