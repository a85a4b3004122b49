/*
 * Builds the race window in code: a panel with title, clock and buttons, a scrolling road, five
 * lanes with their trucks, rank markers and three gifts with tooltips. Template creates the parts
 * from back to front and stores a handle to each one the view changes later. The lists are filled
 * in the order the view indexes them, lanes by racer and markers and tooltips by rank - 1. Texts,
 * pictures and marker positions set here are only starting values, replaced when the view opens.
 */
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRaceView.h"
#include "game/MainGame/EventsPassive/FoodTruck/ImageScroller.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr int kLanes = 5;  // the player and up to four bots
// Five lanes of 88 make a road of 440, which leaves 30 free on each side of the 500 wide panel.
// The number of markers and the road's repeats follow kLanes as well.
constexpr float kLaneWidth = 88.0f;
constexpr float kRoadWidth = kLaneWidth * kLanes;
constexpr float kRoadHeight = 460.0f;
constexpr float kRoadY = 40.0f;     // the road's centre in the panel
// A lane is as tall as the road and shares its centre, so its y runs from -230 to 230. The truck
// starts 30 above the lower edge and ends 40 below the upper one, a way of 390.
constexpr float kStartY = -200.0f;  // a lane's start and end markers, local to the lane
constexpr float kEndY = 190.0f;
// Indexed by rank - 1, so Gift must be given ranks 1 to 3.
const char* const kPlaces[] = {"1st", "2nd", "3rd"};

// A wobble while a truck drives.
constexpr const char* kTruckController = R"({
  "clips": [
    {"name": "Rest", "length": 1, "loop": true, "tracks": [
      {"path": "", "property": "LocalEulerZ", "keys": [[0, 0], [1, 0]]}]},
    {"name": "Drive", "length": 0.4, "loop": true, "tracks": [
      {"path": "", "property": "LocalEulerZ", "interpolation": "Smooth", "keys": [[0, -4], [0.2, 4], [0.4, -4]]}]}
  ],
  "states": [{"name": "Rest", "clip": "Rest"}, {"name": "Drive", "clip": "Drive"}],
  "defaultState": "Rest"
})";

// One repeat of the road: tarmac with a dashed line down its left edge, a lane wide.
engine::SpritePtr RoadTexture() {
    // The dash covers the first 24 of the 48 rows and the rest is plain tarmac, so stacked repeats
    // give dashes and gaps of equal length.
    constexpr int kWidth = 44;
    constexpr int kHeight = 48;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(kWidth * kHeight), {92, 96, 104, 255});
    for (int y = 0; y < kHeight / 2; ++y)
        for (int x = 0; x < 2; ++x)
            pixels[static_cast<std::size_t>(y * kWidth + x)] = {238, 236, 226, 255};
    return engine::Sprite::FromPixels("FoodTruckRoad", kWidth, kHeight, pixels);
}

void Road(engine::GameObject& panel) {
    engine::RectTransform& area =
        PopupBuilder::Area(panel, "Road", {0.0f, kRoadY}, {kRoadWidth, kRoadHeight});
    engine::RawImage& road = area.gameObject().AddComponent<engine::RawImage>();
    road.texture = RoadTexture();
    // One repeat per lane across and 460 / 96, about 4.8, along the road. Each repeat then covers
    // 88 by 96 units, exactly twice the 44 by 48 pixels, so the dashes aren't stretched. A new
    // lane width or texture size needs the 96 changed to match.
    road.uvRect = {0.0f, 0.0f, static_cast<float>(kLanes), kRoadHeight / 96.0f};
    road.raycastTarget = false;
    ImageScroller& scroller = area.gameObject().AddComponent<ImageScroller>();
    scroller._img = &road;
    scroller._y = -0.8f;  // the road runs down, so the trucks seem to drive up
    // The finish line across the road's top.
    PopupBuilder::Decoration(area.gameObject(), "Finish", {0.0f, 0.93f}, {1.0f, 0.97f},
                             engine::Color(0.98f, 0.98f, 0.95f, 1.0f))
        .SetActive(true);
}

