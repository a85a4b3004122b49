/*
 * Runs the board screen from show to leave. Showing places the background, hides the back button
 * and subscribes to the coin counter, which drives the button's pulse and glow; hiding
 * unsubscribes. The back button and the back key both end in StartMetaGameplay, where a flag that
 * is set once lets a single departure through. GameManager receives a callback that hides this
 * view, and callbacks hold the view weakly because they can outlive it.
 */
#include "game/MainGame/UI/Gameplay/GameplayView.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Gameplay/ButtonPulse.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {
namespace {

constexpr const char* kCoin = "Coin";

}  // namespace

void GameplayView::ShowView() {
    // Within this class only the delayed routine switches the button on again, so
    // WaitAndEnableBackButton must be called after a show.
    if (engine::Button* button = backButton.Get()) button->gameObject().SetActive(false);
    PlaceBackground();
    BaseView::ShowView();
    // Sets the pulse from the coins held now, without waiting for the first change.
    OnCoinValueChange(DataManager::Coin());
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance()) {
        counters->RegisterOnRewardChangeAction(kCoin, this,
                                               [weak = engine::Weak<GameplayView>(this)](int coins) {
                                                   if (GameplayView* view = weak.Get())
                                                       view->OnCoinValueChange(coins);
                                               });
    }
}

void GameplayView::HideView(std::function<void()> onHideComplete) {
    // Uses the same key and owner as the registration in ShowView, which is how the counter can
    // tell this listener from others.
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        counters->DeregisterOnRewardChangeAction(kCoin, this);
    BaseView::HideView(std::move(onHideComplete));
}

void GameplayView::OnCoinValueChange(int coins) {
    // Equal is enough: at a cost of 50, 50 coins start the pulse and 49 stop it.
    SetBackButtonAnimation(coins >= GameManager::MetaCurrentTaskCost);
}

void GameplayView::SetBackButtonAnimation(bool on) {
    // Switching the pulse off also restores the button's scale, through ButtonPulse::OnDisable.
    if (engine::Behaviour* animator = _backButtonAnimator.Get()) animator->SetEnabled(on);
    if (engine::GameObject* effect = _effect.Get()) effect->SetActive(on);
}

bool GameplayView::IsBackButtonAnimating() const {
    engine::Behaviour* animator = _backButtonAnimator.Get();
    return animator != nullptr && animator->enabled();
}

void GameplayView::ToggleBackButton(bool on) {
    if (engine::GraphicRaycaster* input = graphicRaycaster.Get()) input->SetEnabled(on);
    // Kept apart from the raycaster, which may be empty; the button's press handler checks this
    // flag itself.
    backLocked_ = !on;
}

bool GameplayView::IsBackButtonOn() const {
    engine::Button* button = backButton.Get();
    return button != nullptr && button->gameObject().activeSelf() && !backLocked_;
}

void GameplayView::WaitAndEnableBackButton() {
    // A repeated call neither restarts the delay nor starts a second routine.
    if (_waitRoutine) return;
    _waitRoutine = StartCoroutine(EnableLater());
}

engine::Routine GameplayView::EnableLater() {
    co_await engine::WaitSeconds(kBackButtonDelaySeconds);
    if (engine::Button* button = backButton.Get()) button->gameObject().SetActive(true);
    // Cleared at the end, so that a later call can start a new wait.
    _waitRoutine.reset();
}

void GameplayView::OnBackClick() {
    // The flow may already be leaving without this screen (a return home
    // asked elsewhere): then the back action only closes the screen.
    if (!_isHideViewStart && !GameManager::IsCoreGameplayActive()) {
        _isHideViewStart = true;
        HideView();
        return;
    }
    StartMetaGameplay(false);
}

void GameplayView::OnMetaVisitClick() {
    StartMetaGameplay(true);
}

