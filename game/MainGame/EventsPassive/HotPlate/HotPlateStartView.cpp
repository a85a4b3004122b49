/*
 * Runs the entry panel of Hot Plate: the grand prize, the countdown to the next free game, and a
 * play button that is free or costs tickets or gems. SetView chooses the button from the manager's
 * free-game state and the wallet. ShowView calls it first and, when no free game is ready, starts
 * TimerRoutine, which calls it again once the wait is over. Each play handler checks its own
 * condition afresh, takes the price if there is one, hides the view and then has the manager start
 * the game. The top bar is raised on show and returned on hide.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateStartView.h"

#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateOverlayView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

void Show(const engine::Weak<engine::GameObject>& object, bool on) {
    if (engine::GameObject* target = object.Get()) target->SetActive(on);
}

void Write(const engine::Weak<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

// A missing wallet reads as 0, so any price above 0 then counts as out of reach.
int Wallet(const char* id) {
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr ? wallet->GetRewardValue(id) : 0;
}

void Click() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace

// The total values choose the branch and the component values are printed, so at most the two
// largest units appear: 1 day 5 hours 20 minutes gives "1d 5h", 3 hours 7 minutes gives "3h 7m",
// 45 seconds gives "45s". A negative span falls through to the last line and shows "0s".
std::string HotPlateStartView::RemainingText(engine::TimeSpan left) {
    if (left.TotalDays() >= 1.0)
        return std::to_string(left.Days()) + "d " + std::to_string(left.Hours()) + "h";
    if (left.TotalHours() >= 1.0)
        return std::to_string(left.Hours()) + "h " + std::to_string(left.Minutes()) + "m";
    if (left.TotalMinutes() >= 1.0)
        return std::to_string(left.Minutes()) + "m " + std::to_string(left.Seconds()) + "s";
    return std::to_string(std::max(left.Seconds(), 0)) + "s";
}

void HotPlateStartView::ShowView() {
    SetView();
    BaseView::ShowView();
    // Ends a countdown left from an earlier show; a second ShowView without a HideView would
    // otherwise leave two of them running.
    timer_.Stop();
    HotPlateManager* game = HotPlateManager::Instance();
    if (game != nullptr && game->IsFreeHotPlateAvailable()) {
        Show(timerContainer, false);
    } else {
        timer_ = StartCoroutine(TimerRoutine());
    }
    ShowGemTopBar();
}

void HotPlateStartView::HideView(std::function<void()> onHidden) {
    // Stopped before the view closes, so the countdown cannot call SetView on a view that is being
    // hidden.
    timer_.Stop();
    BaseView::HideView(std::move(onHidden));
    HideGemTopBar();
}

void HotPlateStartView::SetView() {
    HotPlateManager* game = HotPlateManager::Instance();
    if (game == nullptr) return;
    // Without a current reward table the prize item keeps whatever it showed before.
    if (RewardItemView* prize = _rewardItemView.Get())
        if (const HotPlateRewardSetDataSO* table = game->CurrentRewardTable())
            prize->SetReward(table->finalRoundReward, true);
    const bool free = game->IsFreeHotPlateAvailable();
    const bool tickets = Wallet(CurrencyConstants::EventToken::HotPlate) >= game->GetTicketPrice();
    // Exactly one of the three buttons is on: a free game comes before tickets, and tickets before
    // gems. With no free game and 1 ticket against a price of 2, the gem button shows. It also
    // shows when the gems do not suffice, and its handler then opens the shop.
    Show(freeButtonGo, free);
    Show(ticketButtonGo, !free && tickets);
    Show(gemButtonGo, !free && !tickets);
    Write(ticketPriceText, std::to_string(game->GetTicketPrice()));
    Write(gemPriceText, std::to_string(game->GetGemPrice()));
}

// Reads the clock and the saved free moment anew each second and does not count down a stored
// number, so a change to either shows at the next tick. Reaching the moment exactly ends the wait:
// the timer is hidden and SetView picks the button again.
engine::Routine HotPlateStartView::TimerRoutine() {
    Show(timerContainer, true);
    while (true) {
        HotPlateManager* game = HotPlateManager::Instance();
        if (game == nullptr) co_return;
        const engine::DateTime now = CustomTime::Now();
        if (now < game->NextFreeHotPlateAvailableTime()) {
            Write(timerText, RemainingText(game->NextFreeHotPlateAvailableTime() - now));
            // This wait hands control back to the engine; without it the loop would spin until the
            // free moment came.
            co_await engine::WaitSeconds(1.0);
            continue;
        }
        Show(timerContainer, false);
        SetView();
        co_return;
    }
}

void HotPlateStartView::OnPlayButtonClick() {
    HotPlateManager* game = HotPlateManager::Instance();
    // Tested again at the tap, since the button shows the state from the last SetView.
    if (game == nullptr || !game->IsFreeHotPlateAvailable()) return;
    Click();
    // Hidden before the start because HideView also resets the shared top bar; the other way
    // round, it would overwrite anything the new game had set there. The two paid handlers keep
    // the same order.
    HideView();
    game->StartNewFreeHotPlateGame();
}

void HotPlateStartView::OnTicketPlayButtonClick() {
    HotPlateManager* game = HotPlateManager::Instance();
    DataManager* wallet = DataManager::Instance();
    if (game == nullptr || wallet == nullptr) return;
    const int price = game->GetTicketPrice();
    // A shortfall just ends the tap, with no shop as for gems, because SetView shows this button
    // only when the tickets cover the price.
    if (wallet->GetRewardValue(CurrencyConstants::EventToken::HotPlate) < price) return;
    Click();
    // Paid in the frame the game starts.
    wallet->SubtractRewardValue(CurrencyConstants::EventToken::HotPlate, price, false);
    HideView();
    game->StartNewHotPlateUsingTicket();
}

void HotPlateStartView::OnGemPlayButtonClick() {
    HotPlateManager* game = HotPlateManager::Instance();
    DataManager* wallet = DataManager::Instance();
    if (game == nullptr || wallet == nullptr) return;
    Click();
    const int price = game->GetGemPrice();
    if (wallet->GetRewardValue(CurrencyConstants::GEM) < price) {
        // The start view stays open under the shop, so the player can buy gems, come back and tap
        // again.
        HotPlateOverlayView::OpenGemShop();
        return;
    }
    bool paid = false;
    // The callback writes to a local variable by reference, so it has to run before
    // SubtractRewardValue returns. If the payment ever answers later, the start of the game must
    // move into the callback and this capture must go.
    wallet->SubtractRewardValue(CurrencyConstants::GEM, price, true, [&paid](bool ok) { paid = ok; });
    // paid starts as false, so a refused payment and one that gave no answer both leave the view
    // open and start no game.
    if (!paid) return;
    HideView();
    game->StartNewHotPlateUsingGem();
}

void HotPlateStartView::OnCloseButtonClick() {
    Click();
    // The plate view lies under this panel, so closing only the panel would leave the player on
    // plates with no game started.
    if (HotPlateView* plates = HotPlateManager::View()) plates->HideView();
    HideView();
}

void HotPlateStartView::ShowGemTopBar() {
    HotPlateOverlayView::RaiseTopBar(*this);
    // Comes after RaiseTopBar, which leaves these five buttons as they are; only the last two are
    // wanted here.
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>())
        bar->SetTopBarButtons(false, false, false, true, true);
}

void HotPlateStartView::HideGemTopBar() {
    HotPlateOverlayView::ReturnTopBar();
}

HotPlateStartView& HotPlateStartView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HotPlateStartView", canvas);
    HotPlateStartView& view = root.AddComponent<HotPlateStartView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<HotPlateStartView> weak(&view);
    // Wraps a member function as a button callback that holds the view weakly, so a tap arriving
    // after the view is destroyed does nothing.
    auto call = [weak](void (HotPlateStartView::*action)()) {
        return [weak, action] {
            if (HotPlateStartView* target = weak.Get()) (target->*action)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 470.0f});
    PopupBuilder::Label(panel, "Title", "Hot Plate", {0.0f, 190.0f}, {320.0f, 52.0f}, 38.0f).bold = true;
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {180.0f, 190.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&HotPlateStartView::OnCloseButtonClick));
    PopupBuilder::Label(panel, "Info",
                        "Lift a cover, win what lies under it.\nMeet the fish and the game is over!",
                        {0.0f, 120.0f}, {400.0f, 64.0f}, 20.0f);
    PopupBuilder::Label(panel, "PrizeCaption", "Grand prize", {0.0f, 62.0f}, {300.0f, 30.0f}, 22.0f);
    RewardItemView& prizeView = RewardItemView::Template(panel, "GrandPrize", {90.0f, 90.0f}, 64.0f, 22.0f);
    view._rewardItemView = &prizeView;

    engine::RectTransform& timer = PopupBuilder::Area(panel, "Timer", {0.0f, -80.0f}, {400.0f, 60.0f});
    PopupBuilder::Label(timer.gameObject(), "Caption", "Next free game in", {0.0f, 14.0f}, {380.0f, 28.0f},
                        20.0f);
    view.timerText =
        &PopupBuilder::Label(timer.gameObject(), "Time", "", {0.0f, -14.0f}, {380.0f, 30.0f}, 24.0f);
    // The container holds both the caption and the time, so one SetActive shows or hides the whole
    // countdown.
    view.timerContainer = &timer.gameObject();

    // All the play buttons share this place and size, which works only because SetView never shows
    // two at once.
    const engine::Vector2 at{0.0f, -170.0f};
    const engine::Vector2 size{240.0f, 72.0f};
    view.freeButtonGo =
        &PopupBuilder::LabelledButton(panel, "FreeButton", "Play Free", at, size, PopupBuilder::kButtonColour,
                                      call(&HotPlateStartView::OnPlayButtonClick))
             .gameObject();
    // Builds a paid button and stores its price text in the view field passed as price, where
    // SetView later writes the number. The button starts hidden; ShowView calls SetView before the
    // panel appears, and that decides which button is seen.
    auto priced = [&](const std::string& name, const std::string& sprite, void (HotPlateStartView::*action)(),
                      engine::Weak<engine::Text>& price) {
        engine::Button& button = PopupBuilder::LabelledButton(panel, name, "", at, size,
                                                              PopupBuilder::kButtonColour, call(action));
        engine::GameObject& holder = button.gameObject();
        price = &HotPlateOverlayView::PriceTag(holder, "Play", sprite);
        holder.SetActive(false);
        return &holder;
    };
    view.ticketButtonGo = priced("TicketButton", "Items/L1_HotPlateBooster",
                                 &HotPlateStartView::OnTicketPlayButtonClick, view.ticketPriceText);
    view.gemButtonGo =
        priced("GemButton", "Gem", &HotPlateStartView::OnGemPlayButtonClick, view.gemPriceText);
    return view;
}

}  // namespace game
