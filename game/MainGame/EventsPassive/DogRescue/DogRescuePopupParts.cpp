/*
 * Builds the pieces of a popup under a given panel and later fills them with a goal's state. The
 * build functions create objects in the panel's tree and hand back weak handles, or a reference
 * for the dog, which the caller keeps for FillGoal and PopIn. The handles own nothing, so the
 * filling code resolves each one and skips those whose object is gone. Reward pictures and reward
 * cells start hidden.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescuePopupParts.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueFigure.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.3f;

engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size, const std::string& sprite) {
    engine::Image& image = PopupBuilder::Picture(parent, name, position, size);
    // An empty name leaves the image without a sprite, which serves both the plain coloured plates
    // and the pictures that are set later.
    if (!sprite.empty()) image.SetSprite(engine::SpriteLibrary::Get(sprite));
    return image;
}

// One level of the ladder: its paid and open backgrounds, up to three reward pictures and its number.
RewardSlotView& Slot(engine::GameObject& ladder, int index) {
    engine::GameObject& slot = engine::GameObject::Create("RewardSlot" + std::to_string(index + 1), &ladder);
    engine::RectTransform& rect = slot.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({84.0f, 104.0f});
    // Slots are 84 wide at a step of 92, so five of them sit at -184, -92, 0, 92 and 184 with gaps
    // of 8. The outer edges, 226 from the centre, just fit the ladder's width of 460, so another
    // slot count needs new numbers here.
    rect.SetAnchoredPosition({-184.0f + 92.0f * static_cast<float>(index), 0.0f});
    RewardSlotView& view = slot.AddComponent<RewardSlotView>();
    Picture(slot, "Image - Level Complete", {0.0f, 0.0f}, {84.0f, 104.0f}, "").color =
        engine::Color(0.62f, 0.85f, 0.55f, 1.0f);
    Picture(slot, "Image - Current Level", {0.0f, 0.0f}, {84.0f, 104.0f}, "").color =
        engine::Color(0.93f, 0.88f, 0.78f, 1.0f);
    const engine::Vector2 places[] = {{0.0f, 18.0f}, {-20.0f, -14.0f}, {20.0f, -14.0f}};
    const char* names[] = {"Image - Reward", "Image - Reward (1)", "Image - Reward (2)"};
    for (int i = 0; i < 3; ++i)
        Picture(slot, names[i], places[i], {40.0f, 40.0f}, "").gameObject().SetActive(false);
    PopupBuilder::Label(slot, "Level", std::to_string(index + 1), {0.0f, -40.0f}, {40.0f, 22.0f}, 18.0f)
        .bold = true;
    // SetSlot finds the pictures by the names given above, so it must run after they are created,
    // and a renamed picture has to be renamed there too. SetBarSprite works on the handles SetSlot
    // stores, so it comes second; it starts the slot in its open look.
    view.SetSlot();
    view.SetBarSprite(false);
    return view;
}

}  // namespace

DogRescuePopupParts::GoalRow DogRescuePopupParts::BuildGoalRow(engine::GameObject& panel, float y) {
    GoalRow row;
    engine::GameObject& area = PopupBuilder::Area(panel, "Goal", {0.0f, y}, {440.0f, 120.0f}).gameObject();
    row.goalImage = &Picture(area, "GoalImage", {-170.0f, 10.0f}, {72.0f, 72.0f}, "Items/L1_DogRescueToken");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& cell = engine::GameObject::Create("Reward" + std::to_string(i + 1), &area);
        engine::RectTransform& rect = cell.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({70.0f, 70.0f});
        // The cells stand at -60, 20 and 100: with a width of 70 and a step of 80 they leave gaps
        // of 10.
        rect.SetAnchoredPosition({-60.0f + 80.0f * static_cast<float>(i), 24.0f});
        RewardItemView& reward = cell.AddComponent<RewardItemView>();
        reward._rewardImage = &Picture(cell, "Icon", {0.0f, 8.0f}, {48.0f, 48.0f}, "");
        reward._rewardText = &PopupBuilder::Label(cell, "Count", "", {0.0f, -24.0f}, {70.0f, 24.0f}, 18.0f);
        cell.SetActive(false);
        row.rewardViews.emplace_back(&reward);
    }
    row.fillBar = &FillBar::Template(area, "Bar", {0.25f, 0.08f}, {0.95f, 0.30f},
                                     engine::Color(0.78f, 0.84f, 0.90f, 1.0f),
                                     engine::Color(0.30f, 0.58f, 0.90f, 1.0f));
    row.progressText = &PopupBuilder::Label(area, "Progress", "0/0", {55.0f, -38.0f}, {200.0f, 28.0f}, 20.0f);
    return row;
}

std::vector<engine::Weak<RewardSlotView>> DogRescuePopupParts::BuildLadder(engine::GameObject& panel,
                                                                           float y) {
    engine::GameObject& ladder =
        PopupBuilder::Area(panel, "Ladder", {0.0f, y}, {460.0f, 110.0f}).gameObject();
    std::vector<engine::Weak<RewardSlotView>> slots;
    for (int i = 0; i < kLadderSlots; ++i)
        slots.emplace_back(&Slot(ladder, i));
    return slots;
}

engine::GameObject& DogRescuePopupParts::BuildDog(engine::GameObject& panel, float y,
                                                  const engine::Template* dogFigure, const std::string& text,
                                                  engine::Weak<engine::GameObject>& bubble) {
    engine::GameObject& dog =
        PopupBuilder::Area(panel, "DogAnimation", {-120.0f, y}, {150.0f, 150.0f}).gameObject();
    // Without a figure nothing is added, and the dog's area stays as an empty place of the same
    // size.
    DogRescueFigure::Place(dog, dogFigure);
    engine::GameObject& speech =
        PopupBuilder::Area(panel, "InfoBubble", {80.0f, y + 30.0f}, {240.0f, 90.0f}).gameObject();
    engine::Image& plate = speech.AddComponent<engine::Image>();
    plate.SetSprite(engine::SpriteLibrary::Get("UI/Panel"));
    plate.type = engine::Image::Type::Sliced;
    plate.raycastTarget = false;
    PopupBuilder::Label(speech, "Text", text, {0.0f, 0.0f}, {224.0f, 80.0f}, 19.0f);
    bubble = &speech;
    return dog;
}

void DogRescuePopupParts::FillGoal(const GoalRow& row, const std::vector<RewardData>& rewards, int progress,
                                   int goal) {
    // Hiding every view first clears what an earlier goal left, so going from three rewards to one
    // leaves no old pictures. The loop after it stops at the shorter list, so rewards beyond the
    // last view are not shown.
    for (const engine::Weak<RewardItemView>& entry : row.rewardViews)
        if (RewardItemView* view = entry.Get()) view->HideView();
    for (std::size_t i = 0; i < rewards.size() && i < row.rewardViews.size(); ++i)
        if (RewardItemView* view = row.rewardViews[i].Get()) view->SetReward(rewards[i], true);
    if (FillBar* bar = row.fillBar.Get()) bar->SetFillValue(row.progressText.Get(), progress, goal);
}

// The weak handle is taken by value so that the coroutine holds its own copy while it waits
// between frames.
engine::Routine DogRescuePopupParts::PopIn(engine::Weak<engine::GameObject> object) {
    float t = 0.0f;
    while (t < 1.0f) {
        // Resolved again after each wait, since the object can be destroyed between frames; the
        // routine then simply ends.
        engine::GameObject* target = object.Get();
        if (target == nullptr) co_return;
        // t is the share of the pop already run: frames of 0.15 s give 0.5 and then 1. The clamp
        // makes a long last frame end at exactly full size instead of past it.
        t = std::min(1.0f, t + engine::Time::DeltaTime() / kPopSeconds);
        target->transform().SetLocalScale({t, t, 1.0f});
        co_await engine::NextFrame();
    }
}

}  // namespace game