void GameplayView::StartMetaGameplay(bool showTaskView) {
    if (_isHideViewStart) return;
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // Set only after the GameManager check, so a press that finds no manager does not use up the
    // one departure. It is set before the transition starts, so presses during it are dropped.
    _isHideViewStart = true;
    if (SoundHandler* sound = SoundHandler::Instance()) {
        sound->PlaySound(SoundType::ButtonClick);
        sound->PlayMetaMusic();
    }
    if (StackHandler* stack = StackHandler::Instance()) stack->CloseStackItems();
    if (TutorialManager* tutorials = TutorialManager::Instance();
        tutorials != nullptr && tutorials->isTutorialActive &&
        !tutorials->IsTutorialCompleted(TutorialType::MetaVisit))
        tutorials->SetTutorialState(TutorialType::MetaVisit, TutorialState::Completed);
    game->StartMetaGameplay(showTaskView, [weak = engine::Weak<GameplayView>(this)] {
        // By the time this runs the view may be destroyed or already hidden; the checks prevent a
        // second HideView.
        if (GameplayView* view = weak.Get(); view != nullptr && view->IsActive()) view->HideView();
    });
}

void GameplayView::OnShopButtonClicked() {
    if (GameplayUIManager* views = GameplayUIManager::Instance()) views->ShowView<ShopView>();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

float GameplayView::CalculatePositionY(float height) {
    // The height hardly matters: 1920 gives about -1569.9 and 2400 about -1572.3.
    return -0.005172414f * height - 1559.931f;
}

void GameplayView::PlaceBackground() {
    engine::RectTransform* background = _backgroundRect.Get();
    if (background == nullptr) return;
    const engine::Vector2 position = background->anchoredPosition();
    background->SetAnchoredPosition(
        {position.x, CalculatePositionY(static_cast<float>(engine::Screen::height()))});
}

GameplayView& GameplayView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = engine::GameObject::Create("GameplayView", &canvas);
    // Switched off before anything is added, so the half-built screen is not shown.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetStretch();
    GameplayView& view = root.AddComponent<GameplayView>();
    view.graphicRaycaster = canvas.GetComponent<engine::GraphicRaycaster>();

    // A tall backdrop hung from the top edge: the placement formula puts its
    // centre about 1560 units down, so it reaches past the bottom of any
    // portrait screen. It sits behind the board and takes no taps.
    engine::GameObject& background = engine::GameObject::Create("Background", &root);
    engine::RectTransform& backgroundRect = background.AddComponent<engine::RectTransform>();
    backgroundRect.SetPointAnchors({0.5f, 1.0f}, {600.0f, 3130.0f});
    engine::Image& backgroundImage = background.AddComponent<engine::Image>();
    backgroundImage.color =
        engine::Color(0.55f, 0.78f, 0.62f, 0.0f);  // the camera's clear colour shows through
    backgroundImage.raycastTarget = false;
    view._backgroundRect = &backgroundRect;

    engine::Weak<GameplayView> weak(&view);
    engine::Button& back =
        PopupBuilder::LabelledButton(root, "BackButton", "Home", {0.0f, 0.0f}, {92.0f, 68.0f},
                                     engine::Color(0.80f, 0.42f, 0.12f, 1.0f), [weak] {
                                         GameplayView* target = weak.Get();
                                         if (target != nullptr && !target->backLocked_)
                                             target->OnMetaVisitClick();
                                     });
    engine::RectTransform* backRect = back.gameObject().GetComponent<engine::RectTransform>();
    // Anchors with zero offsets replace the position and size passed above: the button covers 1.5%
    // to 17.5% of the width and 85% to 93.5% of the height.
    backRect->SetAnchors({0.015f, 0.85f}, {0.175f, 0.935f});
    backRect->SetOffsetMin({0.0f, 0.0f});
    backRect->SetOffsetMax({0.0f, 0.0f});
    engine::GameObject& glow = engine::GameObject::Create("Glow", &back.gameObject());
    // First among the siblings, so the button's label is drawn over it.
    glow.SetAsFirstSibling();
    // Reaches 6 units past the button on each side.
    glow.AddComponent<engine::RectTransform>().SetStretch({-6.0f, -6.0f}, {6.0f, 6.0f});
    engine::Image& glowImage = glow.AddComponent<engine::Image>();
    glowImage.color = engine::Color(1.0f, 0.95f, 0.55f, 0.8f);
    glowImage.raycastTarget = false;
    UISkin::Halo(glowImage);  // a rim: the glow lies over the button, its label must show
    glow.SetActive(false);
    view._effect = &glow;
    ButtonPulse& pulse = back.gameObject().AddComponent<ButtonPulse>();
    // Off until OnCoinValueChange finds enough coins.
    pulse.SetEnabled(false);
    view._backButtonAnimator = &pulse;
    view.backButton = &back;
    back.gameObject().SetActive(false);  // on once the board is ready
    return view;
}

}  // namespace game
