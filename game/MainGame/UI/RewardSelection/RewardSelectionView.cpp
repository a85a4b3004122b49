/*
 * Builds the pick-one reward popup from code and runs a choice from opening to confirm or close.
 * Build makes the object tree and leaves it inactive; ShowView then fills the slots for one item
 * and keeps the caller's callback. A slot press comes back through OnRewardSelect, which moves the
 * highlight and reveals the confirm button, and OnConfirmClick hands the chosen id to the
 * callback. The top bar is locked in ShowView and unlocked in OnConfirmClick and OnCloseClick, so
 * a new way out of the popup has to unlock it too.
 */
#include "game/MainGame/UI/RewardSelection/RewardSelectionView.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// Anchors are fractions of the parent, and the zero size delta and position make the rect cover
// exactly that span. {0, 0} to {1, 1} therefore fills the parent.
engine::RectTransform& AddRect(const std::string& name, engine::GameObject& parent, engine::Vector2 min,
                               engine::Vector2 max) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

/// A white caption filling its button.
engine::Text& Caption(engine::GameObject& button, const std::string& text, float size) {
    engine::Text& label =
        AddRect("Label", button, {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = engine::Color::White();
    // The caption lies over its button, so it must not take the tap meant for the button.
    label.raycastTarget = false;
    return label;
}

// Does nothing when no top bar is registered, so the popup also works without one.
void SetTopBarInteraction(bool value) {
    if (TopBar* bar = GameplayUIManager::GetView<TopBar>()) bar->SetInteraction(value);
}

}  // namespace

RewardSelectionView& RewardSelectionView::Build(engine::GameObject& canvas) {
    engine::RectTransform& root = AddRect("RewardSelectionView", canvas, {0.08f, 0.28f}, {0.92f, 0.72f});
    engine::Image& panel = root.gameObject().AddComponent<engine::Image>();
    panel.color = PopupBuilder::kPanelColour;
    UISkin::Panel(panel);
    RewardSelectionView& view = root.gameObject().AddComponent<RewardSelectionView>();
    engine::Text& title = AddRect("Title", root.gameObject(), {0.05f, 0.86f}, {0.95f, 0.98f})
                              .gameObject()
                              .AddComponent<engine::Text>();
    title.SetText(kTitle);
    title.SetFontSize(30.0f);
    title.bold = true;
    title.alignment = engine::TextAnchor::MiddleCenter;
    title.color = PopupBuilder::kInkColour;
    title.raycastTarget = false;
    UISkin::Title(title);
    // The listeners hold weak handles, so a press that arrives after the view is gone does
    // nothing.
    engine::Weak<RewardSelectionView> weak(&view);
    engine::RectTransform& close = AddRect("CloseButton", root.gameObject(), {0.86f, 0.86f}, {0.97f, 0.98f});
    engine::Image& closeImage = close.gameObject().AddComponent<engine::Image>();
    closeImage.color = PopupBuilder::kQuietButtonColour;
    UISkin::Button(closeImage);
    close.gameObject().AddComponent<engine::Button>().onClick.AddListener(&close, [weak] {
        if (RewardSelectionView* target = weak.Get()) target->OnCloseClick();
    });
    Caption(close.gameObject(), "X", 24.0f).bold = true;
    view._mysteryBoxImage = &AddRect("MysteryBox", root.gameObject(), {0.40f, 0.60f}, {0.60f, 0.84f})
                                 .gameObject()
                                 .AddComponent<engine::Image>();
    for (int i = 0; i < kSlotCount; ++i) {
        // Slots are 0.20 wide and start 0.24 apart: slot 0 spans 0.04 to 0.24, slot 1 spans 0.28
        // to 0.48 and slot 3 ends at 0.96. That leaves 0.04 between slots and at both edges; a
        // larger kSlotCount needs new numbers here.
        const float left = 0.04f + 0.24f * static_cast<float>(i);
        engine::RectTransform& slot =
            AddRect("Reward_" + std::to_string(i), root.gameObject(), {left, 0.25f}, {left + 0.20f, 0.58f});
        // Made before the picture so that it lies behind it, and hidden until the slot is
        // selected.
        engine::RectTransform& green = AddRect("GreenBG", slot.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f});
        green.gameObject().AddComponent<engine::Image>().color = engine::Color(0.55f, 0.85f, 0.45f, 1.0f);
        green.gameObject().SetActive(false);
        engine::Image& picture = AddRect("Image", slot.gameObject(), {0.1f, 0.1f}, {0.9f, 0.9f})
                                     .gameObject()
                                     .AddComponent<engine::Image>();
        engine::Button& press = slot.gameObject().AddComponent<engine::Button>();
        RewardView& reward = slot.gameObject().AddComponent<RewardView>();
        reward._greenBGGO = &green.gameObject();
        reward._rewardImage = &picture;
        reward.button = &press;
        // The "i" in the slot's corner opens the reward's item chain.
        engine::RectTransform& info = AddRect("Info", slot.gameObject(), {0.68f, 0.72f}, {1.0f, 1.0f});
        info.gameObject().AddComponent<engine::Image>().color = engine::Color(0.36f, 0.66f, 0.42f, 1.0f);
        engine::Button& infoPress = info.gameObject().AddComponent<engine::Button>();
        infoPress.onClick.AddListener(&infoPress, [weak = engine::Weak<RewardView>(&reward)] {
            if (RewardView* target = weak.Get()) target->OnInfoClick();
        });
        Caption(info.gameObject(), "i", 16.0f);
        // A slot stays hidden until RewardView::Show gives it an item.
        slot.gameObject().SetActive(false);
        view._rewardViews.emplace_back(&reward);
    }
    engine::RectTransform& confirm = AddRect("Confirm", root.gameObject(), {0.30f, 0.04f}, {0.70f, 0.20f});
    engine::Image& confirmImage = confirm.gameObject().AddComponent<engine::Image>();
    confirmImage.color = PopupBuilder::kButtonColour;
    UISkin::Button(confirmImage);
    view._confirmButton = &confirm.gameObject().AddComponent<engine::Button>();
    Caption(confirm.gameObject(), "Confirm", 26.0f).bold = true;
    confirm.gameObject().SetActive(false);
    root.gameObject().SetActive(false);
    return view;
}

