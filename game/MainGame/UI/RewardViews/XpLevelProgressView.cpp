/*
 * Builds the experience popup, fills it and handles its claim. Template creates the objects and
 * leaves weak references to them in the view. On opening, the claim button is bound first, then
 * Init copies level and points into the three counters and writes them to the widgets, and the
 * popup is shown last, already filled. A claim runs the level-up and then Init again, so one fill
 * routine serves both the opening and the refresh. Widget references are tested before use, so a
 * missing widget skips its own step and the rest of the fill still runs.
 */
#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/FxParticleData.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

namespace {

// A spray of golden stars around the level number as the popup opens.
engine::ParticleSystem& LevelStars(engine::GameObject& panel) {
    // The area sits at the same (0, 150) as the level label in Template, which puts the spray
    // behind or around the number. If one position moves, the other has to follow.
    engine::GameObject& object =
        PopupBuilder::Area(panel, "LevelStars", {0.0f, 150.0f}, {10.0f, 10.0f}).gameObject();
    FxParticleData stars;
    stars.name = "LevelStars";
    stars.duration = 0.6f;
    stars.startLifetime = {0.5f, 0.9f};
    stars.startSpeed = {80.0f, 190.0f};
    stars.startSize = {12.0f, 22.0f};
    stars.startRotation = {0.0f, 72.0f};
    stars.startColor = engine::Color(1.0f, 0.84f, 0.30f, 1.0f);
    stars.bursts = {{0.0f, 16.0f}};
    stars.shape = 1;
    stars.radius = 30.0f;
    stars.sprite = "FX/Star";
    engine::ParticleSystem& system = object.AddComponent<engine::ParticleSystem>();
    // The settings object is local, so its values have to reach the component here, after the last
    // field is set and before the function returns.
    stars.Apply(system);
    return system;
}

}  // namespace

void XpLevelProgressView::OnOpenResponseReceived() {
    BindButtons();
    Init();
    ShowView();
}

// Runs on each opening, but an active subscription ends it early. Without that test a second
// opening would add a second listener, and one press would then run the claim twice.
void XpLevelProgressView::BindButtons() {
    engine::Button* collect = _collectButton.Get();
    if (collect == nullptr || collectClick_.Active()) return;
    collectClick_ = collect->onClick.Add([weak = engine::Weak<XpLevelProgressView>(this)] {
        if (XpLevelProgressView* view = weak.Get()) view->OnCollectButtonClick();
    });
}

void XpLevelProgressView::OnDestroy() {
    // Replacing the handle with an empty one lets go of the click binding together with the view.
    collectClick_ = {};
}

void XpLevelProgressView::Init() {
    // Hide the cells before filling, because the popup is reused. After an opening with three
    // rewards, one with a single reward would otherwise still show the old second and third
    // pictures.
    for (const RewardCell& cell : _rewardItems)
        if (engine::Image* image = cell.rewardImage.Get()) image->gameObject().SetActive(false);

    currentXpLevel = DataManager::ExperienceLevel();
    currentXp = DataManager::ExperiencePoint();
    ExperienceLevelManager* levels = ExperienceLevelManager::Instance();
    bool haveLevels = levels != nullptr && !levels->experienceLevels.empty();
    // Without a manager or with an empty table the requirement stays 0, and the reward cells stay
    // hidden.
    requiredXp = haveLevels ? levels->GetExperiencePoints(currentXpLevel) : 0;

    if (haveLevels) {
        const std::vector<RewardData>& rewards = levels->GetRewards(currentXpLevel);
        // Bounded by both lists: with four cells and five rewards the first four are shown, and
        // with two rewards the last two cells stay hidden from the loop above.
        for (size_t i = 0; i < rewards.size() && i < _rewardItems.size(); ++i) {
            if (engine::Image* image = _rewardItems[i].rewardImage.Get()) {
                image->gameObject().SetActive(true);
                image->SetSprite(SpriteHandler::PictureOf(rewards[i].Id()));
            }
            if (engine::Text* count = _rewardItems[i].rewardCountText.Get())
                count->SetText(std::to_string(rewards[i].quantity));
        }
    }

    if (engine::ParticleSystem* effect = _levelUpEffect.Get()) effect->Play();
    if (engine::Text* level = _levelNumber.Get()) level->SetText(std::to_string(currentXpLevel));

    // Reaching the requirement exactly is enough. With 120 of 100 points the button is enabled and
    // reads Claim; with 40 of 100 it is disabled and reads Ok.
    bool claimable = currentXp >= requiredXp;
    if (engine::Button* collect = _collectButton.Get()) collect->interactable = claimable;
    if (engine::Text* label = _collectButtonText.Get()) label->SetText(claimable ? "Claim" : "Ok");

    // A level needing no points is complete: full, never a division by 0.
    float progress = requiredXp <= 0 || currentXp > requiredXp
                         ? 1.0f
                         : static_cast<float>(currentXp) / static_cast<float>(requiredXp);
    if (UIPerfectFill* fill = _xpProgressFill.Get()) fill->Fill(progress);
    // Surplus points are cut to the requirement, so 120 of 100 reads 100/100 and agrees with the
    // full bar.
    if (engine::Text* text = _xpProgressText.Get())
        text->SetText(std::to_string(std::min(currentXp, requiredXp)) + "/" + std::to_string(requiredXp));
}

