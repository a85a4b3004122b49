/*
 * Fills a popup with a day's rewards and, on the tap, hides the cells one after another while an
 * effect plays for each reward. ShowPopup merges the list into _rewardDataList, fills the cells
 * from it and clears collecting_; OnTapToClaimClick sets that flag and starts Collect, a coroutine
 * that runs the registered action and hides the popup at its end. Nothing here adds the rewards to
 * a wallet. Template builds the object tree and wires the weak references the other methods go
 * through, so they do nothing for a part that is gone.
 */
#include "game/MainGame/Features/DailyReward/DailyRewardCollectionView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DailyRewardCollectionView::ShowPopup(const std::string& title, const std::vector<RewardData>& rewards) {
    if (engine::Text* text = _titleText.Get()) text->SetText(title);
    // Merged before the cells are filled, so that a cell and its later flight both stand for the
    // summed quantity of one id.
    _rewardDataList = RewardData::MergeSameRewards(rewards);
    for (std::size_t k = 0; k < _rewardViews.size(); ++k) {
        RewardItemView* view = _rewardViews[k].Get();
        if (view == nullptr) continue;
        // Three merged rewards fill cells 0 to 2 and hide 3 to 7; rewards beyond the last cell
        // stay in the list without a cell.
        if (k < _rewardDataList.size()) {
            view->SetReward(_rewardDataList[k], true);
        } else {
            view->HideView();
        }
    }
    // The previous tap switched the grid off, and without this the cells would not be laid out
    // again.
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) grid->SetEnabled(true);
    collecting_ = false;
    ShowView();
}

void DailyRewardCollectionView::ShowPopup(const std::string& title,
                                          const std::vector<RewardPlayerData>& rewards) {
    ShowPopup(title, RewardData::ParseRewardDataList(rewards));
}

void DailyRewardCollectionView::OnTapToClaimClick() {
    // The flag stays set until Collect ends, so a second tap during the flights cannot start a
    // second run.
    if (collecting_ || !IsActive()) return;
    collecting_ = true;
    // The grid lets go of the cells so each can leave from where it stands.
    if (engine::GridLayoutGroup* grid = gridLayout.Get()) grid->SetEnabled(false);
    StartCoroutine(Collect());
}

engine::Routine DailyRewardCollectionView::Collect() {
    // The loop suspends between rewards, so it walks its own copy, which a change to the member
    // cannot disturb.
    const std::vector<RewardData> rewards = _rewardDataList;
    for (std::size_t k = 0; k < rewards.size(); ++k) {
        // A reward without a living cell flies from the popup's own position instead.
        engine::Vector3 start = transform().position();
        if (k < _rewardViews.size())
            if (RewardItemView* view = _rewardViews[k].Get()) {
                start = view->transform().position();
                view->HideView();
            }
        if (FxItemFactory* flights = FxItemFactory::Instance())
            flights->PlayRewardCollectionEffect(rewards[k], start, {});
        // The wait also follows the last reward: three rewards start at 0, 0.5 and 1 second, and
        // the action runs at 1.5.
        co_await engine::WaitSeconds(kRewardGapSeconds);
    }
    // Moved out and cleared before the call, so it runs once and an action that registers a new
    // one does not have it wiped. The reward list is cleared only afterwards, so the action can
    // still read it.
    std::function<void()> action = std::move(_tapToClaimAction);
    _tapToClaimAction = nullptr;
    if (action) action();
    _rewardDataList.clear();
    collecting_ = false;
    HideView();
}

DailyRewardCollectionView& DailyRewardCollectionView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("DailyRewardCollectionView", canvas);
    DailyRewardCollectionView& view = root.AddComponent<DailyRewardCollectionView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 420.0f});
    engine::Text& title = PopupBuilder::Label(panel, "Title", "", {0.0f, 160.0f}, {400.0f, 56.0f}, 34.0f);
    title.bold = true;
    view._titleText = &title;
    engine::RectTransform& gridRect = PopupBuilder::Area(panel, "Rewards", {0.0f, 20.0f}, {400.0f, 200.0f});
    engine::GridLayoutGroup& grid = gridRect.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({90.0f, 100.0f});
    grid.SetSpacing({10.0f, 10.0f});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns take 4 * 90 + 3 * 10 = 390 of the 400 width, and the eight cells below make two
    // rows.
    grid.SetConstraintCount(4);
    grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    view.gridLayout = &grid;
    for (int i = 0; i < 8; ++i) {
        engine::RectTransform& cell = PopupBuilder::Area(
            gridRect.gameObject(), "Reward" + std::to_string(i + 1), {0.0f, 0.0f}, {90.0f, 100.0f});
        RewardItemView& reward = cell.gameObject().AddComponent<RewardItemView>();
        engine::Image& icon = PopupBuilder::Area(cell.gameObject(), "Icon", {0.0f, 12.0f}, {60.0f, 60.0f})
                                  .gameObject()
                                  .AddComponent<engine::Image>();
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        reward._rewardImage = &icon;
        reward._rewardText =
            &PopupBuilder::Label(cell.gameObject(), "Count", "", {0.0f, -34.0f}, {90.0f, 28.0f}, 20.0f);
        cell.gameObject().SetActive(false);
        view._rewardViews.emplace_back(&reward);
    }
    // The button's callback holds a weak reference, so a click after the view is destroyed does
    // nothing.
    engine::Weak<DailyRewardCollectionView> weak(&view);
    PopupBuilder::LabelledButton(panel, "TapToClaimButton", "Claim", {0.0f, -150.0f}, {220.0f, 70.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (DailyRewardCollectionView* target = weak.Get())
                                         target->OnTapToClaimClick();
                                 });
    return view;
}

}  // namespace game
