#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/material/Renderer.h"
#include "engine/math/AnimationCurve.h"

namespace game {

/// Shows and hides the story character's figure (the object it sits on) and
/// drives two float values of every renderer's own material: the opacity
/// "_mainOpacity" and the darkening "_blackout", at once or as a short
/// transition. One transition at a time: a request while one runs starts
/// nothing and its completion is dropped.
class CharacterRenderersHandler final : public engine::Behaviour {
public:
    static constexpr float lerpDuration = 0.3f;
    static constexpr float curveDuration = 1.2f;
    static constexpr const char* MESH_ALPHA = "_mainOpacity";
    static constexpr const char* BLACKOUT = "_blackout";

    std::vector<engine::Weak<engine::Renderer>> renderers;
    engine::RoutineHandle textureRoutine;

    /// Every renderer under root, inactive ones included.
    void OnCharacterInit(engine::GameObject& root);
    void SetRenderersActive(bool active);
    void SetInstantAlpha(float value);
    /// Fades out, then hides the figure and puts its opacity back to 1.
    void FadeCharacter(std::function<void()> onComplete);
    void UndoCharacterFade(std::function<void()> onComplete);
    void BlackoutCharacter(std::function<void()> onComplete = nullptr);
    void UndoCharacterBlackout(std::function<void()> onComplete = nullptr);
    /// "_blackout" at 1 − curve(t) over 1.2 s.
    void UndoCharacterBlackout(const engine::AnimationCurve& curve, std::function<void()> onComplete);
    void SetMaterialValue(float value, const std::string& propertyName);

    bool IsTransitionRunning() const { return textureRoutine.Running(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterRenderersHandler>(*this);
    }

private:
    void StartTransition(std::string property, float seconds, std::function<float(float)> value,
                         std::function<void()> onComplete);
    engine::Routine Transition(std::string property, float seconds, std::function<float(float)> value,
                               std::function<void()> onComplete);
};

}  // namespace game
