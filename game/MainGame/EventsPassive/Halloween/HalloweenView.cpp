/*
 * Runs the main view from queueing to closing and plays a character's completion. ShowView lays
 * out the cards and the figure and joins the queue; OnOpenResponseReceived puts the view on
 * screen, and HideView undoes what opening set up. UnlockItem starts an item's effect on the
 * figure, and its end leads either to a refresh of the cards or to the reveal, the reward box and
 * a new layout for the next character. selectedCharacter is the figure on show, which may lag
 * behind the manager's current character until OnCharacterSelection runs again. Callbacks hold
 * weak references, since the view or figure can go while an animation plays.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// The layout is done before the view is queued, so it is ready whenever its turn comes. The clock
// starts here too, and time spent waiting in the queue counts.
void HalloweenView::ShowView(engine::DateTime endTime, std::function<void()> onTimeOver) {
    OnCharacterSelection();
    if (RemainingTimerClock* clock = remainingTimerClock.Get())
        clock->StartTimer(endTime,
                          [weak = engine::Weak<HalloweenView>(this), onTimeOver = std::move(onTimeOver)] {
                              // onTimeOver runs before the hide. A view that is not active at that
                              // moment, such as one still queued, is not hidden.
                              if (onTimeOver) onTimeOver();
                              if (HalloweenView* view = weak.Get())
                                  if (view->IsActive()) view->HideView();
                          });
    ShowViewInQueue();
}

void HalloweenView::OnOpenResponseReceived() {
    // The base class must be named: the two-argument ShowView of this class hides the inherited
    // one.
    BaseView::ShowView();
    if (EventCurrencyBar* bar = tokenBar.Get()) bar->Init();
    TopBar::ShowGameplayTopBar(false);
    UpdateSlotsState();
}

void HalloweenView::HideView(std::function<void()> onHidden) {
    if (EventCharacter* figure = selectedCharacter.Get()) figure->PlayOutAnimation({});
    // Pairs with the Init in OnOpenResponseReceived, so the token bar is registered only while the
    // view is open.
    if (EventCurrencyBar* bar = tokenBar.Get()) bar->DeregisterEvent();
    if (RewardInfoPanel* panel = rewardInfoPanel.Get()) panel->gameObject().SetActive(false);
    // The top bar returns and onHidden runs only once the base class reports the hide as complete.
    // The callback uses nothing of the view itself.
    BaseView::HideView([onHidden = std::move(onHidden)] {
        TopBar::ShowGameplayTopBar(true);
        if (onHidden) onHidden();
    });
}

void HalloweenView::OnCloseButtonClicked() {
    // Holds back the button alone; the countdown's end calls HideView directly.
    if (isAnimating || !IsActive()) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HideView();
}

void HalloweenView::OnInformationButtonClick() {
    EventInfoPopup* info = informationView.Get();
    if (info == nullptr) return;
    info->ShowView();
    // The information popup brings the top bar back as it closes; over this view it stays away.
    info->RegisterOnHideComplete([weak = engine::Weak<HalloweenView>(this)] {
        if (HalloweenView* view = weak.Get())
            if (view->IsActive()) TopBar::ShowGameplayTopBar(false);
    });
}

// Lays out the manager's current character from scratch. With no current character everything
// stays as it was, including the figure on show.
void HalloweenView::OnCharacterSelection() {
    HalloweenManager* event = HalloweenManager::Instance();
    const EventCharacterData* character = event != nullptr ? event->GetCurrentCharacterData() : nullptr;
    if (character == nullptr) return;
    const std::vector<EventCharacterItemData>& items = character->items;
    CharacterItemSlot* first = characterItemSlots.empty() ? nullptr : characterItemSlots.front().Get();
    // Cards are only ever added: a character with seven items brings five cards up to seven, and
    // they stay for later characters. first points to the card itself, not into the vector, so
    // growing the vector does not upset it.
    while (first != nullptr && characterItemSlots.size() < items.size()) {
        engine::GameObject& copy = engine::Instantiate(first->gameObject(), first->gameObject().parent());
        copy.SetName("Slot" + std::to_string(characterItemSlots.size()));
        characterItemSlots.emplace_back(&CharacterItemSlot::Bind(copy));
    }
    // Cards beyond the item count are switched off, so with three items and five cards the last
    // two disappear.
    for (std::size_t i = 0; i < characterItemSlots.size(); ++i) {
        CharacterItemSlot* slot = characterItemSlots[i].Get();
        if (slot == nullptr) continue;
        slot->SetActive(i < items.size());
        if (i < items.size()) slot->SetSlot(items[i], event->IsItemUnlocked(items[i].Id()));
    }
    selectedCharacter = nullptr;
    for (const engine::Weak<EventCharacter>& entry : eventCharacters) {
        EventCharacter* figure = entry.Get();
        if (figure == nullptr) continue;
        const bool current = figure->Id() == character->Id();
        figure->SetActive(current);
        if (!current) continue;
        figure->UpdateItemState();
        selectedCharacter = figure;
        figure->PlayInAnimation({});
    }
    // Ids still held belong to the character just replaced. The progress bar comes last because it
    // reads selectedCharacter, set in the loop above.
    unlocking_.clear();
    UpdateProgressBar();
}

// Refreshes only the buttons of cards in use; a card that is switched off has no item of this
// character. Without a manager the items count as locked.
void HalloweenView::UpdateSlotsState() {
    HalloweenManager* event = HalloweenManager::Instance();
    for (const engine::Weak<CharacterItemSlot>& entry : characterItemSlots)
        if (CharacterItemSlot* slot = entry.Get())
            if (slot->gameObject().activeSelf())
                slot->UpdateButtonState(event != nullptr && event->IsItemUnlocked(slot->Id()));
}

void HalloweenView::SetSlotInteraction(bool interact) {
    for (const engine::Weak<CharacterItemSlot>& entry : characterItemSlots)
        if (CharacterItemSlot* slot = entry.Get()) slot->SetInteraction(interact);
}

void HalloweenView::UnlockItem(const std::string& id) {
    EventCharacter* figure = selectedCharacter.Get();
    // The figure is checked first, so without one no id is stored. A second call for an id whose
    // effect still plays stops here, until OnEffectComplete erases it.
    if (figure == nullptr || !unlocking_.insert(id).second) return;
    figure->UnlockItem(id, [weak = engine::Weak<HalloweenView>(this), id] {
        if (HalloweenView* view = weak.Get()) view->OnEffectComplete(id);
    });
}

void HalloweenView::OnEffectComplete(const std::string& id) {
    unlocking_.erase(id);
    HalloweenManager* event = HalloweenManager::Instance();
    EventCharacter* figure = selectedCharacter.Get();
    if (event == nullptr || figure == nullptr) return;
    // When a character is finished the manager's current id has already moved on, so a differing
    // id means completion. The last character has no successor and its id stays, which is why it
    // needs the separate check.
    if (figure->Id() == event->GetCurrentCharacterId() && !IsLastCharacterCompleted()) {
        UpdateSlotsState();
        return;
    }
    PlayCompletion();
}

// Runs in strict sequence: the card row folds while the figure swells, then the reveal, then the
// row returns while the figure shrinks, then the reward. Each step starts the next from its
// callback and looks up its references again.
void HalloweenView::PlayCompletion() {
    EventCharacter* figure = selectedCharacter.Get();
    if (figure == nullptr) return;
    isAnimating = true;
    PlayUIOutAnimation({});
    engine::Weak<HalloweenView> weak(this);
    engine::Weak<EventCharacter> weakFigure(figure);
    figure->PlayRevealInAnimation([weak, weakFigure] {
        EventCharacter* revealed = weakFigure.Get();
        if (revealed == nullptr || weak.Get() == nullptr) return;
        revealed->StartReveal([weak, weakFigure] {
            HalloweenView* view = weak.Get();
            EventCharacter* shown = weakFigure.Get();
            if (view == nullptr || shown == nullptr) return;
            view->PlayUIInAnimation({});
            // The id is copied because the reward step needs it even if the figure is gone by
            // then.
            shown->PlayRevealOutAnimation([weak, id = shown->Id()] {
                if (HalloweenView* done = weak.Get()) done->ShowRevealReward(id);
            });
        });
    });
}

void HalloweenView::ShowRevealReward(const std::string& characterId) {
    HalloweenManager* event = HalloweenManager::Instance();
    // Looked up by the id of the finished character, as the manager's current one may already be
    // the next.
    const EventCharacterData* character = event != nullptr ? event->GetCharacterData(characterId) : nullptr;
    RevealRewardView* reveal = GameplayUIManager::TryGetView<RevealRewardView>();
    isAnimating = false;
    // With nothing to show, the reward box is skipped and the next character is laid out at once.
    if (character == nullptr || reveal == nullptr) {
        OnCharacterSelection();
        return;
    }
    // Paid already by the manager: the box only shows what came.
    reveal->SetView(character->rewards, static_cast<RevealRewardView::RewardType>(character->rewardType),
                    [weak = engine::Weak<HalloweenView>(this)] {
                        // The next character appears only after the reward view calls back.
                        if (HalloweenView* view = weak.Get()) {
                            view->OnCharacterSelection();
                            view->UpdateSlotsState();
                        }
                    });
    reveal->gameObject().SetAsLastSibling();  // over this view
    reveal->OnOpenResponseReceived();
}

void HalloweenView::UpdateProgressBar() {
    HalloweenManager* event = HalloweenManager::Instance();
    HalloweenViewProgressBar* bar = progressBar.Get();
    EventCharacter* figure = selectedCharacter.Get();
    if (event == nullptr || bar == nullptr) return;
    // Counts finished characters. In a chain of four, the third figure gives 2, and the finished
    // last one gives 4 rather than its index 3, so that its own tick shows as well.
    int running = 0;
    if (IsLastCharacterCompleted()) {
        running = static_cast<int>(eventCharacters.size());
    } else if (figure != nullptr && event->eventDataContainer != nullptr) {
        running = event->eventDataContainer->IndexOf(figure->Id());
    }
    bar->UpdateProgress(running);
}

// True only if the figure on show ends the chain, is still the manager's current character and has
// full progress.
bool HalloweenView::IsLastCharacterCompleted() const {
    HalloweenManager* event = HalloweenManager::Instance();
    EventCharacter* figure = selectedCharacter.Get();
    if (event == nullptr || figure == nullptr || !event->IsLastCharacter(figure->Id())) return false;
    int current = 0;
    int total = 0;
    event->GetCurrentProgress(current, total);
    return event->GetCurrentCharacterId() == figure->Id() && current == total;
}

void HalloweenView::PlayUIInAnimation(std::function<void()> onAnimationComplete) {
    // animator belongs to the card row, so the title, tokens and figures do not move with it.
    AnimationHandler::PlayAndCall(animator.Get(), inAnimation, std::move(onAnimationComplete));
}

void HalloweenView::PlayUIOutAnimation(std::function<void()> onAnimationComplete) {
    AnimationHandler::PlayAndCall(animator.Get(), outAnimation, std::move(onAnimationComplete));
}

}  // namespace game
