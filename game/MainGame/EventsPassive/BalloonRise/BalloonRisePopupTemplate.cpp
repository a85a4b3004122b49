/*
 * Builds the whole Balloon Rise popup under the given canvas and returns its component with the
 * fields wired to the widgets just made. Template lays out the fixed panel first, then the
 * scrolled list, where Row supplies the milestone rows and Animal the climbing figure, and last
 * the speech bubble and Go. None of this reads the event's asset: milestone numbers, rewards and
 * dialogue start blank and the rope fills start at zero. Button callbacks reach the popup through
 * a weak handle.
 */
#include <memory>
#include <string>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/EventsPassive/BalloonRise/ParallaxOnScroll.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// The row positions, the content height and the animal's starting height all derive from this
// count and kRowHeight, so changing either here keeps the three in step.
constexpr int kRows = 8;
constexpr float kRowHeight = 124.0f;
constexpr float kListWidth = 440.0f;
constexpr float kListHeight = 500.0f;
constexpr float kGround = 150.0f;  // under the first row: where the animal starts
constexpr const char* kAnimalSkeleton = "Events/BalloonAnimal";

// One milestone row: the rope segment from the row below, the numbered badge and three reward cells.
MileStoneView& Row(engine::GameObject& content, int index) {
    engine::GameObject& row = engine::GameObject::Create("MileStone" + std::to_string(index + 1), &content);
    engine::RectTransform& rect = row.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({kListWidth, kRowHeight});
    // Rows hang from the top edge of the content, so index 0 is the highest. Its centre lies at
    // -(124 * 0.5) - 20 = -82, and that of index 7 at -950. The 20 is a top margin that also
    // appears in Animal and in the content height; all three must change together.
    rect.SetAnchoredPosition({0.0f, -kRowHeight * (static_cast<float>(index) + 0.5f) - 20.0f});
    MileStoneView& view = row.AddComponent<MileStoneView>();
    // The rope: from this row's badge down to the one below.
    engine::GameObject& track = PopupBuilder::Decoration(row, "Track", {0.18f, -0.5f}, {0.22f, 0.5f},
                                                         engine::Color(0.85f, 0.78f, 0.72f, 1.0f));
    // The rope pieces are switched on explicitly. The effects further down are made by the same
    // helper without this call, because MileStoneView turns them on when the row's state asks for
    // it.
    track.SetActive(true);
    engine::GameObject& fill = PopupBuilder::Decoration(track, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                        engine::Color(0.93f, 0.36f, 0.50f, 1.0f));
    fill.SetActive(true);
    if (engine::Image* bar = fill.GetComponent<engine::Image>()) {
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Vertical;
        // An empty rope is the unclaimed state; MileStoneView moves this amount through fillBar,
        // which stays unset if the decoration carries no Image.
        bar->SetFillAmount(0.0f);
        view.fillBar = bar;
    }
    // The offset puts the badge over the rope: 0.3 * 440 = 132 left of the row's centre is 88 from
    // its left edge, and the rope's anchors span 79.2 to 96.8, whose middle is also 88.
    engine::Image& badge =
        PopupBuilder::Picture(row, "Badge", {-kListWidth * 0.3f, 0.0f}, {64.0f, 64.0f}, "UI/Badge");
    badge.preserveAspect = false;
    view.mileStoneIdBg = &badge;
    // Both states share one sprite, so in rows built here a completed badge differs from an
    // incomplete one only by the colour that SetBackground applies.
    view.incompleteSprite = view.completeSprite = badge.sprite();
    view._mileStoneLevel =
        &PopupBuilder::Label(badge.gameObject(), "Level", "", {0.0f, 0.0f}, {60.0f, 40.0f}, 28.0f);
    view._mileStoneLevel.Get()->bold = true;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Reward" + std::to_string(i + 1), &row);
        engine::RectTransform& cellRect = cell.AddComponent<engine::RectTransform>();
        cellRect.SetSizeDelta({76.0f, 96.0f});
        // Cells run left to right with centres at 4, 88 and 172. At 76 wide they leave gaps of 8,
        // and the last one ends at 210, inside the row's half width of 220. They enter
        // _rewardViewList in the same order.
        cellRect.SetAnchoredPosition({4.0f + 84.0f * static_cast<float>(i), 0.0f});
        RewardItemView& reward = cell.AddComponent<RewardItemView>();
        reward._rewardImage = &PopupBuilder::Picture(cell, "Icon", {0.0f, 12.0f}, {56.0f, 56.0f}, "");
        reward._rewardText = &PopupBuilder::Label(cell, "Count", "", {0.0f, -32.0f}, {76.0f, 28.0f}, 20.0f);
        view._rewardViewList.emplace_back(&reward);
    }
    engine::GameObject& idle = PopupBuilder::Decoration(row, "RewardsIdleFx", {0.3f, 0.1f}, {0.98f, 0.9f},
                                                        engine::Color(1.0f, 0.95f, 0.70f, 0.35f));
    view.rewardsIdleFx = &idle;
    view.rewardsFx = &PopupBuilder::Decoration(row, "RewardsFx", {0.3f, 0.05f}, {0.98f, 0.95f},
                                               engine::Color(1.0f, 0.85f, 0.30f, 0.45f));
    view.stateFx = &PopupBuilder::Decoration(badge.gameObject(), "StateFx", {-0.2f, -0.2f}, {1.2f, 1.2f},
                                             engine::Color(1.0f, 0.90f, 0.40f, 0.5f));
    return view;
}

