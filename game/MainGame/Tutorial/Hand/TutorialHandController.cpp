/*
 * Plays a list of hand primitives on the stage's hand by having each one's end start the next.
 * StartHandAnimation shows the hand at the target, installs ExecuteSequence as the hand's end
 * action and calls it once; from then on the hand drives the chain. currentIndex is the one piece
 * of progress kept, and it names the next entry to play. The target has to be set before the
 * start, because its position is read only then.
 */
#include "game/MainGame/Tutorial/Hand/TutorialHandController.h"

#include <string>

#include "game/MainGame/Tutorial/Hand/TutorialHandAnimation.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

// Looked up again on each call, so callers test for null instead of holding a pointer across a
// change of stage.
TutorialHandAnimation* TutorialHandController::Hand() {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    return stage == nullptr ? nullptr : stage->tutorialHandAnimation.Get();
}

// The position is taken once, so a target that moves later is not followed.
void TutorialHandController::StartHandAnimation() {
    currentIndex = 0;
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    TutorialHandAnimation* hand = Hand();
    if (stage == nullptr || hand == nullptr) return;
    engine::Vector3 at;
    if (engine::GameObject* target = targetTransform.Get())
        at = TutorialElementHandler::StagePointOf(*target);
    stage->SetActiveTapHand(true, at + offsetTargetTransform);
    // The hand has a single end action, so starting this controller takes the hand over from
    // whichever set it before. It is set before the first entry plays, since that entry may end at
    // once. The weak reference makes a late end do nothing once the controller is gone.
    hand->SetAnimationEndAction([weak = engine::Weak<TutorialHandController>(this)] {
        if (TutorialHandController* controller = weak.Get()) controller->ExecuteSequence();
    });
    ExecuteSequence();
}

void TutorialHandController::ExecuteSequence() {
    TutorialHandAnimation* hand = Hand();
    if (hand == nullptr) return;
    // With three entries, the calls play 0, 1 and 2, and the fourth finds index 3: it either wraps
    // to 0 or resets the hand. The empty test keeps a looping but empty list from reading entry 0.
    if (currentIndex >= static_cast<int>(handAnimationSequence.size())) {
        if (!IsLoop || handAnimationSequence.empty()) {
            hand->ResetHand();
            return;
        }
        currentIndex = 0;
    }
    // The index moves on before the entry plays: an entry that ends at once plays the next one.
    HandAnimationType entry = handAnimationSequence[static_cast<size_t>(currentIndex)];
    currentIndex += 1;
    Play(entry);
}

void TutorialHandController::Play(HandAnimationType entry) {
    TutorialHandAnimation* hand = Hand();
    if (hand == nullptr) return;
    switch (entry) {
        case HandAnimationType::HandIn:
            hand->HandIn();
            break;
        case HandAnimationType::HandOut:
            hand->HandOut();
            break;
        case HandAnimationType::HandMove:
            hand->HandMoveAnimation();
            break;
        case HandAnimationType::HandMoveCurve:
            hand->HandMoveWithCurve();
            break;
        case HandAnimationType::HandUp:
            hand->HandUp();
            break;
        case HandAnimationType::HandDown:
            hand->HandPressDown();
            break;
        case HandAnimationType::Tap:
            // Endless tapping runs no end action, so entries after this one are not reached.
            hand->HandTapAnimation();
            break;
        case HandAnimationType::TapCount:
            hand->HandTapAnimationLimitedCount();
            break;
        case HandAnimationType::None:
            break;  // the sequence stops here
    }
}

// Leaves currentIndex as it stands; the next start sets it to 0.
void TutorialHandController::StopAnimation() {
    if (TutorialElementHandler* stage = TutorialElementHandler::Instance())
        stage->SetActiveTapHand(false, {});
    if (TutorialHandAnimation* hand = Hand()) hand->ResetHand();
}

void TutorialHandController::ReadFields(const TutorialFields& fields) {
    IsLoop = fields.Get("IsLoop", IsLoop);
    noOfTimeRepeat = fields.Get("noOfTimeRepeat", noOfTimeRepeat);
    std::vector<float> offset = fields.Get("offsetTargetTransform", std::vector<float>{});
    // An empty list keeps the present offset; two numbers such as 10 and 20 give (10, 20, 0).
    if (!offset.empty() && offset.size() != 2 && offset.size() != 3)
        fields.Fail("offsetTargetTransform", "needs 2 or 3 numbers");
    if (offset.size() >= 2)
        offsetTargetTransform = {offset[0], offset[1], offset.size() == 3 ? offset[2] : 0.0f};
    std::vector<int> sequence = fields.Get("handAnimationSequence", std::vector<int>{});
    // Unlike the other fields, an absent sequence does not keep the old one but leaves the list
    // empty.
    handAnimationSequence.clear();
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] < 0 || sequence[i] > static_cast<int>(HandAnimationType::TapCount))
            fields.Fail("handAnimationSequence[" + std::to_string(i) + "]",
                        "is not a hand animation (0 to 8)");
        handAnimationSequence.push_back(static_cast<HandAnimationType>(sequence[i]));
    }
}

// The entries capture this object, so the table must not be used after it is gone. The virtual
// calls reach a subclass's overrides.
TutorialOperations TutorialHandController::Operations() {
    return {
        {"StartHandAnimation",
         {TutorialValueKind::None, [this](const TutorialValue&) { StartHandAnimation(); }}},
        {"StopAnimation", {TutorialValueKind::None, [this](const TutorialValue&) { StopAnimation(); }}},
        {"SetTargetTransform",
         {TutorialValueKind::Transform,
          [this](const TutorialValue& value) { SetTargetTransform(TransformOf(value)); }}},
    };
}

}  // namespace game
