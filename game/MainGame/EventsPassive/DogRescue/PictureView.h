#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// A full-screen picture that opens a story moment (the start of a Dog
/// Rescue run). A tap plays its animator's state once when it has one, and
/// the next tap (the first without an animator) closes it; closed, it runs
/// its hide action and destroys itself. Made from its template for one
/// showing.
class PictureView final : public BaseView {
public:
    engine::Weak<engine::Animator> afterTapAnimation;  // may be empty
    std::string inAnimation;                           // the animator state the first tap plays
    std::function<void()> hideAction;
    bool isAfterTapAnimationPlayed = false;

    void Show(std::function<void()> action);  // keeps the action and opens the view
    void OnTap();
    /// The base hide with the hide action as its completion, then the object goes.
    void HideView(std::function<void()> onHidden = {}) override;

    /// The view, inactive, showing the sprite over the whole screen with a title and a tap hint.
    static engine::Template Template(const std::string& sprite, const std::string& title);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PictureView>(*this); }

private:
    bool hidden_ = false;
};

}  // namespace game
