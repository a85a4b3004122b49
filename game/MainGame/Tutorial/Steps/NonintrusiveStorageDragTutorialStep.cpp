/*
 * Asks the player to drag something into the storage, with a hand shown moving between two places.
 * A pointer-up on the highlighter starts Check, which waits a little and then asks the storage
 * whether it has been used: if so the step ends, otherwise _onPointerUpStep is raised and the hand
 * stays for another try. EndStep takes down the hand and the dim before the base class finishes
 * the step.
 */
#include "game/MainGame/Tutorial/Steps/NonintrusiveStorageDragTutorialStep.h"

#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void NonintrusiveStorageDragTutorialStep::OnStartStep1() {
    _onStartStep.Invoke();
    TutorialElementHandler* stage = Stage();
    if (stage == nullptr) return;
    stage->RegisterOnHighlighterPointerUp([weak = engine::Weak<NonintrusiveStorageDragTutorialStep>(this)] {
        if (NonintrusiveStorageDragTutorialStep* step = weak.Get()) step->StartCoroutine(step->Check());
    });
    stage->SetActivateBackGround(true, kBackgroundAlpha, false);
    stage->SetActiveDragHand(true, _dragPlace.Get(), _dropPlace.Get());
}

engine::Routine NonintrusiveStorageDragTutorialStep::Check() {
    // The storage is asked three frames after the pointer-up, so a drop that is handled within
    // those frames still counts.
    co_await engine::WaitFrames(3);
    GameStorageHandler* storage = GameStorageHandler::Instance();
    // A storage that does not exist counts as unused, which keeps the step open.
    if (storage != nullptr && storage->IsStorageUsed()) {
        EndStep();
    } else {
        _onPointerUpStep.Invoke();
    }
}

void NonintrusiveStorageDragTutorialStep::EndStep() {
    _onEndStep.Invoke();
    if (TutorialElementHandler* stage = Stage()) {
        stage->SetActiveDragHand(false, nullptr, nullptr);
        stage->SetActivateBackGround(false, 0.0f, false);
    }
    BaseTutorialStep::EndStep();
}

TutorialOperations NonintrusiveStorageDragTutorialStep::Operations() {
    TutorialOperations operations = BaseTutorialStep::Operations();
    operations["SetTransform"] = {TutorialValueKind::Transform,
                                  [this](const TutorialValue& value) { SetTransform(TransformOf(value)); }};
    return operations;
}

TutorialEvent* NonintrusiveStorageDragTutorialStep::EventNamed(std::string_view name) {
    if (name == "_onStartStep") return &_onStartStep;
    if (name == "_onEndStep") return &_onEndStep;
    if (name == "_onPointerUpStep") return &_onPointerUpStep;
    return nullptr;
}

}  // namespace game
