/*
 * Runs one item card from display to purchase. Bind wires the card's children and its button, and
 * SetSlot fills it and lets UpdateButtonState choose the look from the claim and the token
 * balance. A tap goes through OnButtonClick to TryUnlockingItem, whose wallet callback either
 * shows a toast or records the unlock and starts the token flight. OnTokensLanded then turns the
 * card to its claimed look and tells the main view. The callbacks hold the card weakly, because it
 * may be gone when they run.
 */
#include "game/MainGame/EventsPassive/Halloween/CharacterItemSlot.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {
namespace {

// An upper limit on the icons of one flight, not a fixed number.
constexpr int kFlightIcons = 5;
constexpr float kFlightSpread = 0.5f;

// Without a wallet the balance counts as 0, so a card with a price above 0 shows as unaffordable.
int Tokens() {
    DataManager* wallet = DataManager::Instance();
    return wallet != nullptr ? wallet->GetRewardValue(CurrencyConstants::EventToken::Halloween) : 0;
}

}  // namespace

void CharacterItemSlot::SetSlot(const EventCharacterItemData& data, bool isClaimed) {
    // Stored before UpdateButtonState runs, since that reads the price from itemData.
    itemData = data;
    if (engine::Image* picture = icon.Get()) picture->SetSprite(engine::SpriteLibrary::Get(data.icon));
    if (engine::Text* price = cost.Get()) price->SetText(std::to_string(data.cost));
    UpdateButtonState(isClaimed);
}

void CharacterItemSlot::UpdateButtonState(bool isClaimed) {
    // A balance equal to the price is enough: 30 tokens buy an item that costs 30, 29 do not.
    const bool affordable = Tokens() >= itemData.cost;
    if (engine::Button* press = button.Get()) {
        press->interactable = !isClaimed && affordable;
        press->gameObject().SetActive(!isClaimed);
    }
    // A claimed card starts no animation here; the claimed one is played by OnTokensLanded, so
    // refreshing an already claimed card does not replay it.
    if (!isClaimed)
        if (engine::Animator* card = animator.Get()) card->Play(DEFAULT_ANIMATION);
    if (engine::GameObject* tick = rightObject.Get()) tick->SetActive(isClaimed);
    if (engine::Image* picture = icon.Get()) {
        engine::Color colour = picture->color;
        // The unclaimed case writes full opacity back, so a card reused for another item does not
        // stay faded.
        colour.a = isClaimed ? kClaimedAlpha : 1.0f;
        picture->color = colour;
    }
    // These colours follow the balance alone, even on a claimed card, where the button is hidden
    // anyway.
    if (engine::Text* price = cost.Get()) price->color = affordable ? greenMaterial : greyMaterial;
    if (engine::Image* face = buttonImage.Get())
        face->color = affordable ? greenButtonSprite : grayButtonSprite;
}

void CharacterItemSlot::SetActive(bool state) {
    // Switches the object only on a real change, so repeated calls with the same state do nothing.
    if (gameObject().activeSelf() != state) gameObject().SetActive(state);
}

void CharacterItemSlot::SetInteraction(bool interact) {
    if (engine::Button* press = button.Get()) press->interactable = interact;
}

void CharacterItemSlot::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    TryUnlockingItem();
    // The button stays off after the tap until UpdateButtonState or SetInteraction sets it again.
    SetInteraction(false);
}

void CharacterItemSlot::TryUnlockingItem() {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    // The id and price are copied for the callback, so the unlock can be recorded under the right
    // item even if the card no longer exists by then.
    const std::string itemId = itemData.Id();
    const int price = itemData.cost;
    engine::Weak<CharacterItemSlot> weak(this);
    wallet->SubtractRewardValue(
        CurrencyConstants::EventToken::Halloween, price, false, [weak, itemId, price](bool paid) {
            CharacterItemSlot* slot = weak.Get();
            if (!paid) {
                ToastMessageHandler* toasts = ToastMessageHandler::Instance();
                if (toasts != nullptr && slot != nullptr)
                    toasts->PlayImageToastMessageAnimation(slot->transform().position(), nullptr,
                                                           kNotEnoughText);
                return;
            }
            // The unlock is recorded in the frame of the payment, before any flight.
            if (HalloweenManager* event = HalloweenManager::Instance()) event->OnItemUnlock(itemId);
            // Turns off interaction for the view's slots, not just this one, before the tokens
            // fly.
            if (HalloweenView* view = HalloweenManager::MainView()) view->SetSlotInteraction(false);
            FxItemFactory* flights = FxItemFactory::Instance();
            engine::Button* target = slot != nullptr ? slot->button.Get() : nullptr;
            // With no flight to wait for, the landing step runs at once, so the card and the view
            // still reach the unlocked state.
            if (flights == nullptr || target == nullptr) {
                if (slot != nullptr) slot->OnTokensLanded();
                return;
            }
            // One icon per token up to the limit: a price of 3 sends 3 icons, a price of 20 sends
            // 5. The card changes its look only when the flight reports its end.
            flights->PlayEventCurrencyDeductAnimation(CurrencyConstants::EventToken::Halloween,
                                                      engine::Weak<engine::GameObject>(&target->gameObject()),
                                                      std::min(price, kFlightIcons), true, kFlightSpread,
                                                      [weak] {
                                                          if (CharacterItemSlot* landed = weak.Get())
                                                              landed->OnTokensLanded();
                                                      });
        });
}

CharacterItemSlot& CharacterItemSlot::Bind(engine::GameObject& card) {
    CharacterItemSlot* slot = card.GetComponent<CharacterItemSlot>();
    // The component is added only when absent, so a card that already carries one can be bound
    // again without gaining a second.
    if (slot == nullptr) slot = &card.AddComponent<CharacterItemSlot>();
    engine::GameObject* picture = card.Find("Icon");
    engine::GameObject* press = card.Find("Button");
    engine::GameObject* price = press != nullptr ? press->Find("Cost") : nullptr;
    slot->icon = picture != nullptr ? picture->GetComponent<engine::Image>() : nullptr;
    slot->button = press != nullptr ? press->GetComponent<engine::Button>() : nullptr;
    slot->buttonImage = press != nullptr ? press->GetComponent<engine::Image>() : nullptr;
    slot->cost = price != nullptr ? price->GetComponent<engine::Text>() : nullptr;
    slot->rightObject = card.Find("Tick");
    slot->animator = card.GetComponent<engine::Animator>();
    if (engine::Button* clickable = slot->button.Get()) {
        // Cleared first, so binding the same card twice does not leave two listeners and make one
        // tap try to pay twice.
        clickable->onClick.Clear();
        clickable->onClick.AddListener(slot, [weak = engine::Weak<CharacterItemSlot>(slot)] {
            if (CharacterItemSlot* target = weak.Get()) target->OnButtonClick();
        });
    }
    return *slot;
}

void CharacterItemSlot::OnTokensLanded() {
    if (engine::GameObject* tick = rightObject.Get()) tick->SetActive(true);
    if (engine::Button* press = button.Get()) press->gameObject().SetActive(false);
    if (engine::Animator* card = animator.Get()) card->Play(CLAIMED_ANIMATION);
    // The view is told last, once the card already shows its claimed look.
    if (HalloweenView* view = HalloweenManager::MainView()) view->UnlockItem(itemData.Id());
}

}  // namespace game