FoodTruckRacePlayerView& Lane(engine::GameObject& panel, int index) {
    engine::GameObject& object = engine::GameObject::Create("Lane" + std::to_string(index + 1), &panel);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({kLaneWidth, kRoadHeight});
    // Spreads the lanes evenly about the middle: index 0 lands at (0 - 2) * 88 = -176, index 2 at
    // 0 and index 4 at 176.
    rect.SetAnchoredPosition({(static_cast<float>(index) - (kLanes - 1) / 2.0f) * kLaneWidth, kRoadY});
    FoodTruckRacePlayerView& lane = object.AddComponent<FoodTruckRacePlayerView>();
    // The index is cast straight to the enum, so lane order and PlayerID values belong together.
    // The view asks the handler for score and rank by this ID.
    lane.playerID = static_cast<PlayerID>(index);
    lane.startPosition = &PopupBuilder::Area(object, "StartPosition", {0.0f, kStartY}, {4.0f, 4.0f});
    lane.endPosition = &PopupBuilder::Area(object, "EndPosition", {0.0f, kEndY}, {4.0f, 4.0f});
    // The truck is a child of the lane like both markers, so its y can be compared with theirs
    // directly. It begins exactly on the start marker.
    engine::Image& truck = FoodTruckPopupParts::Truck(object, {0.0f, kStartY}, 60.0f);
    truck.color = engine::Color(0.86f, 0.90f, 1.0f, 1.0f);
    lane._trolleyImage = &truck;
    lane.trolleyTransform = truck.gameObject().GetComponent<engine::RectTransform>();
    engine::Animator& drive = truck.gameObject().AddComponent<engine::Animator>();
    // The tracks' empty path turns the truck's own object, 4 degrees to either side. Drive ends on
    // the angle it began with, so it loops without a jerk. Its state name equals the lane's
    // default _animationName; rename both together.
    drive.controller = engine::AnimatorController::FromJson(kTruckController, "FoodTruckLane");
    lane.animator = &drive;
    // Under the road: the racer's frame and picture, the name and the score in its bubble.
    const float below = -kRoadHeight / 2.0f;
    engine::Image& frame =
        PopupBuilder::Picture(object, "ProfileBackground", {0.0f, below - 40.0f}, {70.0f, 70.0f}, "UI/Plate");
    frame.preserveAspect = false;
    lane._profileBackgroundImage = &frame;
    lane._avatar = &PopupBuilder::Picture(frame.gameObject(), "Avatar", {0.0f, 0.0f}, {58.0f, 58.0f}, "");
    engine::Text& name =
        PopupBuilder::Label(object, "PlayerName", "", {0.0f, below - 92.0f}, {kLaneWidth, 26.0f}, 17.0f);
    name.raycastTarget = false;
    lane.playerName = &name;
    engine::Image& bubble =
        PopupBuilder::Picture(object, "Tooltip", {0.0f, below - 122.0f}, {64.0f, 30.0f}, "UI/Card");
    bubble.preserveAspect = false;
    lane._tooltip = &bubble;
    engine::Text& score =
        PopupBuilder::Label(bubble.gameObject(), "PlayerScore", "0", {0.0f, 0.0f}, {60.0f, 28.0f}, 18.0f);
    score.raycastTarget = false;
    lane.playerScore = &score;
    // The sprites of the player's own look are only stored here. The lane is built with the plain
    // look, UI/Plate for the frame and UI/Card for the bubble.
    lane._trolleySprite = FoodTruckPopupParts::kTruckSprite;
    lane._profileBackgroundSprite = "UI/Halo";
    lane._tooltipSprite = "UI/Badge";
    return lane;
}

// A rank marker: a numbered badge over a lane's picture, moved sideways to its lane.
engine::RectTransform& Marker(engine::GameObject& panel, int rank) {
    // Counted in the panel, unlike the lane's own offsets: 40 - 230 - 10 = -200. The badge
    // therefore straddles the upper edge of the picture frame, which is at -195.
    const float below = kRoadY - kRoadHeight / 2.0f;
    engine::Image& badge = PopupBuilder::Picture(panel, "Rank" + std::to_string(rank), {0.0f, below - 10.0f},
                                                 {32.0f, 32.0f}, "UI/Badge");
    badge.preserveAspect = false;
    PopupBuilder::Label(badge.gameObject(), "Label", std::to_string(rank), {0.0f, 0.0f}, {30.0f, 26.0f},
                        17.0f)
        .raycastTarget = false;
    // Hidden until PlaceRankMarkers finds a lane that holds this rank.
    badge.gameObject().SetActive(false);
    return *badge.gameObject().GetComponent<engine::RectTransform>();
}

