/*
 * Runs the level-up popup from queueing to the reward flights. SetView stores the rewards and the
 * level and queues the popup, OnOpenResponseReceived fills and shows it when its turn comes, and
 * Collect hides it, which sets off the callbacks registered by SetView. The stored rewards serve
 * both the slots and the flights. One object is used again for later openings, so the button and
 * the slots are set up anew each time.
 */
#include "game/MainGame/Progression/XpLevelCompleteView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void XpLevelCompleteView::SetView(std::vector<RewardData> rewards, std::function<void()> onHidden) {
    _rewards = std::move(rewards);
    hasRewards_ = true;
    // Read now, not when the popup opens: the level is raised right after
    // this call, and a popup waiting in the queue would show one level too many.
    levelReached_ = DataManager::ExperienceLevel() + 1;
    if (onHidden) RegisterOnHideComplete(std::move(onHidden));
    RegisterOnHideComplete([weak = engine::Weak<XpLevelCompleteView>(this)] {
        if (XpLevelCompleteView* view = weak.Get()) view->PlayRewardFlights();
    });
    ShowViewInQueue();
}

void XpLevelCompleteView::OnOpenResponseReceived() {
    engine::Button* collect = _collectButton.Get();
    if (collect != nullptr) {
        // Collect switched the button off at the last closing; without this the next opening could
        // not be closed by it.
        collect->interactable = true;
        // Subscribed once and kept across openings, since a second subscription would run the
        // click twice per tap.
        if (!collectClick_.Active())
            collectClick_ = collect->onClick.Add([weak = engine::Weak<XpLevelCompleteView>(this)] {
                if (XpLevelCompleteView* view = weak.Get()) view->OnCollectButtonClick();
            });
    }
    FillSlots();
    if (engine::Text* level = levelText.Get()) level->SetText(std::to_string(levelReached_));
    ShowView();
}

void XpLevelCompleteView::FillSlots() {
    // An empty list gets past this test and switches the slots off; a popup never given a list
    // stops here with its slots untouched.
    if (!hasRewards_) {
        engine::Log::Error("Rewards are null");
        return;
    }
    // The loop follows the slots, not the rewards: two rewards fill slots 0 and 1 and switch 2 and
    // 3 off. Rewards beyond the last slot are not shown here, though PlayRewardFlights still goes
    // through them.
    for (size_t i = 0; i < xpRewardSlots.size(); ++i) {
        XPRewardSlot* slot = xpRewardSlots[i].Get();
        if (slot == nullptr) continue;
        if (i < _rewards.size())
            slot->SetReward(_rewards[i]);
        else
            slot->SetActive(false);
    }
}

void XpLevelCompleteView::OnCollectButtonClick() {
    engine::Button* collect = _collectButton.Get();
    if (collect != nullptr) {
        if (!collect->interactable) return;  // a second tap while closing
        // Stays off until the next opening, so the hide and the steps after it run once per
        // opening.
        collect->interactable = false;
    }
    HideView();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (TopBar* bar = GameplayUIManager::GetView<TopBar>())
        if (XpBar* xp = bar->xpBar.Get()) xp->OnXpLevelUpdate();
}

void XpLevelCompleteView::PlayRewardFlights() {
    FxItemFactory* flights = FxItemFactory::Instance();
    if (flights == nullptr) return;
    XpLevelProgressView* progress = GameplayUIManager::GetView<XpLevelProgressView>();
    // Flights start at the experience view when the registry has it, and at the popup's own
    // position otherwise.
    engine::Vector3 start = progress != nullptr ? progress->transform().position() : transform().position();
    for (const RewardData& reward : _rewards)
        flights->PlayRewardCollectionEffect(reward, start, {});
}

XpLevelCompleteView& XpLevelCompleteView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("XpLevelCompleteView", canvas);
    XpLevelCompleteView& view = root.AddComponent<XpLevelCompleteView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 440.0f});
    PopupBuilder::Label(panel, "Title", "Level up!", {0.0f, 170.0f}, {400.0f, 60.0f}, 40.0f).bold = true;
    view.levelText = &PopupBuilder::Label(panel, "Level", "", {0.0f, 100.0f}, {400.0f, 70.0f}, 56.0f);
    engine::GameObject& slots = engine::GameObject::Create("Slots", &panel);
    engine::RectTransform& slotsRect = slots.AddComponent<engine::RectTransform>();
    slotsRect.SetPointAnchors({0.5f, 0.5f}, {420.0f, 120.0f});
    slotsRect.SetAnchoredPosition({0.0f, -20.0f});
    for (int i = 0; i < kSlotCount; ++i) {
        engine::GameObject& slotObject = engine::GameObject::Create("Slot" + std::to_string(i), &slots);
        engine::RectTransform& rect = slotObject.AddComponent<engine::RectTransform>();
        rect.SetPointAnchors({0.5f, 0.5f}, {96.0f, 116.0f});
        // Gives -157.5, -52.5, 52.5 and 157.5, a row centred on zero with 9 units between the 96
        // wide slots. The start is 1.5 steps of 105, so another kSlotCount needs another start.
        rect.SetAnchoredPosition({-157.5f + 105.0f * static_cast<float>(i), 0.0f});
        slotObject.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.45f);
        XPRewardSlot& slot = slotObject.AddComponent<XPRewardSlot>();
        engine::GameObject& picture = engine::GameObject::Create("Image", &slotObject);
        engine::RectTransform& pictureRect = picture.AddComponent<engine::RectTransform>();
        pictureRect.SetPointAnchors({0.5f, 0.5f}, {72.0f, 72.0f});
        pictureRect.SetAnchoredPosition({0.0f, 14.0f});
        engine::Image& image = picture.AddComponent<engine::Image>();
        image.raycastTarget = false;
        slot.rewardImage = &image;
        slot.rewardText =
            &PopupBuilder::Label(slotObject, "Count", "", {0.0f, -40.0f}, {96.0f, 32.0f}, 24.0f);
        view.xpRewardSlots.emplace_back(&slot);
    }
    // No click action is given here: OnOpenResponseReceived subscribes it at the first opening.
    view._collectButton = &PopupBuilder::LabelledButton(panel, "Collect", "Collect", {0.0f, -160.0f},
                                                        {220.0f, 80.0f}, PopupBuilder::kButtonColour, {});
    return view;
}

}  // namespace game