// The climbing animal: a canvas skeleton with idleSitting, idleFlying and flying.
void Animal(BalloonRisePopup& popup, engine::GameObject& content) {
    engine::GameObject& parent = engine::GameObject::Create("AnimalParent", &content);
    engine::RectTransform& rect = parent.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 0.0f});  // it stands on the score's height
    rect.SetSizeDelta({70.0f, 92.0f});
    // The feet start at -20 - 992 - 10 = -1022, just under the lowest row, whose bottom edge is at
    // -1012. That leaves 140 of the ground strip below them.
    rect.SetAnchoredPosition({-72.0f, -20.0f - kRowHeight * kRows - 10.0f});
    // Stored before the skeleton is loaded, so if loading throws, the popup still has the parent
    // while animalObject stays unset.
    popup.animalObjectParent = &parent;
    engine::GameObject& figure = engine::GameObject::Create("Animal", &parent);
    figure.AddComponent<engine::RectTransform>().SetStretch();
    engine::SkeletonGraphic& skeleton = figure.AddComponent<engine::SkeletonGraphic>();
    skeleton.Initialize(engine::SkeletonData::Load(engine::ContentFolder::Default().Open(kAnimalSkeleton)));
    skeleton.animationState()->SetAnimation(0, "idleSitting", true);
    popup.animalObject = &skeleton;
}

}  // namespace