// The order matters: the level-up comes before Init, so that the refill reads the level and points
// it leaves behind, and the top bar is refreshed after it for the same reason.
void XpLevelProgressView::OnCollectButtonClick() {
    // The level-complete event is sent by the level-up itself, once per level.
    if (ExperienceLevelManager* levels = ExperienceLevelManager::Instance()) levels->CheckForLevelUp();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    Init();
    if (TopBar* bar = GameplayUIManager::GetView<TopBar>())
        if (XpBar* xp = bar->xpBar.Get()) xp->OnXpLevelUpdate();
    HideView();
}

// Claim gets an empty action here because BindButtons attaches its handler on opening, while Close
// is wired at once through a weak reference.
XpLevelProgressView& XpLevelProgressView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("XpLevelProgressView", canvas);
    XpLevelProgressView& view = root.AddComponent<XpLevelProgressView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 520.0f});
    PopupBuilder::Label(panel, "Title", "Experience", {0.0f, 215.0f}, {400.0f, 60.0f}, 38.0f).bold = true;
    view._levelNumber = &PopupBuilder::Label(panel, "Level", "", {0.0f, 150.0f}, {400.0f, 70.0f}, 52.0f);
    view._levelUpEffect = &LevelStars(panel);

    constexpr float kBarWidth = 380.0f;
    engine::GameObject& bar = engine::GameObject::Create("ProgressBar", &panel);
    engine::RectTransform& barRect = bar.AddComponent<engine::RectTransform>();
    barRect.SetPointAnchors({0.5f, 0.5f}, {kBarWidth, 36.0f});
    barRect.SetAnchoredPosition({0.0f, 80.0f});
    bar.AddComponent<engine::Image>().color = engine::Color(0.45f, 0.36f, 0.28f, 1.0f);
    engine::GameObject& fillObject =
        PopupBuilder::AnchoredPanel(bar, "Fill", {0, 0}, {1, 1}, engine::Color(0.97f, 0.76f, 0.25f, 1.0f));
    fillObject.GetComponent<engine::Image>()->raycastTarget = false;
    UIPerfectFill& fill = fillObject.AddComponent<UIPerfectFill>();
    fill._rectTransform = fillObject.GetComponent<engine::RectTransform>();
    // The fill gets the same width constant as the bar behind it, so the two have to change
    // together.
    fill.totalWidth = kBarWidth;
    view._xpProgressFill = &fill;
    view._xpProgressText = &PopupBuilder::Label(bar, "Points", "", {0.0f, 0.0f}, {kBarWidth, 36.0f}, 26.0f);

    PopupBuilder::Label(panel, "RewardsTitle", "Next level brings", {0.0f, 25.0f}, {400.0f, 40.0f}, 26.0f);
    engine::GameObject& rewards = engine::GameObject::Create("Rewards", &panel);
    engine::RectTransform& rewardsRect = rewards.AddComponent<engine::RectTransform>();
    rewardsRect.SetPointAnchors({0.5f, 0.5f}, {420.0f, 110.0f});
    rewardsRect.SetAnchoredPosition({0.0f, -55.0f});
    for (int i = 0; i < kRewardCellCount; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Reward" + std::to_string(i), &rewards);
        engine::RectTransform& rect = cell.AddComponent<engine::RectTransform>();
        rect.SetPointAnchors({0.5f, 0.5f}, {80.0f, 80.0f});
        // Four cells at a step of 105 land on -157.5, -52.5, 52.5 and 157.5, centred in the
        // 420-wide row. A different kRewardCellCount needs a new start offset to stay centred.
        rect.SetAnchoredPosition({-157.5f + 105.0f * static_cast<float>(i), 8.0f});
        // The picture's object carries the count: hiding the picture hides the whole cell.
        // The count sits under the picture, clear of it.
        engine::Image& image = cell.AddComponent<engine::Image>();
        image.raycastTarget = false;
        image.preserveAspect = true;
        engine::Text& count = PopupBuilder::Label(cell, "Count", "", {0.0f, -54.0f}, {96.0f, 28.0f}, 24.0f);
        // Cells are added from left to right, so reward i of the level goes to cell i in Init.
        view._rewardItems.push_back({&image, &count});
    }

    engine::Button& claim = PopupBuilder::LabelledButton(panel, "Claim", "Claim", {-105.0f, -200.0f},
                                                         {180.0f, 80.0f}, PopupBuilder::kButtonColour, {});
    view._collectButton = &claim;
    view._collectButtonText = claim.gameObject().GetComponentInChildren<engine::Text>(true);
    engine::Weak<XpLevelProgressView> weak(&view);
    PopupBuilder::LabelledButton(panel, "Close", "Close", {105.0f, -200.0f}, {180.0f, 80.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (XpLevelProgressView* target = weak.Get()) target->OnCloseClicked();
                                 });
    return view;
}

}  // namespace game
