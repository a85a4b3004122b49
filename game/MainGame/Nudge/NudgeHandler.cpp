/*
 * Decides when the hint hand appears and what it points at. Update starts the idle watch while the
 * board is in play and untouched, and stops it on a touch; the watch calls TryStartNudge at
 * intervals, which picks a target and passes it to ActivateNudge. A second routine looks for
 * touches and ends the watch as well. Requests made while a popup is queued wait in a single slot
 * that Update empties later. The helper functions at the top find possible targets and return null
 * when their managers or views are absent.
 */
#include "game/MainGame/Nudge/NudgeHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawer.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/Bubble/BubbleItem.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Tutorial/Hand/TutorialHandAnimation.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {
namespace {

constexpr float kFirstWaitSeconds = 2.0f;  // after the finger lifts, before the first interval

// A missing tutorial stage or hand counts as not shown, so hints work without a tutorial in the
// scene.
bool TutorialHandShown() {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    TutorialHandAnimation* hand = stage == nullptr ? nullptr : stage->tutorialHandAnimation.Get();
    return hand != nullptr && hand->gameObject().activeInHierarchy();
}

// A popup of the one-at-a-time queue (a level-up, a new feature) is open or waiting.
bool PopupQueued() {
    QueueHandler* queue = QueueHandler::Instance();
    return queue != nullptr && queue->QueueCount() > 0;
}

// Returns 0 without a stack handler, which keeps the idle watch from hinting, since it asks for
// exactly 1.
int StackCount() {
    StackHandler* stack = StackHandler::Instance();
    return stack == nullptr ? 0 : stack->StackCount();
}

// The first bubble (registry order) holding an item of a category an open order still misses.
BubbleItem* BubbleHint() {
    ItemHandler* items = ItemHandler::Instance();
    GameOrderHandler* orders = GameOrderHandler::Instance();
    BoardItemDataHandler* data = BoardItemDataHandler::Instance();
    if (items == nullptr || orders == nullptr || data == nullptr) return nullptr;
    const ItemHandler::ItemList* bubbles = items->GetItems(ItemType::Bubble);
    if (bubbles == nullptr) return nullptr;
    // Items are matched by category, not by id, so a bubble fits when its item shares the category
    // of a missing one. Ids without a definition are skipped.
    std::vector<std::string> missing;
    for (const std::string& id : orders->GetUnreadyOrderItems()) {
        if (std::shared_ptr<BaseItemDataSO> definition = data->TryGetBaseItemDataSO(id))
            missing.push_back(definition->CategoryId());
    }
    for (const engine::Weak<BaseItem>& entry : *bubbles) {
        auto* bubble = dynamic_cast<BubbleItem*>(entry.Get());
        // A bursting bubble is about to go, so it is passed over, as are destroyed entries.
        if (bubble == nullptr || bubble->IsBursting()) continue;
        if (std::find(missing.begin(), missing.end(), bubble->CategoryId()) != missing.end()) return bubble;
    }
    return nullptr;
}

BaseItem* SelectedItem() {
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    return frame == nullptr ? nullptr : frame->CurrentFramedItem();
}

// Needs a gift available and a box on show. The layout's box is preferred, and the registered view
// is asked only when the layout has none.
engine::GameObject* GiftTarget() {
    DataManager* wallet = DataManager::Instance();
    CharacterDataHandler* gifts =
        wallet == nullptr ? nullptr : wallet->GetDataHandler<CharacterDataHandler>();
    if (gifts == nullptr || !gifts->IsGiftAvailable()) return nullptr;
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    CharacterGiftView* box = layout == nullptr ? nullptr : layout->characterGiftView.Get();
    if (box == nullptr) box = CoreUIManager::GetView<CharacterGiftView>();  // the board's own box
    return box == nullptr || !box->IsShown() ? nullptr : &box->NudgeTarget().gameObject();
}

// Applies when the framed item is a source that cannot spawn now and its button is visible in the
// info bar. A source that can spawn leaves the choice to the next candidate.
engine::GameObject* SkipButtonTarget() {
    auto* source = dynamic_cast<SimpleSourceItem*>(SelectedItem());
    if (source == nullptr || source->GetCanSpawn()) return nullptr;
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    MiniInfoViewButton* skip = bar == nullptr ? nullptr : bar->GetUnlockButton();
    if (skip == nullptr || !skip->gameObject().activeInHierarchy()) return nullptr;
    return &skip->gameObject();
}

// The first source of the board, when it is a stacked source that can spawn and an order misses an item.
engine::GameObject* SourceTarget() {
    GameOrderHandler* orders = GameOrderHandler::Instance();
    ItemHandler* items = ItemHandler::Instance();
    // An empty id means no order is short of an item, so tapping a source would not help one.
    if (orders == nullptr || items == nullptr || orders->GetFirstNotReadyItem().empty()) return nullptr;
    const ItemHandler::ItemList* sources = items->GetItems(ItemType::Source);
    if (sources == nullptr) return nullptr;
    for (const engine::Weak<BaseItem>& entry : *sources) {
        BaseItem* first = entry.Get();
        if (first == nullptr) continue;  // destroyed entries read as none
        auto* source = dynamic_cast<SimpleSourceItem*>(first);
        // The first live entry decides alone. If it cannot spawn, the result is null even when a
        // later source could.
        return source != nullptr && source->GetCanSpawn() ? &source->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace

NudgeHandler& NudgeHandler::Build(engine::Scene& scene, const engine::ContentFolder& folder) {
    engine::GameObject& object = engine::GameObject::CreateInScene("NudgeHandler", scene);
    NudgeHandler& handler = object.AddComponent<NudgeHandler>();
    // The hand must exist before Configure runs, because Configure writes the speeds and sprites
    // into it.
    handler.nudgeHand = &NudgeHand::Template(object);
    // Over the home, the board and its screen; under the wallet strip, toasts, the loading screens and
    // tutorials.
    engine::WorldDrawer::SetOverCanvasOrder(kDrawnUnderCanvasOrder);
    Configure(folder.Open(kContentFile), handler);
    return handler;
}

// Values are stored as they are read, so after a throw the handler holds the fields read so far.
// Without a hand, only the handler's own four fields are read.
void NudgeHandler::Configure(const engine::ContentFile& file, NudgeHandler& handler) {
    handler.maxLevel = file.ReadField<int>("maxLevel");
    handler.maxLevelForBubble = file.ReadField<int>("maxLevelForBubble");
    handler.canNudgeStart = file.ReadField<bool>("canNudgeStart");
    handler._wait = file.ReadField<float>("_wait");
    if (handler._wait <= 0.0f) throw engine::ContentError(file.Name(), "_wait", "must be above 0");
    NudgeHand* hand = handler.nudgeHand.Get();
    if (hand == nullptr) return;
    hand->speed = file.ReadField<float>("speed");
    hand->handInOutSpeed = file.ReadField<float>("handInOutSpeed");
    hand->tappingSpeed = file.ReadField<float>("tappingSpeed");
    // The hand's loops add frame time multiplied by these speeds until they reach 1; at zero or
    // below they would never end.
    if (hand->speed <= 0.0f) throw engine::ContentError(file.Name(), "speed", "must be above 0");
    if (hand->handInOutSpeed <= 0.0f)
        throw engine::ContentError(file.Name(), "handInOutSpeed", "must be above 0");
    if (hand->tappingSpeed <= 0.0f)
        throw engine::ContentError(file.Name(), "tappingSpeed", "must be above 0");
    const auto sprites = file.ReadField<std::vector<std::string>>("hands");
    // SetPressed uses index 0 for the raised finger and 1 for the pressed one, so any other count
    // is refused.
    if (sprites.size() != 2)
        throw engine::ContentError(file.Name(), "hands", "must name two sprites: finger up, finger pressed");
    hand->hands.clear();
    for (size_t i = 0; i < sprites.size(); ++i) {
        engine::SpritePtr sprite = engine::SpriteLibrary::Get(sprites[i]);
        if (sprite == nullptr)
            throw engine::ContentError(file.Name(), "hands[" + std::to_string(i) + "]", "names no sprite");
        hand->hands.push_back(sprite);
    }
    // Replaces the picture chosen in the template, which would otherwise stay until the first
    // SetPressed call.
    if (engine::SpriteRenderer* picture = hand->hand.Get()) picture->sprite = hand->hands[0];
}

// The order matters: hints that must give way are removed first, then a waiting hint may be shown,
// and last the touch state starts or stops the watches. A touch in this same frame can therefore
// hide a hint that was just given.
void NudgeHandler::Update() {
    // A lesson that dims the screen takes over: a hint already showing (the one given on entering
    // the board) gives way to it.
    if (TutorialElementHandler* stage = TutorialElementHandler::Instance();
        stage != nullptr && stage->IsBackgroundShown() && HandShown())
        DeactivateNudge();
    // A hand over a modal popup would point through it: the hint waits for the popup queue.
    if (PopupQueued()) {
        if (HandShown()) DeactivateNudge();
    } else if (engine::GameObject* target = waitingTarget_.Get()) {
        // The slot is cleared before the call, so the request is tried once. If ActivateNudge
        // refuses it, because the tutorial hand shows for example, it is dropped rather than
        // repeated each frame.
        waitingTarget_.Reset();
        ActivateNudge(*target, waitingDoubleTap_, waitingForced_);
    }
    // The idle watch runs only while nothing touches the screen during board play.
    const bool touching = engine::Input::touchCount() > 0;
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const bool board = GameManager::IsCoreGameplayActive();
    // A mouse press on the board with no touches meets both conditions: the watch is started, then
    // stopped. StopDetectionRoutine does nothing unless the watch runs, so starting it first lets
    // the press hide a hand that was shown without one. With a finger held down only the stop
    // applies, and off the board nothing is started.
    if ((!touching || pressed) && board) StartDetectionRoutine();
    if (touching || (pressed && board)) StopDetectionRoutine();
}

bool NudgeHandler::Touching() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButtonDown(0);
}

// A request is dropped while either hand shows. Under a queued popup it is stored instead, and a
// newer request overwrites the stored one. The slot is a weak reference, so a target destroyed in
// the meantime is forgotten.
void NudgeHandler::ActivateNudge(engine::GameObject& target, bool doubleTapEnable, bool isForced) {
    NudgeHand* hand = nudgeHand.Get();
    if (hand == nullptr || TutorialHandShown() || hand->IsActive()) return;
    if (PopupQueued()) {
        waitingTarget_ = &target;
        waitingDoubleTap_ = doubleTapEnable;
        waitingForced_ = isForced;
        return;
    }
    // Set before the animation starts, because its first placement reads the target.
    hand->startPosition = &target;
    hand->ActivateHand();
    hand->OnTapAnimation(doubleTapEnable);
    // A running idle watch keeps its timing: its next attempt is refused while the hand shows.
    if (isForced)
        StartNudgeDetection();
    else
        StartDetectionRoutine();
}

// Works even when canNudgeStart is off, unlike StopDetectionRoutine. On an untouched board Update
// starts the watches again, so the wait begins from zero.
void NudgeHandler::DeactivateNudge() {
    StopWatches();
    if (NudgeHand* hand = nudgeHand.Get()) hand->DeActivateHand();
}

void NudgeHandler::DeactivateNudgeForceFully() {
    DeactivateNudge();
}

// The two routines are checked separately, so a watch begun by a forced hint gains its touch watch
// here without losing the time it has already waited.
void NudgeHandler::StartDetectionRoutine() {
    if (!canNudgeStart) return;
    if (!_nudgeDetectionRoutine.Running()) _nudgeDetectionRoutine = StartCoroutine(NudgeDetection());
    if (!_touchDetectionRoutine.Running()) _touchDetectionRoutine = StartCoroutine(TouchDetection());
}

void NudgeHandler::StartNudgeDetection() {
    if (!canNudgeStart || _nudgeDetectionRoutine.Running()) return;
    _nudgeDetectionRoutine = StartCoroutine(NudgeDetection());
}

// The hand is hidden only if the idle watch runs; a caller that must hide it in any case uses
// DeactivateNudge.
void NudgeHandler::StopDetectionRoutine() {
    if (!canNudgeStart || !_nudgeDetectionRoutine.Running()) return;
    if (NudgeHand* hand = nudgeHand.Get(); hand != nullptr && hand->IsActive()) hand->DeActivateHand();
    StopWatches();
}

void NudgeHandler::StopWatches() {
    _nudgeDetectionRoutine.Stop();
    _touchDetectionRoutine.Stop();
}

// Lasts until the hand is next hidden, since DeActivateHand restores the default sorting.
void NudgeHandler::SetNudgeSorting(int order, const std::string& layer) {
    if (NudgeHand* hand = nudgeHand.Get()) hand->SetSorting(order, layer);
}

bool NudgeHandler::HandShown() const {
    NudgeHand* hand = nudgeHand.Get();
    return hand != nullptr && hand->IsActive();
}

// With the default _wait of 5 the attempts come 7, 12 and 17 seconds after the start. Stopping the
// routine loses the count, so each restart waits the first 2 seconds again.
engine::Routine NudgeHandler::NudgeDetection() {
    engine::WaitSeconds settle(kFirstWaitSeconds);
    co_await settle;
    while (true) {
        engine::WaitSeconds interval(_wait);
        co_await interval;
        // Exactly one entry in the stack is required. With none or several the attempt is skipped,
        // but the loop goes on and tries after the next interval.
        if (StackCount() == 1) TryStartNudge();
    }
}

// Looks every second frame and acts once: after a touch it waits two more frames, stops both
// watches, itself included, and ends. StartDetectionRoutine must start a new one for the next
// watch.
engine::Routine NudgeHandler::TouchDetection() {
    while (true) {
        engine::WaitFrames skip(2);
        co_await skip;
        if (!Touching()) continue;
        engine::WaitFrames settle(2);
        co_await settle;
        StopDetectionRoutine();
        co_return;
    }
}

// Candidates are tried in a fixed order: bubble, gift, skip button, source. With the default
// limits of 6 and 8, a player at level 6 can get any of them, level 7 gets no bubble hints and
// level 9 gets none at all.
void NudgeHandler::TryStartNudge() {
    if (StackCount() > 1) return;
    const int level = DataManager::ExperienceLevel();
    if (level <= maxLevelForBubble) {
        BubbleItem* bubble = BubbleHint();
        // A bubble that is already selected needs no pointer, so the search goes on with the other
        // candidates.
        if (bubble != nullptr && bubble != SelectedItem()) {
            ActivateNudge(bubble->gameObject(), false, false);
            return;
        }
    }
    if (level > maxLevel) return;
    engine::GameObject* target = GiftTarget();
    bool doubleTap = false;
    if (target == nullptr) target = SkipButtonTarget();
    if (target == nullptr) {
        target = SourceTarget();
        // A source is the only target tapped twice; the flag is read only if one was found.
        doubleTap = true;
    }
    if (target != nullptr) ActivateNudge(*target, doubleTap, false);
}

}  // namespace game
