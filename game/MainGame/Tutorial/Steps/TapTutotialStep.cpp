/*
 * Runs a step that can end by a tap, by the loss of its watched target or by word that there is
 * nothing to tap. All three go through EndStep, but the tap alone also runs OnTapAction and the
 * extra actions collected by SetOnTapAction; the other two drop the extras first. running_ is set
 * at the start and cleared in EndStep, and it keeps Update and EndWithoutTarget from ending a step
 * that is not running.
 */
#include "game/MainGame/Tutorial/Steps/TapTutotialStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void TapTutotialStep::OnStartStep1() {
    running_ = true;
    OnStartStep.Invoke();
    TutorialElementHandler* stage = Stage();
    if (stage == nullptr) return;
    stage->RegisterOnHighlighterTap(
        [weak = engine::Weak<TapTutotialStep>(this)] {
            if (TapTutotialStep* step = weak.Get()) step->OnTap();
        },
        true);
    // Any negative value picks the default dim, while 0 is kept as a real alpha.
    const float alpha = backgroundalfa < 0.0f ? TutorialElementHandler::kDefaultAlpha : backgroundalfa;
    stage->SetActivateBackGround(true, alpha, animateBackground);
}

void TapTutotialStep::Update() {
    if (!running_ || !watchingTarget_) return;
    engine::GameObject* target = watchedTarget_.Get();
    if (target != nullptr && target->activeInHierarchy()) return;
    // The lit element went away (its popup closed, its item left): a dim left over nothing
    // to tap would hold the screen until a restart.
    engine::Log::Warning("TapTutotialStep: the target of " + gameObject().name() +
                         " went away; the step ends");
    extraTapActions_.clear();
    EndStep();
}

void TapTutotialStep::WatchTarget(engine::GameObject* target) {
    watchedTarget_ = target;
    // The weak handle reads as null both when no target was set and when the target was destroyed.
    // This flag tells the two apart, so that Update does not end a step that has no target to
    // watch.
    watchingTarget_ = target != nullptr;
}

// The step ends first, so the actions run with its dim already switched off and running_ false.
void TapTutotialStep::OnTap() {
    EndStep();
    OnTapAction.Invoke();
    // Moved out before the loop, so an action that calls SetOnTapAction adds to the member and
    // does not disturb the vector being walked.
    std::vector<std::function<void()>> extras = std::move(extraTapActions_);
    extraTapActions_.clear();
    for (const std::function<void()>& action : extras)
        if (action) action();
}

void TapTutotialStep::SetOnTapAction(std::function<void()> action) {
    if (!action) {
        if (_endWithoutTarget && running_) StartCoroutine(EndWithoutTarget());
        return;
    }
    extraTapActions_.push_back(std::move(action));
}

engine::Routine TapTutotialStep::EndWithoutTarget() {
    co_await engine::NextFrame();
    // The step may have ended during the awaited frame, by a tap for instance.
    if (!running_) co_return;
    engine::Log::Warning("TapTutotialStep: nothing to tap for " + gameObject().name() + "; the step ends");
    extraTapActions_.clear();
    EndStep();
}

void TapTutotialStep::EndStep() {
    running_ = false;
    watchingTarget_ = false;
    if (TutorialElementHandler* stage = Stage()) stage->SetActivateBackGround(false, 0.0f, false);
    OnEndStep.Invoke();
    BaseTutorialStep::EndStep();
}

void TapTutotialStep::ReadFields(const TutorialFields& fields) {
    BaseTutorialStep::ReadFields(fields);
    animateBackground = fields.Get("animateBackground", animateBackground);
    backgroundalfa = fields.Get("backgroundalfa", backgroundalfa);
    _endWithoutTarget = fields.Get("_endWithoutTarget", _endWithoutTarget);
}

TutorialOperations TapTutotialStep::Operations() {
    TutorialOperations operations = BaseTutorialStep::Operations();
    operations["SetOnTapAction"] = {TutorialValueKind::Action, [this](const TutorialValue& value) {
                                        if (const auto* action = std::get_if<std::function<void()>>(&value))
                                            SetOnTapAction(*action);
                                    }};
    operations["WatchTarget"] = {TutorialValueKind::Transform,
                                 [this](const TutorialValue& value) { WatchTarget(TransformOf(value)); }};
    return operations;
}

TutorialEvent* TapTutotialStep::EventNamed(std::string_view name) {
    if (name == "OnTapAction") return &OnTapAction;
    if (name == "OnStartStep") return &OnStartStep;
    if (name == "OnEndStep") return &OnEndStep;
    return nullptr;
}

}  // namespace game
