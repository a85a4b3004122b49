#pragma once
#include <memory>

namespace engine {

/// The shared life flag of an engine object. Weak handles hold it, so they can
/// tell a destroyed object from a live one without touching freed memory.
struct ObjectLife {
    bool alive = true;
};

/// Base of everything the engine can destroy: game objects and components.
/// A copy is a new object with a life of its own.
class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>()) {}
    Object(const Object&) : life_(std::make_shared<ObjectLife>()) {}
    Object& operator=(const Object&) { return *this; }  // identity never changes
    virtual ~Object() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
