/*
 * Builds the home's main panel and handles its opening, closing and button presses. Template wires
 * the parts together once and leaves the panel inactive. ShowView then turns input off and starts
 * a timed wait that turns it on again, and HideView cancels that wait. The two share the
 * CanvasGroup's interactable flag and the pendingWait handle. Presses come back through weak
 * pointers to the panel, so a callback that outlives it does nothing, and the story's two buttons
 * pass their press on to their own BaseHomeButton.
 */
#include "game/MainGame/UI/Home/HomePanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"
#include "game/MainGame/Analytics/MiscellaneousAnalyticsHandler.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/FX/Curves/CoreGame/ScaleWithCurve.h"
#include "game/MainGame/FX/Decorations/CommonObjectShineAnimationGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/MetaTaskButton.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoiceButton.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskViews/NewTaskFxHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UnlockFeature/TutorialUnlockAction.h"

namespace game {
namespace {

void ClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

// The button fields are weak and may be empty, so an unset or destroyed button is skipped and the
// panel still opens.
void Activate(const engine::Weak<BaseHomeButton>& button) {
    if (BaseHomeButton* target = button.Get()) target->OnActivate();
}

void Deactivate(const engine::Weak<BaseHomeButton>& button) {
    if (BaseHomeButton* target = button.Get()) target->OnDeactivate();
}

}  // namespace

// Input goes off before the base view starts to show, so no tap gets through during the opening.
// Nothing here turns it on again; that is left to WaitAndEnableInput.
void HomePanel::ShowView() {
    SetInput(false);
    BaseView::ShowView();
    Activate(scenarioChoiceButton);
    Activate(metaTaskButton);
    // A wait that is still running is kept, not restarted, so two waits never run side by side. If
    // ShowView is called again 0.3 s into the first wait, input comes on 0.2 s after that second
    // call.
    if (!pendingWait) pendingWait = StartCoroutine(WaitAndEnableInput());
    // Both gates are initialised on each opening, not in Template, which only sets their fields.
    // Whatever a gate needs must therefore be set before the first ShowView.
    if (UnlockFeature* gate = shopButtonUnlock.Get()) gate->Initialize();
    if (UnlockFeature* gate = settingButtonUnlock.Get()) gate->Initialize();
}

// The callback is handed to the base view, which owns it from here on. Input goes off first, so a
// tap during the closing starts nothing.
void HomePanel::HideView(std::function<void()> onHideComplete) {
    SetInput(false);
    BaseView::HideView(std::move(onHideComplete));
    Deactivate(scenarioChoiceButton);
    Deactivate(metaTaskButton);
    // A wait left running would turn input on in a closing panel: hidden 0.2 s after opening, it
    // would come alive 0.3 s later.
    if (pendingWait) {
        pendingWait->Stop();
        pendingWait.reset();
    }
}

// The handle is dropped only after input is on, so IsWaiting() stays true for the whole delay and
// a ShowView in that time finds the wait still pending.
engine::Routine HomePanel::WaitAndEnableInput() {
    co_await engine::WaitSeconds(kInputDelaySeconds);
    SetInput(true);
    pendingWait.reset();
}

void HomePanel::SetInput(bool on) {
    if (engine::CanvasGroup* group = raycaster.Get()) group->interactable = on;
}

// A panel without a CanvasGroup counts as taking input, because SetInput then has nothing to
// switch off. This reads the flag alone and does not tell whether the panel is shown.
bool HomePanel::IsInputOn() const {
    engine::CanvasGroup* group = raycaster.Get();
    return group == nullptr || group->interactable;
}

// The board is started last, so the music, the click and the analytics event all go out while the
// home's state is still current. Each manager is optional, and a missing one skips just its own
// step.
void HomePanel::OnPlayButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) {
        sound->PlayCoreBackgroundMusic();
        sound->PlaySound(SoundType::ButtonClick);
    }
    // Without the analytics handler the event still goes out, with a session count of 0.
    const int sessions = TimeBasedAnalyticsHandler::Instance()
                             ? TimeBasedAnalyticsHandler::Instance()->PlayerSessionCount()
                             : 0;
    const int level = DataManager::ExperienceLevel();
    // The same level fills both level arguments. Currencies are reported as the ranges that hold
    // them, not as exact amounts.
    MiscellaneousAnalyticsHandler::PlayButtonClickEvent(
        sessions, level, level, AnalyticsCurrencyRangeFinder::GetRangeOfCurrency("Coin", DataManager::Coin()),
        AnalyticsCurrencyRangeFinder::GetRangeOfCurrency("Gem", DataManager::Gem()),
        AnalyticsCurrencyRangeFinder::GetRangeOfCurrency("Energy", DataManager::Energy()));
    if (GameManager* game = GameManager::Instance()) game->StartCoreGameplay();
}

