#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Tutorial/TutorialPart.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace engine {
class Image;
}

namespace game {

class TutorialHandAnimation;
class TutorialChatView;
class TutorialDialogueView;

/// One mask of the stage: the image whose rectangle is a hole of light.
struct HighlighterData {
    TutorialHighliterType tutorialHighliterType = TutorialHighliterType::None;
    engine::Weak<engine::Image> transform;
};

/// The stage every tutorial step draws on, on its own canvas above every
/// popup: the dim background with its masks as holes of light, the pointing
/// hand, the speech bubble and the text-only message, and the callbacks the
/// highlighted element's input runs. One per run, built by Template in the
/// game scene.
class TutorialElementHandler final : public Manager<TutorialElementHandler>, public TutorialPart {
public:
    static constexpr float kDefaultAlpha = 0.62f;  // the dim of a running step
    static constexpr int kSortingOrder = 400;      // above every popup, below the highlighted top bar

    bool canTutorialAnimationStart = true;
    engine::Weak<TutorialHandAnimation> tutorialHandAnimation;
    engine::Weak<engine::Image> tutorialBackGroundImage;
    engine::Weak<TutorialChatView> tutorialChatView;
    engine::Weak<TutorialDialogueView> tutorialDialogueView;
    std::vector<HighlighterData> highlighterDatas;
    float speed = 1.0f;  // the background fade takes 1/speed seconds

    /// The stage on its canvas: background and masks, inputs, hand, message views.
    static TutorialElementHandler& Template(engine::GameObject& canvas);

    void SetActivateBackGround(bool state, float alfa, bool isAnimation);
    void ActiveInputBlocker(float alfa) { SetActivateBackGround(true, alfa, false); }
    bool IsBackgroundShown() const;
    float BackgroundAlpha() const;  // the opacity written to the background's "_Color"

    void RegisterOnHighlighterEndDrag(std::function<void()> callback);
    void RegisterOnHighlighterPointerUp(std::function<void()> callback);
    void RegisterOnHighlighterTap(std::function<void()> callback, bool showBackground);
    void DeregisterOnHighlighterActions();
    void OnHighlighterClicked();
    void OnHighlighterEndDrag();
    void OnHighlighterPointerUp();

    void RegisterBackgroundAction(std::function<void()> callback) {
        _backgroundPointerTapAction = std::move(callback);
    }
    void DeregisterBackgroundAction() { _backgroundPointerTapAction = nullptr; }
    void BackGroundClick();

    engine::Image* GetHighlighterTransformByType(TutorialHighliterType type) const;

    void SetActiveTapHand(bool active, engine::Vector3 target);
    void SetActiveDragHand(bool active, engine::GameObject* start, engine::GameObject* end);
    void SetActiveDragUpHand(bool active, engine::GameObject* start, engine::GameObject* end, int playCount);

    /// Where an object stands on the stage: a canvas element's centre, a
    /// world object through the board camera (screen pixels, z 0).
    static engine::Vector3 StagePointOf(const engine::GameObject& target);

    TutorialOperations Operations() override;

protected:
    void Awake() override;

private:
    engine::Routine AnimateBackGround(float alfa);
    void WriteAlpha(float alfa);

    std::function<void()> _backgroundPointerTapAction;
    std::function<void()> _highlighterMouseUpAction;
    std::function<void()> _highlighterEndDragAction;
    std::function<void()> _highlighterPointerTap;
    engine::RoutineHandle fade_;
};

}  // namespace game
