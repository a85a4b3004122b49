#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The idle hint's hand: a world sprite that glides in from the world origin
/// onto its target, taps it once or twice over and over with a small burst,
/// and follows the target while it moves. Drawn by its own camera over the
/// canvases, so it can point at a button as well as at a board item; the
/// camera keeps to the board camera's view. One object under NudgeHandler,
/// hidden between hints; every routine stops when it is hidden.
class NudgeHand final : public engine::Behaviour {
public:
    static constexpr int kNudgeLayer = 13;  // the object layer only the hint's camera draws

    engine::Weak<engine::GameObject> handTransform;         // the moving hand
    engine::Weak<engine::SpriteRenderer> hand;              // the hand picture
    engine::Weak<engine::ParticleSystem> tapPs;             // the burst of each press
    engine::Weak<engine::ParticleSystem> particleRenderer;  // the burst's renderer settings
    std::vector<engine::SpritePtr> hands;                   // 0 finger up, 1 finger pressed
    engine::Weak<engine::GameObject> startPosition;         // the target of the hint; set per hint
    float speed = 2.0f;                                     // a follow move takes 1/speed seconds
    float handInOutSpeed = 3.0f;                            // the fade takes 1/handInOutSpeed seconds
    float tappingSpeed = 0.15f;                             // the tap phase unit, seconds
    std::function<void()> nextAnimation;                    // what follows the fade-in
    engine::RoutineHandle tapAnimation;                     // the kept follow routine
    engine::RoutineHandle moveAnimation;                    // a running move
    engine::Weak<engine::Camera> camera_;                   // the hint's own camera; set by the template

    /// The hand under parent, hidden, with its camera.
    static NudgeHand& Template(engine::GameObject& parent);

    void ActivateHand();
    /// Sorting back to the defaults, routines stopped, hidden, back at the world origin.
    void DeActivateHand();
    bool IsActive() const;
    void SetSorting(int order, const std::string& layer);
    void ResetSorting();
    void OnTapAnimation(bool doubleTapEnable);

    /// Where the target stands in the world: a UI element's centre through the
    /// board camera, a world object's position. None once the target is gone.
    std::optional<engine::Vector3> TargetPoint() const;
    bool Pressed() const { return pressed_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;  // the camera keeps to the board camera

private:
    engine::Routine FadeIn(bool doubleTapEnable);
    engine::Routine FlyIn();
    engine::Routine PressLoop(bool doubleTapEnable);
    engine::Routine Follow();
    engine::Routine Move(engine::Vector3 from, engine::Vector3 to);
    void SetPressed(bool pressed);
    void SetLook(float scale, float alpha);
    void PlaceAt(engine::Vector3 at);
    const engine::Camera* BoardCamera() const;

    std::string _defaultSortingLayer;
    int _defaultSortingOrder = 0;
    float restScale_ = 1.0f;  // the hand's scale at the end of its fade
    bool pressed_ = false;
};

}  // namespace game