// The click sounds even when no settings view is found.
void HomePanel::OnSettingButtonClick() {
    if (SettingView* settings = GameplayUIManager::GetView<SettingView>()) settings->ShowView();
    ClickSound();
}

// A gate that cannot unlock ends the press silently, before the view and the click sound. A button
// without a gate counts as open.
void HomePanel::OnShopButtonClick() {
    UnlockFeature* gate = shopButtonUnlock.Get();
    if (gate != nullptr && !gate->CanUnlock()) return;
    if (GameplayUIManager* views = GameplayUIManager::Instance()) views->ShowView<ShopView>();
    ClickSound();
}

// The panel decides nothing about tasks: the press goes to the BaseHomeButton that Template put on
// the button's object.
void HomePanel::OnMetaTaskButtonClick() {
    engine::Log::Info("HomePanel.OnMetaTaskButtonClick()");
    if (BaseHomeButton* button = metaTaskButton.Get()) button->OnButtonClick();
}

// Only the anchors and the position change. The size stays as built, and an object without a
// RectTransform is left alone.
void HomePanel::PlaceFromBottom(engine::GameObject& object, float x, float fromBottom) {
    engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetAnchoredPosition({x, fromBottom});
}

namespace {

// A highlight sweeps over the Play button every few seconds.
void Shine(engine::GameObject& panel, engine::GameObject& button) {
    // The animation sits on the button, while the group that drives it sits on the panel and keeps
    // a pointer to it, so both belong to the same panel tree.
    ObjectShineAnimation& picture = button.AddComponent<ObjectShineAnimation>();
    picture.positionRange = {-0.25f, 1.25f};
    picture.speed = 0.9f;
    picture.strength = 0.9f;
    picture.motionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    CommonObjectShineAnimationGroup& group = panel.AddComponent<CommonObjectShineAnimationGroup>();
    // There is one bunch with one picture in it, so both delays between pictures can be 0 and
    // waitTime alone sets the pause.
    group.bunchAnimList.push_back({{&picture}});
    group.individualDelayTime = 0.0f;
    group.delayTime = 0.0f;
    group.waitTime = 1.6f;
}

// The narrow buttons of the bottom row take a smaller caption, so "Settings" and "Episodes" stay whole.
void SideCaption(engine::Button& button) {
    // Relies on LabelledButton naming its caption object "Label". If none is found, the caption
    // keeps its size.
    engine::GameObject* label = button.gameObject().Find("Label");
    if (engine::Text* text = label == nullptr ? nullptr : label->GetComponent<engine::Text>())
        text->SetFontSize(21.0f);
}

// The task button breathes in and out, so the story's way in is noticed.
void Pulse(engine::GameObject& button) {
    CoreGame::ScaleWithCurve& pulse = button.AddComponent<CoreGame::ScaleWithCurve>();
    // The keys are 1.0 at 0, 1.08 at 0.5 and 1.0 at 1. Equal ends let the loop start over without
    // a jump, and the same curve on X and Y keeps the button's proportions.
    engine::AnimationCurve swell = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.5f, 1.08f);
    swell.AddKey(1.0f, 1.0f);
    pulse.scaleCurveX = swell;
    pulse.scaleCurveY = swell;
    pulse.time = 1.2f;
    pulse.interval = 0.6f;
    pulse.isLooping = true;
    pulse.isPlayOnEnable = true;
}

}  // namespace

