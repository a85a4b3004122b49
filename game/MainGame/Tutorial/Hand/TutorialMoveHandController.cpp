/*
 * Runs the inherited sequence between two places instead of at one target. The drag and drop
 * places are stored first, then StartHandAnimation hands both to the stage together with playCount
 * and lets the base's ExecuteSequence chain the entries. The base's targetTransform and offset
 * play no part here.
 */
#include "game/MainGame/Tutorial/Hand/TutorialMoveHandController.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Tutorial/Hand/TutorialHandAnimation.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

// Only stores the places; a null cell empties its end.
void TutorialMoveHandController::SetMergeCells(Cell* drag, Cell* drop) {
    _dragPlace = drag == nullptr ? nullptr : &drag->gameObject();
    _dropPlace = drop == nullptr ? nullptr : &drop->gameObject();
}

// The target becomes the drag end and, unlike SetDragPlace, goes to the stage at once. The drop
// place sent with it is the one held at that moment, so it should be set earlier. The sequence
// itself is not started.
void TutorialMoveHandController::SetTargetTransform(engine::GameObject* target) {
    _dragPlace = target;
    if (TutorialElementHandler* stage = TutorialElementHandler::Instance())
        stage->SetActiveDragUpHand(true, _dragPlace.Get(), _dropPlace.Get(), playCount);
}

void TutorialMoveHandController::StartHandAnimation() {
    currentIndex = 0;
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    TutorialHandAnimation* hand = Hand();
    if (stage == nullptr || hand == nullptr) return;
    stage->SetActiveDragUpHand(true, _dragPlace.Get(), _dropPlace.Get(), playCount);
    // Held as the base type, since ExecuteSequence and its index live there.
    hand->SetAnimationEndAction([weak = engine::Weak<TutorialHandController>(this)] {
        if (TutorialHandController* controller = weak.Get()) controller->ExecuteSequence();
    });
    ExecuteSequence();
}

// The stage call gets no places, but this object keeps its own two, so another start plays between
// them again.
void TutorialMoveHandController::StopAnimation() {
    if (TutorialHandAnimation* hand = Hand()) hand->ResetHand();
    if (TutorialElementHandler* stage = TutorialElementHandler::Instance())
        stage->SetActiveDragHand(false, nullptr, nullptr);
}

void TutorialMoveHandController::ReadFields(const TutorialFields& fields) {
    TutorialHandController::ReadFields(fields);
    // Takes effect at the next StartHandAnimation or SetTargetTransform, which pass it to the
    // stage.
    playCount = fields.Get("playCount", playCount);
}

TutorialOperations TutorialMoveHandController::Operations() {
    TutorialOperations operations = TutorialHandController::Operations();
    operations["SetMergeCells"] = {TutorialValueKind::Cells, [this](const TutorialValue& value) {
                                       // A value of another kind leaves both places as they were.
                                       if (const auto* cells = std::get_if<TutorialCells>(&value))
                                           SetMergeCells(cells->first.Get(), cells->second.Get());
                                   }};
    operations["SetDragPlace"] = {TutorialValueKind::Transform,
                                  [this](const TutorialValue& value) { SetDragPlace(TransformOf(value)); }};
    operations["SetDropPlace"] = {TutorialValueKind::Transform,
                                  [this](const TutorialValue& value) { SetDropPlace(TransformOf(value)); }};
    return operations;
}

}  // namespace game
