#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/BaseDialogueDataSo.h"

namespace game {

/// The two-sided conversation scene of an animator entry: two speakers, a
/// box and a text on each side, a dark overlay over each speaker and a mask
/// whose size follows the speaking side. Fades in as it starts; each line
/// shows in its side's box, and a change of side darkens the listener and
/// lightens the speaker over _animationTime. On the root of an animator
/// template; the animator panel clones it per entry and destroys the clone.
class DialogueAnimatorAnimation final : public engine::Behaviour {
public:
    static constexpr float kFadeRate = 2.0f;      // canvas group alpha per second
    static constexpr float kOverlayAlpha = 0.6f;  // the listener's darkening

    engine::Weak<engine::Image> _mask;                // set by the template
    float _animationTime = 0.4f;                      // seconds of a change of side; > 0
    engine::Vector2 _maskStartHeight;                 // the mask's size for a Left speaker
    engine::Vector2 _maskEndHeight;                   // and for any other
    engine::Weak<engine::Image> _leftCharacterFade;   // set by the template
    engine::Weak<engine::Image> _rightCharacterFade;  // set by the template
    engine::Weak<engine::GameObject> _leftDialogueBox;
    engine::Weak<engine::GameObject> _rightDialogueBox;
    engine::Weak<engine::Text> _leftDialogue;
    engine::Weak<engine::Text> _rightDialogue;
    engine::Weak<engine::CanvasGroup> _canvasGroup;
    int currentDialogueIndex = 0;                                     // run time: the line shown
    CharacterPosition currentCharPosition = CharacterPosition::None;  // run time: the side last shown

    /// Keeps the entry and the completion, fades in and shows the first line.
    void Init(std::shared_ptr<const AnimatorDialogueDataSo> dialogueData,
              std::function<void()> onDialogueComplete);
    void UpdateDialogue();
    void OnClickNext();  // the clone's next button
    void PlayCanvasFadeAnimation(float startAlpha, float endAlpha, std::function<void()> action);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueAnimatorAnimation>(*this);
    }

private:
    engine::Routine FadeCanvas(float from, float to, std::function<void()> action);
    engine::Routine FadeOverlay(engine::Weak<engine::Image> overlay, float from, float to);
    engine::Routine SizeMask(engine::Vector2 from, engine::Vector2 to);

    std::shared_ptr<const AnimatorDialogueDataSo> _dialogueData;
    std::function<void()> _onDialogueComplete;
    engine::RoutineHandle canvasFade_;
    engine::RoutineHandle leftFade_;
    engine::RoutineHandle rightFade_;
    engine::RoutineHandle maskSize_;
};

}  // namespace game
