#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Tutorial/TipsDataSO.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The first screen of the game: the start-up loader's progress on a bar
/// that moves towards it at a fixed rate, a cycling "Loading" text, a random
/// tip and the version. When the bar is full it closes and hands over to the
/// transition screen. Active in the start-up scene from the start and never on
/// the back stack; shows itself once, on its first frame. A view of
/// GlobalUIManager; runs once per start of the game.
class LoadingView final : public BaseView {
public:
    static constexpr float kFillPerSecond = 0.25f;  // a full bar takes at least 4 game seconds

    engine::Weak<UIPerfectFill> _fillBar;            // set by the scene builder
    std::shared_ptr<const TipsDataSO> _tipsDataSO;   // may be empty: no tip
    engine::Weak<engine::Text> tipsText;             // may be empty
    engine::Weak<engine::Text> versionText;          // may be empty
    engine::Weak<engine::Text> loadingText;          // may be empty
    engine::Weak<engine::Animator> loadingAnimator;  // content animation; not driven from here
    float speed = 1.0f;                              // content value; the bar's rate is fixed
    float _dummyFillValue = 0.0f;                    // the bar advances up to here whatever the progress

    /// Installs the progress handler, starts the bar and the text, fills the
    /// tip and the version. Does not open the view: it is already visible.
    void ShowView() override;
    /// Keeps the loader's progress; NaN is ignored and other values are clamped to 0..1.
    void SetLoadingProgress(float value);

    float FillValue() const { return _fillValue; }

    /// The screen filling the canvas: title, bar, tip, "Loading" and version;
    /// active, it shows itself on its first frame.
    static LoadingView& Template(engine::GameObject& canvas);

protected:
    void Start() override;  // ShowView, once

private:
    engine::Routine BarRoutine();
    engine::Routine TextRoutine();
    void OnLoadingComplete();

    float _fillValue = 0.0f;  // the last progress reported by the loader, 0..1
    bool shown_ = false;
};

}  // namespace game
