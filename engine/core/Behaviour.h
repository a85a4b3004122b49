#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

/// A component with an enabled flag and the per-frame lifecycle: OnEnable,
/// Start (once, before its first Update), Update, LateUpdate, OnDisable, and
/// the application focus and pause hooks. Owns the routines it starts.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// Runs the routine at once up to its first wait. A behaviour that is not
    /// active and enabled cannot start one: it logs a warning and returns an
    /// empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllCoroutines();

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}  // the program is closing, before the world goes

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool startQueued_ = false;
    int updateIndex_ = -1;  // slot in the world's update list once started
};

}  // namespace engine