HomePanel& HomePanel::Template(engine::GameObject& canvas) {
    engine::GameObject& root = engine::GameObject::Create("HomePanel", &canvas);
    // Switched off before the components go on, so parts that start on enable, such as the task
    // button's pulse, wait until the panel is shown.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetStretch();
    // Clear: the story camera's picture of the home shows behind the buttons.
    root.AddComponent<engine::Image>().color = engine::Color(0.93f, 0.88f, 0.76f, 0.0f);
    HomePanel& panel = root.AddComponent<HomePanel>();
    panel.raycaster = &root.AddComponent<engine::CanvasGroup>();
    engine::Weak<HomePanel> weak(&panel);
    // Turns a member function into a click handler. The handler holds the panel weakly and checks
    // it at each press.
    auto call = [weak](void (HomePanel::*action)()) {
        return [weak, action] {
            if (HomePanel* target = weak.Get()) (target->*action)();
        };
    };

    // The game's name stands on the loading screen; here only an empty spot under the top bar.
    engine::GameObject& title = engine::GameObject::Create("Title", &root);
    engine::RectTransform& titleRect = title.AddComponent<engine::RectTransform>();
    titleRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    titleRect.SetSizeDelta({240.0f, 80.0f});
    titleRect.SetAnchoredPosition({0.0f, -kTopBarHeight - 50.0f});

    // The two columns of feature buttons, from under the top bar down to the bottom row.
    const float columnTop = kTopBarHeight + 10.0f, columnBottom = kRowsHeight + 10.0f;
    HomeButtonColumn& events =
        HomeButtonColumn::Template(root, "LiveEventColumn", true, columnTop, columnBottom);
    panel.liveEventColumn = &events;
    panel.dailyFeatureColumn =
        &HomeButtonColumn::Template(root, "DailyFeatureColumn", false, columnTop, columnBottom);
    // The timed offers are the first live events of the column, each hidden until its offer shows.
    panel.starterOfferButton = &IAPOfferButton::Template(events.Content(), "StarterPack", "Starter", {});
    panel.springOfferButton = &IAPOfferButton::Template(events.Content(), "SpringOffer", "Spring", {});
    panel.christmasOfferButton = &ChristmasOfferButton::Template(events.Content(), {});

    // The bottom row, over the tabs: Play in the middle, the story's buttons right of it.
    constexpr float kSide = 92.0f, kGap = 5.0f, kPlayWidth = 136.0f;
    // Distances from the middle: kNear = 68 + 5 + 46 = 119 and kFar = 119 + 92 + 5 = 216. The
    // outermost edge is at 216 + 46 = 262, inside the 270 of half the reference width. A wider
    // button or gap has to fit in those 8 units.
    constexpr float kNear = kPlayWidth / 2 + kGap + kSide / 2, kFar = kNear + kSide + kGap;
    const engine::Vector2 side{kSide, kBottomRowHeight};
    engine::Button& play =
        PopupBuilder::LabelledButton(root, "PlayButton", "Play", {}, {kPlayWidth, kBottomRowHeight},
                                     PopupBuilder::kButtonColour, call(&HomePanel::OnPlayButtonClick));
    PlaceFromBottom(play.gameObject(), 0.0f, kBottomRowCentre);
    Shine(root, play.gameObject());

    engine::Button& task = PopupBuilder::LabelledButton(root, "TaskButton", "Tasks", {}, side,
                                                        engine::Color(0.85f, 0.55f, 0.30f, 1.0f),
                                                        call(&HomePanel::OnMetaTaskButtonClick));
    SideCaption(task);
    PlaceFromBottom(task.gameObject(), kNear, kBottomRowCentre);
    // The click handler above looks this field up at press time, so it may be set after the button
    // is built.
    panel.metaTaskButton = &MetaTaskButton::Decorate(task.gameObject());
    NewTaskFxHandler::Template(canvas, task.gameObject());  // new tasks fly into the button
    Pulse(task.gameObject());

    engine::Button& settings = PopupBuilder::LabelledButton(root, "SettingsButton", "Settings", {}, side,
                                                            PopupBuilder::kQuietButtonColour,
                                                            call(&HomePanel::OnSettingButtonClick));
    SideCaption(settings);
    PlaceFromBottom(settings.gameObject(), -kFar, kBottomRowCentre);
    UnlockFeature& settingsGate = settings.gameObject().AddComponent<UnlockFeature>();
    // The type must be in place before ShowView initialises the gate.
    settingsGate._featureUnlockType = UNLOCK_TYPE::SETTINGS;
    panel.settingButtonUnlock = &settingsGate;

    engine::Button& shop = PopupBuilder::LabelledButton(root, "ShopButton", "Shop", {}, side,
                                                        engine::Color(0.40f, 0.55f, 0.85f, 1.0f),
                                                        call(&HomePanel::OnShopButtonClick));
    SideCaption(shop);
    PlaceFromBottom(shop.gameObject(), -kNear, kBottomRowCentre);
    UnlockFeature& shopGate = shop.gameObject().AddComponent<UnlockFeature>();
    shopGate._featureUnlockType = UNLOCK_TYPE::SHOP_META;
    // Once the shop opens, its lesson shows the way in and the free daily gift.
    TutorialUnlockAction& shopLesson = shop.gameObject().AddComponent<TutorialUnlockAction>();
    shopLesson.tutorialType = TutorialType::ShopFreeItem;
    // The lesson hangs on the gate, so it too must be attached before the gate is initialised.
    shopGate.unlockAction = &shopLesson;
    panel.shopButtonUnlock = &shopGate;

    engine::Button& episodes = PopupBuilder::LabelledButton(
        root, "ScenarioChoiceButton", "Episodes", {}, side, PopupBuilder::kQuietButtonColour, [weak] {
            // The field is read at press time, since it is still empty when this handler is made
            // and gets its value a few lines below.
            HomePanel* target = weak.Get();
            if (BaseHomeButton* button = target == nullptr ? nullptr : target->scenarioChoiceButton.Get())
                button->OnButtonClick();
        });
    SideCaption(episodes);
    PlaceFromBottom(episodes.gameObject(), kFar, kBottomRowCentre);
    panel.scenarioChoiceButton = &ScenarioChoiceButton::Decorate(episodes.gameObject());
    episodes.gameObject().SetActive(false);  // shown once there is a second episode
    return panel;
}

}  // namespace game
