#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

/// A handle to an engine object (or to an interface one implements) that reads
/// as none once the object is destroyed. Keep one wherever a plain pointer
/// could outlive its target: in a field, a lambda capture, across a co_await.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) { Reset(target); }  // NOLINT: implicit like a pointer
    Weak(T& target) { Reset(&target); }
    template <class U>
    Weak(const Weak<U>& other) : life_(other.LifeHandle()), target_(other.Get()) {}

    T* Get() const { return (life_ != nullptr && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset(T* target = nullptr) {
        target_ = target;
        life_.reset();
        if (target == nullptr) return;
        if (const Object* object = dynamic_cast<const Object*>(target)) life_ = object->Life();
    }

    /// True for the same target, also once it is destroyed.
    bool Is(const T* other) const { return target_ == other && other != nullptr; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

    const std::shared_ptr<ObjectLife>& LifeHandle() const { return life_; }

private:
    std::shared_ptr<ObjectLife> life_;
    T* target_ = nullptr;
};

}  // namespace engine
