/*
 * Shows the player's next story task on one of several cards, and builds the popup that holds
 * them. Opening shows the view and then fills it: the first pending task picks the card by its
 * operation type, and the coming-soon card stands in when there is no task that can be performed.
 * The chosen card is remembered as the active one, which the hiding step later uses to restore and
 * switch off the right card. Paying and playing are left to the card itself; this view handles
 * choosing, progress, closing and layout.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"

#include <memory>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TaskView::OnOpenResponseReceived() {
    ShowView();
    SetView();
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>())
        bar->SetTopBarButtons(true, false, true, false, false);
    // The popup stands over the home, whose buttons it covers.
}

// Keeps at most one card on, since they all occupy the same place in the panel. Cards that were
// never built are skipped, and the choice is recorded for GetTaskSlot and HideView.
void TaskView::Activate(const engine::Weak<TaskViewSlot>& slot) {
    for (const engine::Weak<TaskViewSlot>& card : {taskViewSlot, comingSoonSlot, revealSlot, nextLumaroSlot})
        if (TaskViewSlot* other = card.Get(); other != nullptr && card != slot)
            other->gameObject().SetActive(false);
    activeSlot = slot;
    if (TaskViewSlot* card = slot.Get()) card->ActivateSlot();
}

void TaskView::SetView() {
    TaskHandler* handler = TaskHandler::PlayerTaskHandler();
    // Without a handler or pending tasks the task stays null, and the null test below then
    // short-circuits before the handler is used.
    const bool offered = handler != nullptr && !handler->GetPendingTasks().empty();
    std::shared_ptr<TaskDataSO> task = offered ? handler->GetPendingTasks().front() : nullptr;
    // The next episode's card only while that episode exists.
    if (task == nullptr || !handler->CanPerformTask(*task)) {
        // Just the first pending task is tried; a later one that could be performed does not
        // replace it. The coming-soon card is never given a task.
        Activate(comingSoonSlot);
        return;
    }
    const OPERATION_TYPE kind = task->OperationType();
    // Reveal and next-scenario tasks have their own cards; every other operation type falls to the
    // ordinary one.
    const engine::Weak<TaskViewSlot>& slot = kind == OPERATION_TYPE::REVEAL          ? revealSlot
                                             : kind == OPERATION_TYPE::NEXT_SCENARIO ? nextLumaroSlot
                                                                                     : taskViewSlot;
    if (TaskSegmentBar* bar = taskSegmentBar.Get()) {
        bar->UpdateProgressState();
        // A next-scenario task leaves the current scenario behind, so its progress bar is hidden;
        // any other kind turns the bar on again.
        bar->SetActive(kind != OPERATION_TYPE::NEXT_SCENARIO);
    }
    Activate(slot);
    if (TaskViewSlot* card = slot.Get()) card->InitializeSlot(task);
}

// The cleanup is registered before the base class starts hiding, so it is in place however soon
// the hide completes. It reads the active card at that moment, through a weak reference because
// the view may be gone by then. The active card stays recorded afterwards.
void TaskView::HideView(std::function<void()> onHidden) {
    engine::Weak<TaskView> self(this);
    RegisterOnHideComplete([self] {
        TaskView* view = self.Get();
        TaskViewSlot* card = view == nullptr ? nullptr : view->activeSlot.Get();
        if (card == nullptr) return;
        card->SetInteraction(true);
        card->gameObject().SetActive(false);
    });
    BaseView::HideView(std::move(onHidden));
}

void TaskView::OnBackClick() {
    // The top bar and the home are changed in the hidden callback, so they come back after the
    // popup has gone. The callback captures nothing and looks both views up when it runs.
    HideView([] {
        if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>())
            bar->SetTopBarButtons(false, false, false, false, false);
        if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
            home != nullptr && !home->IsActive())
            home->ShowView();
    });
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void TaskView::InitializeSegments(const std::vector<TaskSegmentData>& segments) {
    if (TaskSegmentBar* bar = taskSegmentBar.Get()) bar->Initialize(segments);
}

// Null when the card or its button is missing. The reveal and next-episode buttons are not
// reported here.
engine::GameObject* TaskView::TaskButtonTransform() const {
    TaskViewSlot* slot = taskViewSlot.Get();
    return slot == nullptr ? nullptr : slot->taskCompleteButton.Get();
}

namespace {

// A picture that keeps its proportions and ignores taps, so a tap on the coin reaches the go
// button under it. It has no sprite until one is set.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size) {
    engine::Image& image =
        PopupBuilder::Area(parent, name, position, size).gameObject().AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A card: its heading, the task's picture, title and cost, up to four reward cells and the go button.
TaskViewSlot& Card(engine::GameObject& panel, const std::string& name, const std::string& heading,
                   const std::string& goLabel) {
    // From top to bottom inside the 420 high card: heading 208 to 172, picture 170 to 10, title 10
    // to -30, rewards -37 to -93, button -112 to -188. Changing one height means moving its
    // neighbours.
    engine::GameObject& root = PopupBuilder::Area(panel, name, {0.0f, -40.0f}, {460.0f, 420.0f}).gameObject();
    TaskViewSlot& slot = root.AddComponent<TaskViewSlot>();
    if (!heading.empty())
        PopupBuilder::Label(root, "Heading", heading, {0.0f, 190.0f}, {420.0f, 36.0f}, 24.0f).bold = true;
    slot.taskProgressionViewImage = &Picture(root, "Picture", {0.0f, 90.0f}, {160.0f, 160.0f});
    slot.taskTitle = &PopupBuilder::Label(root, "TaskTitle", "", {0.0f, -10.0f}, {420.0f, 40.0f}, 26.0f);
    engine::GameObject& rewards =
        PopupBuilder::Area(root, "Rewards", {0.0f, -65.0f}, {420.0f, 56.0f}).gameObject();
    slot.taskRewardObject = &rewards;
    // The centres fall at -150, -50, 50 and 150; with cells 96 wide that leaves gaps of 4.
    // InitializeSlot walks these cells, so a fifth reward would have no cell to appear in.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& cell = PopupBuilder::Area(rewards, "Reward" + std::to_string(i),
                                                      {-150.0f + 100.0f * i, 0.0f}, {96.0f, 52.0f})
                                       .gameObject();
        TaskViewSlot::RewardCell reward;
        reward.root = &cell;
        reward.rewardImage = &Picture(cell, "Image", {-24.0f, 0.0f}, {44.0f, 44.0f});
        reward.rewardText = &PopupBuilder::Label(cell, "Text", "", {24.0f, 0.0f}, {52.0f, 40.0f}, 22.0f);
        slot.taskSlotRewards.push_back(reward);
    }
    // The button's handler holds the card weakly, so a press after the card is destroyed does
    // nothing.
    engine::Weak<TaskViewSlot> weak(&slot);
    // The coin, the caption and the price side by side, none over another, whatever the caption.
    engine::Button& go = PopupBuilder::LabelledButton(root, "GoButton", goLabel, {0.0f, -150.0f},
                                                      {260.0f, 76.0f}, PopupBuilder::kButtonColour, [weak] {
                                                          if (TaskViewSlot* card = weak.Get())
                                                              card->OnCompleteButtonClick();
                                                      });
    // The button reaches from -130 to 130. Insets of 58 and 84 put the caption between -72 and 46,
    // clear of the coin, which ends at -74, and of the price, which starts at 52.
    if (engine::GameObject* caption = go.gameObject().Find("Label"))
        caption->GetComponent<engine::RectTransform>()->SetStretch({58.0f, 0.0f}, {-84.0f, 0.0f});
    slot.taskCompleteButton = &go.gameObject();
    slot.taskCost = &PopupBuilder::Label(go.gameObject(), "Cost", "", {88.0f, 0.0f}, {72.0f, 50.0f}, 26.0f);
    Picture(go.gameObject(), "CoinIcon", {-96.0f, 0.0f}, {44.0f, 44.0f})
        .SetSprite(engine::SpriteLibrary::Get("Coin"));
    // Cards start off; Activate turns on the one that is needed.
    root.SetActive(false);
    return slot;
}

// The progress bar: a track, its fill pulled in from the right, and "<done> / <total>".
TaskSegmentBar& SegmentBar(engine::GameObject& panel) {
    // Used for both the track and the fill's total width, which must match for the fill to cover
    // the right share of the track.
    constexpr float kWidth = 400.0f;
    engine::GameObject& object =
        PopupBuilder::Area(panel, "TaskSegmentBar", {0.0f, 205.0f}, {kWidth, 30.0f}).gameObject();
    engine::Image& track = object.AddComponent<engine::Image>();
    track.color = engine::Color(0.80f, 0.72f, 0.60f, 1.0f);
    TaskSegmentBar& bar = object.AddComponent<TaskSegmentBar>();
    engine::GameObject& fillObject = engine::GameObject::Create("Fill", &object);
    fillObject.AddComponent<engine::RectTransform>().SetStretch();
    engine::Image& fill = fillObject.AddComponent<engine::Image>();
    fill.color = engine::Color(0.45f, 0.72f, 0.40f, 1.0f);
    fill.raycastTarget = false;
    UIPerfectFill& pull = fillObject.AddComponent<UIPerfectFill>();
    pull.totalWidth = kWidth;
    // Starts empty, in step with the "0 / 0" text, until the bar is given its segments and
    // updated.
    pull.Fill(0.0f);
    bar.fillBar = &pull;
    bar.progressText =
        &PopupBuilder::Label(object, "Progress", "0 / 0", {0.0f, 0.0f}, {200.0f, 30.0f}, 22.0f);
    return bar;
}

}  // namespace

// Builds the popup and wires its weak references; SetView supplies the content later. The panel is
// 600 high: title at the top, then the progress bar from 220 to 190, then the cards from 170 down
// to -250.
TaskView& TaskView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("TaskView", canvas);
    TaskView& view = root.AddComponent<TaskView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<TaskView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 600.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 255.0f}, {420.0f, 56.0f}, 36.0f).bold = true;

    view.taskSegmentBar = &SegmentBar(panel);

    // The ordinary card has no heading, so no label is made for it.
    view.taskViewSlot = &Card(panel, "TaskViewSlot", "", "Go");
    view.revealSlot = &Card(panel, "RevealSlot", "The big reveal", "Reveal");
    view.nextLumaroSlot = &Card(panel, "NextLumaroSlot", "A new episode", "Go");
    engine::GameObject& soon =
        PopupBuilder::Area(panel, "ComingSoonSlot", {0.0f, -40.0f}, {460.0f, 420.0f}).gameObject();
    // A bare slot with no picture, texts or button: it exists so that this card can be switched
    // and recorded like the others.
    view.comingSoonSlot = &soon.AddComponent<TaskViewSlot>();
    PopupBuilder::Label(soon, "Info", kComingSoon, {0.0f, 40.0f}, {420.0f, 80.0f}, 26.0f);
    soon.SetActive(false);

    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {215.0f, 265.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (TaskView* target = weak.Get()) target->OnBackClick();
                                 });
    return view;
}

}  // namespace game