// A podium place's gift and, under it, the tooltip of its rewards.
FoodTruckRewardView& Gift(FoodTruckRaceView& view, engine::GameObject& panel, int rank) {
    // Ranks 1, 2 and 3 stand at -130, 0 and 130. Their tooltips are 200 wide and would overlap by
    // 70, which is why OnGiftClick hides the others when it shows one.
    const float x = (static_cast<float>(rank) - 2.0f) * 130.0f;
    engine::Weak<FoodTruckRaceView> weak(&view);
    PopupBuilder::LabelledButton(panel, "Gift" + std::to_string(rank), kPlaces[rank - 1], {x, 318.0f},
                                 {110.0f, 44.0f}, engine::Color(0.96f, 0.72f, 0.36f, 1.0f), [weak, rank] {
                                     if (FoodTruckRaceView* target = weak.Get()) target->OnGiftClick(rank);
                                 });
    engine::GameObject& tip =
        PopupBuilder::Area(panel, "RewardTooltip" + std::to_string(rank), {x, 240.0f}, {200.0f, 96.0f})
            .gameObject();
    engine::Image& plate = tip.AddComponent<engine::Image>();
    plate.SetSprite(engine::SpriteLibrary::Get("UI/Panel"));
    plate.type = engine::Image::Type::Sliced;
    plate.raycastTarget = false;
    FoodTruckRewardView& tooltip = tip.AddComponent<FoodTruckRewardView>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Reward" + std::to_string(i + 1), &tip);
        engine::RectTransform& cellRect = cell.AddComponent<engine::RectTransform>();
        cellRect.SetSizeDelta({60.0f, 84.0f});
        // Cell centres are -64, 0 and 64. At 60 wide they leave gaps of 4 between them and 6 at
        // the plate's edges.
        cellRect.SetAnchoredPosition({-64.0f + 64.0f * static_cast<float>(i), 0.0f});
        RewardItemView& reward = cell.AddComponent<RewardItemView>();
        reward._rewardImage = &PopupBuilder::Picture(cell, "Icon", {0.0f, 10.0f}, {48.0f, 48.0f}, "");
        reward._rewardText = &PopupBuilder::Label(cell, "Count", "", {0.0f, -28.0f}, {60.0f, 24.0f}, 17.0f);
        tooltip.rewardItemViews.emplace_back(&reward);
    }
    tip.SetActive(false);
    return tooltip;
}

}  // namespace

// The markers and tooltips rely on being made after the lanes, since later siblings draw on top.
FoodTruckRaceView& FoodTruckRaceView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("FoodTruckRaceView", canvas);
    FoodTruckRaceView& view = root.AddComponent<FoodTruckRaceView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<FoodTruckRaceView> weak(&view);
    // Turns a method of the view into a click handler. The handler keeps a weak handle, so a click
    // that outlives the view does nothing.
    auto call = [weak](void (FoodTruckRaceView::*action)()) {
        return [weak, action] {
            if (FoodTruckRaceView* target = weak.Get()) (target->*action)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 900.0f});
    view._titleI2 = &FoodTruckPopupParts::Title(panel, "Shopping Spree - 1", 405.0f);
    RemainingTimerClock& clock = FoodTruckPopupParts::Timer(panel, {0.0f, 362.0f});
    view._remainingTimerClock = &clock;
    PopupBuilder::LabelledButton(panel, "InfoButton", "i", {-215.0f, 405.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&FoodTruckRaceView::OnInfoButtonClick));
    FoodTruckPopupParts::CloseButton(panel, {215.0f, 405.0f}, call(&FoodTruckRaceView::OnCloseButtonClick));
    Road(panel);
    // The goal, on the finish line.
    PopupBuilder::Label(panel, "GoalCaption", "Goal", {-40.0f, kRoadY + kRoadHeight / 2.0f - 16.0f},
                        {80.0f, 30.0f}, 20.0f)
        .raycastTarget = false;
    engine::Text& goal = PopupBuilder::Label(
        panel, "FinalGoal", "0", {30.0f, kRoadY + kRoadHeight / 2.0f - 16.0f}, {70.0f, 30.0f}, 22.0f);
    goal.bold = true;
    goal.raycastTarget = false;
    view._finalGoalText = &goal;
    // Lane i shows racer i of playerRaceDataList, so the order of creation is the order of the
    // data.
    for (int i = 0; i < kLanes; ++i)
        view._foodTruckRacePlayerViewList.emplace_back(&Lane(panel, i));
    for (int rank = 1; rank <= kLanes; ++rank)
        view.rankSpriteList.emplace_back(&Marker(panel, rank));
    engine::Button& letsGo = PopupBuilder::LabelledButton(panel, "LetsGoButton", "Let's Go", {0.0f, -395.0f},
                                                          {220.0f, 68.0f}, PopupBuilder::kButtonColour,
                                                          call(&FoodTruckRaceView::OnLetsGoButtonClick));
    // The object is kept rather than the button, because the view only switches it on and off.
    view._letsGoButton = &letsGo.gameObject();
    // The tooltips last: they stand over the lanes.
    for (int rank = 1; rank <= 3; ++rank)
        view._foodTruckRewardViewList.emplace_back(&Gift(view, panel, rank));
    return view;
}

}  // namespace game
