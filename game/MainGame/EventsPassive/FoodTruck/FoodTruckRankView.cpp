/*
 * Shows the place a racer finished in with its rewards, and pays them out on a tap. SetView only
 * stores the result; OnOpenResponseReceived puts it on screen. A tap runs the claim action once
 * and starts ClaimAnimation, which fades the rewards one by one, sends their flights off and
 * closes the view. _isAnimationRunning blocks further taps from the first one until the view is
 * fully hidden.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRankView.h"

#include <string>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// One badge per podium place. The cells limit how many rewards are shown and flown; what is paid
// is up to the claim action.
constexpr int kBadges = 3;
constexpr int kRewardCells = 4;

// The panel pops in from 0.6 past full size to 1.08 and settles at 1; going out it shrinks to 0.8.
// The state names are the strings given to Play, so they must change together.
constexpr const char* kController = R"({
  "clips": [
    {"name": "InAnimation", "length": 0.4, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.6], [0.25, 1.08], [0.4, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.6], [0.25, 1.08], [0.4, 1]]}]},
    {"name": "OutAnimation", "length": 0.4, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.4, 0.8]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.4, 0.8]]}]}
  ],
  "states": [{"name": "InAnimation", "clip": "InAnimation"}, {"name": "OutAnimation", "clip": "OutAnimation"}],
  "defaultState": "InAnimation"
})";

// Sets the starting alpha at once, so an item fading in isn't seen at full strength for a frame.
// Without a CanvasGroup there is nothing to fade and done runs immediately, so a caller waiting on
// it still carries on. If the group goes away midway, the tween's setter does nothing.
void Fade(RewardItemView& item, float from, float to, std::function<void()> done) {
    engine::CanvasGroup* group = item.gameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        if (done) done();
        return;
    }
    group->alpha = from;
    engine::Weak<engine::CanvasGroup> weak(group);
    engine::Tweens::Fade([weak] { return weak.Get() != nullptr ? weak.Get()->alpha : 0.0f; },
                         [weak](float alpha) {
                             if (engine::CanvasGroup* g = weak.Get()) g->alpha = alpha;
                         },
                         to, FoodTruckRankView::kFadeSeconds)
        .SetTarget(group)
        .OnComplete(std::move(done));
}

TopBar* Bar() {
    return GameplayUIManager::TryGetView<TopBar>();
}

}  // namespace

void FoodTruckRankView::SetView(int place, const std::vector<RewardData>& rewards) {
    rank = place;
    rewardDatas = rewards;
}

// Rank 2 lights the badge at index 1; a rank outside the list lights none. The rewards are copied
// into _rewardDatas because ClaimAnimation reads them over many frames, and a SetView in that time
// must not change them.
void FoodTruckRankView::OnOpenResponseReceived() {
    for (std::size_t i = 0; i < _rankList.size(); ++i)
        if (engine::GameObject* badge = _rankList[i].Get()) badge->SetActive(static_cast<int>(i) == rank - 1);
    _rewardDatas = rewardDatas;
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        RewardItemView* item = _rewardViews[i].Get();
        if (item == nullptr) continue;
        if (i >= _rewardDatas.size()) {
            item->HideView();
            continue;
        }
        item->SetReward(_rewardDatas[i], true);
        // Also brings back the alpha that an earlier claim left at 0.
        Fade(*item, 0.0f, 1.0f, {});
    }
    BaseView::ShowView();
    if (engine::Animator* in = animator.Get()) in->Play("InAnimation");
}

// The flag is set before the action runs, so a tap caused by the action itself is ignored.
void FoodTruckRankView::OnTapToClaim() {
    if (_isAnimationRunning || !IsActive()) return;
    _isAnimationRunning = true;
    // The pay comes first, with the race's end, in this frame: the flights
    // below only show it, and a game closed meanwhile has it saved.
    std::function<void()> claim = std::move(_tapToClaimAction);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing this
    // before the call means the action can't run twice and may set a new one.
    _tapToClaimAction = nullptr;
    if (claim) claim();
    StartCoroutine(ClaimAnimation());
}

// Handles are fetched again after each wait, since their objects may have gone in the meantime.
engine::Routine FoodTruckRankView::ClaimAnimation() {
    if (TopBar* bar = Bar()) bar->ShowView();
    // The layout is off while cells disappear; otherwise it could re-centre the remaining ones and
    // shift the points their flights start from.
    if (engine::GridLayoutGroup* grid = _gridLayout.Get()) grid->SetEnabled(false);
    for (std::size_t i = 0; i < _rewardDatas.size() && i < _rewardViews.size(); ++i) {
        RewardItemView* item = _rewardViews[i].Get();
        if (item == nullptr) continue;
        engine::Weak<RewardItemView> weakItem(item);
        Fade(*item, 1.0f, 0.0f, [weakItem] {
            if (RewardItemView* faded = weakItem.Get()) faded->HideView();
        });
        if (FxItemFactory* flights = FxItemFactory::Instance())
            flights->PlayRewardCollectionEffect(_rewardDatas[i], item->transform().position(), {});
        // The wait is as long as the fade, so rewards leave one after another: three take three
        // times kFadeSeconds. A missing flight factory doesn't change the pace.
        co_await engine::WaitSeconds(kFadeSeconds);
    }
    if (engine::Animator* out = animator.Get()) out->Play("OutAnimation");
    if (engine::GridLayoutGroup* grid = _gridLayout.Get()) grid->SetEnabled(true);
    // The out clip lasts 0.4 seconds, so the shrunken panel stays for about 1.1 seconds more
    // before hiding begins.
    co_await engine::WaitSeconds(1.5);
    if (TopBar* bar = Bar()) {
        bar->ResetCanvasLayer();
        bar->ShowView();
    }
    HideView();
}

// The flag is cleared only once hiding has finished, so taps during the closing can't start a
// second claim. The caller's onHidden runs after that, even if the view is gone.
void FoodTruckRankView::HideView(std::function<void()> onHidden) {
    for (const engine::Weak<engine::GameObject>& entry : _rankList)
        if (engine::GameObject* badge = entry.Get()) badge->SetActive(false);
    engine::Weak<FoodTruckRankView> weak(this);
    BaseView::HideView([weak, onHidden = std::move(onHidden)] {
        if (FoodTruckRankView* view = weak.Get()) view->_isAnimationRunning = false;
        if (onHidden) onHidden();
    });
}

FoodTruckRankView& FoodTruckRankView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("FoodTruckRankView", canvas);
    FoodTruckRankView& view = root.AddComponent<FoodTruckRankView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<FoodTruckRankView> weak(&view);
    auto claim = [weak] {
        if (FoodTruckRankView* target = weak.Get()) target->OnTapToClaim();
    };
    // The whole screen takes the tap to claim.
    engine::Button& tapArea = root.AddComponent<engine::Button>();
    // The claim button below shares this handler. Should one tap reach both, the running flag lets
    // only the first through.
    tapArea.onClick.AddListener(&view, claim);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 520.0f});
    // Sits on the panel, not the root, so the pop scales the panel and leaves the full-screen tap
    // area at its size.
    engine::Animator& pop = panel.AddComponent<engine::Animator>();
    pop.controller = engine::AnimatorController::FromJson(kController, "FoodTruckRankView");
    view.animator = &pop;
    FoodTruckPopupParts::Title(panel, "You Finished!", 215.0f);
    const char* const places[kBadges] = {"1st", "2nd", "3rd"};
    // The badges share one spot and start hidden, as only the one for the rank is shown.
    for (int i = 0; i < kBadges; ++i) {
        engine::Image& badge = PopupBuilder::Picture(panel, "Rank" + std::to_string(i + 1), {0.0f, 110.0f},
                                                     {120.0f, 120.0f}, "UI/Badge");
        badge.preserveAspect = false;
        engine::Text& label =
            PopupBuilder::Label(badge.gameObject(), "Label", places[i], {0.0f, 0.0f}, {110.0f, 60.0f}, 40.0f);
        label.bold = true;
        label.raycastTarget = false;
        badge.gameObject().SetActive(false);
        view._rankList.emplace_back(&badge.gameObject());
    }
    engine::RectTransform& grid = PopupBuilder::Area(panel, "Rewards", {0.0f, -50.0f}, {400.0f, 110.0f});
    engine::GridLayoutGroup& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    // Four cells of 90 with three gaps of 8 need 384, which fits the 400 wide area in one row.
    layout.SetCellSize({90.0f, 100.0f});
    layout.SetSpacing({8.0f, 8.0f});
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    view._gridLayout = &layout;
    for (int i = 0; i < kRewardCells; ++i) {
        engine::GameObject& cell =
            engine::GameObject::Create("Reward" + std::to_string(i + 1), &grid.gameObject());
        cell.AddComponent<engine::RectTransform>().SetSizeDelta({90.0f, 100.0f});
        // Fade needs this group; without it a claimed reward would vanish at once instead of
        // fading.
        cell.AddComponent<engine::CanvasGroup>();
        RewardItemView& reward = cell.AddComponent<RewardItemView>();
        reward._rewardImage = &PopupBuilder::Picture(cell, "Icon", {0.0f, 12.0f}, {64.0f, 64.0f}, "");
        reward._rewardText = &PopupBuilder::Label(cell, "Count", "", {0.0f, -36.0f}, {90.0f, 28.0f}, 22.0f);
        view._rewardViews.emplace_back(&reward);
    }
    PopupBuilder::LabelledButton(panel, "ClaimButton", "Tap to claim", {0.0f, -190.0f}, {240.0f, 68.0f},
                                 PopupBuilder::kButtonColour, claim);
    return view;
}

}  // namespace game