// The confirm press is hooked up here, so _confirmButton has to be set by the time this runs; with
// no button nothing is subscribed.
void RewardSelectionView::Awake() {
    engine::Weak<RewardSelectionView> weak(this);
    if (engine::Button* confirm = _confirmButton.Get())
        confirmPress_ = confirm->onClick.Add([weak] {
            if (RewardSelectionView* view = weak.Get()) view->OnConfirmClick();
        });
}

void RewardSelectionView::ShowView(const std::string& itemId, const std::vector<std::string>& rewardIds,
                                   std::function<void(const std::string&)> onSelected) {
    if (engine::Image* box = _mysteryBoxImage.Get()) {
        box->SetSprite(SpriteHandler::PictureOf(itemId));
    }
    _successAction = std::move(onSelected);
    // Clears the whole row first, since an earlier showing may have used more slots. With two ids,
    // slots 0 and 1 are shown again below while 2 and 3 stay hidden.
    for (const engine::Weak<RewardView>& slot : _rewardViews) {
        if (RewardView* reward = slot.Get()) {
            reward->SetGreenBG(false);
            reward->gameObject().SetActive(false);
        }
    }
    _selectedRewardView.Reset();
    SetConfirm(false);
    engine::Weak<RewardSelectionView> weak(this);
    // Stops at the shorter of the two lists: ids beyond the last slot are dropped, and an empty
    // list opens the popup with no slot to choose, leaving the close button as the way out.
    for (std::size_t i = 0; i < rewardIds.size() && i < _rewardViews.size(); ++i) {
        RewardView* reward = _rewardViews[i].Get();
        if (reward == nullptr) continue;
        reward->Show(rewardIds[i], [weak](RewardView& chosen) {
            if (RewardSelectionView* view = weak.Get()) view->OnRewardSelect(chosen);
        });
    }
    BaseView::ShowView();
    SetTopBarInteraction(false);
}

// The old highlight goes off before the new one comes on. When the same slot is pressed twice,
// previous and slot are the same object, and this order leaves it highlighted.
void RewardSelectionView::OnRewardSelect(RewardView& slot) {
    SetConfirm(true);
    if (RewardView* previous = _selectedRewardView.Get()) previous->SetGreenBG(false);
    _selectedRewardView = &slot;
    slot.SetGreenBG(true);
}

void RewardSelectionView::OnConfirmClick() {
    RewardView* selected = _selectedRewardView.Get();
    if (selected == nullptr) return;
    // Copied rather than referenced, so the id stays valid whatever happens to the slot before the
    // callback runs.
    const std::string chosen = selected->rewardId.stringId;
    // The callback moves to a local and the member is emptied, so the popup is back in its idle
    // state before the callback runs. A callback that opens the popup again can then store a new
    // action without this method wiping it afterwards.
    std::function<void(const std::string&)> action = std::move(_successAction);
    _successAction = nullptr;
    HideView();
    SetTopBarInteraction(true);
    selected->SetGreenBG(false);
    // With the selection gone, a second confirm press returns at the null check above, so one
    // choice is reported once.
    _selectedRewardView.Reset();
    SetConfirm(false);
    if (action) action(chosen);  // last: the item it calls leaves the board
}

// Drops the callback uncalled, so the caller gets no id, then resets the same state as a confirm.
void RewardSelectionView::OnCloseClick() {
    _successAction = nullptr;
    if (RewardView* selected = _selectedRewardView.Get()) selected->SetGreenBG(false);
    _selectedRewardView.Reset();
    SetConfirm(false);
    HideView();
    SetTopBarInteraction(true);
}

// Looks at the button's own active flag, not its parents', so the popup being closed does not by
// itself make this false.
bool RewardSelectionView::ConfirmShown() const {
    engine::Button* confirm = _confirmButton.Get();
    return confirm != nullptr && confirm->gameObject().activeSelf() && confirm->interactable;
}

// Visibility and interactability change together here; ConfirmShown needs both.
void RewardSelectionView::SetConfirm(bool value) {
    if (engine::Button* confirm = _confirmButton.Get()) {
        confirm->interactable = value;
        confirm->gameObject().SetActive(value);
    }
}

}  // namespace game