BalloonRisePopup& BalloonRisePopup::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("BalloonRisePopup", canvas);
    BalloonRisePopup& view = root.AddComponent<BalloonRisePopup>();
    PopupBuilder::Animate(root, view);
    engine::Weak<BalloonRisePopup> weak(&view);
    // Turns a popup method into a button callback. The popup is looked up at the moment of the
    // tap, so a callback that outlives it does nothing instead of using a dead pointer.
    auto call = [weak](void (BalloonRisePopup::*action)()) {
        return [weak, action] {
            if (BalloonRisePopup* target = weak.Get()) (target->*action)();
        };
    };
    // The panel reaches 395 above and below its own centre, and the pieces share that height
    // without overlapping: timer 322 to 288, list 280 to -220, bubble -240 to -300, Go -304 to
    // -376. Resizing one means moving its neighbours.
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 790.0f});
    if (engine::RectTransform* panelRect = panel.GetComponent<engine::RectTransform>())
        panelRect->SetAnchoredPosition({0.0f, -40.0f});  // clear of the wallet strip
    PopupBuilder::Label(panel, "Title", "Balloon Rise", {0.0f, 350.0f}, {380.0f, 56.0f}, 40.0f).bold = true;
    view._remainingTimerClock =
        &PopupBuilder::Countdown(panel, "Timer", {0.0f, 305.0f}, {300.0f, 34.0f}, 24.0f);
    PopupBuilder::LabelledButton(panel, "InfoButton", "i", {-205.0f, 350.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&BalloonRisePopup::OnInfoButtonClick));
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 350.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&BalloonRisePopup::OnCloseButtonClick));

    // The milestone column in a scroll view, over a sky that moves at its own pace.
    engine::RectTransform& list = PopupBuilder::Area(panel, "List", {0.0f, 30.0f}, {kListWidth, kListHeight});
    // The content is far taller than the list area, so without the mask its rows would be drawn
    // over the title and the Go button.
    list.gameObject().AddComponent<engine::RectMask2D>();
    engine::GameObject& sky = engine::GameObject::Create("Background", &list.gameObject());
    engine::RectTransform& skyRect = sky.AddComponent<engine::RectTransform>();
    skyRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    skyRect.SetPivot({0.5f, 1.0f});
    // Width 0 with stretched anchors means as wide as the list. The height is 750, which gives the
    // sky 250 of travel before an edge would enter the 500 high view.
    skyRect.SetSizeDelta({0.0f, kListHeight * 1.5f});
    engine::Image& skyImage = sky.AddComponent<engine::Image>();
    skyImage.color = engine::Color(0.80f, 0.92f, 0.98f, 1.0f);
    skyImage.raycastTarget = false;
    engine::GameObject& content = engine::GameObject::Create("Content", &list.gameObject());
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    // 20 + 124 * 8 + 150 = 1162, so the list scrolls over 662. The top pivot makes every child's
    // negative height a distance down from the first row's side.
    contentRect.SetSizeDelta({0.0f, 20.0f + kRowHeight * kRows + kGround});
    engine::ScrollRect& scroll = list.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.viewport = &list;
    scroll.content = &contentRect;
    ScrollRectEnsureVisible& ensure = list.gameObject().AddComponent<ScrollRectEnsureVisible>();
    ensure._sr = &scroll;
    ensure._viewportTransform = &list;
    ensure._content = &contentRect;
    view.scrollRectEnsureVisible = &ensure;
    ParallaxOnScroll& parallax = list.gameObject().AddComponent<ParallaxOnScroll>();
    parallax.scrollRect = &scroll;
    parallax.background = &skyRect;
    // Adds the views from the top row down, and kRows of them whatever the asset's milestone count
    // is.
    for (int i = 0; i < kRows; ++i)
        view._mileStoneViewList.emplace_back(&Row(content, i));
    // The animal is optional: if its content can't be opened or read, the error is logged and the
    // rest of the popup is still built and usable.
    try {
        Animal(view, content);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("BalloonRisePopup: no animal: ") + error.what());
    }
    // The score label travels with the current row's fill.
    engine::GameObject& score = engine::GameObject::Create("Score", &content);
    score.AddComponent<engine::RectTransform>().SetSizeDelta({84.0f, 30.0f});
    engine::Image& plate = score.AddComponent<engine::Image>();
    plate.color = engine::Color(1.0f, 1.0f, 1.0f, 0.9f);
    plate.raycastTarget = false;
    view.scoreTextParent = &score;
    view.scoreText = &PopupBuilder::Label(score, "Text", "0/0", {0.0f, 0.0f}, {82.0f, 28.0f}, 20.0f);

    // The animal's speech bubble, and Go.
    engine::GameObject& bubble =
        PopupBuilder::Area(panel, "DialogBubble", {0.0f, -270.0f}, {360.0f, 60.0f}).gameObject();
    engine::Image& bubbleImage = bubble.AddComponent<engine::Image>();
    bubbleImage.SetSprite(engine::SpriteLibrary::Get("UI/Panel"));
    bubbleImage.type = engine::Image::Type::Sliced;
    bubbleImage.raycastTarget = false;
    // The bubble is active but has no width or height, so it can't be seen until something scales
    // it up.
    bubble.transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    view._dialogParent = &bubble;
    view._dialogText = &PopupBuilder::Label(bubble, "Text", "", {0.0f, 0.0f}, {340.0f, 52.0f}, 22.0f);
    engine::Button& go =
        PopupBuilder::LabelledButton(panel, "GoButton", "Go", {0.0f, -340.0f}, {220.0f, 72.0f},
                                     PopupBuilder::kButtonColour, call(&BalloonRisePopup::OnGoButtonClick));
    // The popup keeps the button's object, not the Button component, so it can show or hide it as
    // a whole.
    view._goButton = &go.gameObject();
    return view;
}

}  // namespace game
