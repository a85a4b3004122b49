#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// A switchable thing of a room or a character (a sofa, a hairstyle). It is
/// set and unset by playing one of its four effect lists, animated or
/// instant; the effects show the change, the item only counts their ends.
/// An item authored without any effect at all is a plain look: setting it
/// shows its object and unsetting hides it. The story's loaders create it
/// with its entity and call Init once before any list plays; it lives as
/// long as the loaded scenario.
class Item final : public engine::Behaviour {
public:
    using Effects = std::vector<engine::Weak<ItemFxEffectBase>>;
    static constexpr int kSet = 0, kUnset = 1, kInstantSet = 2, kInstantUnset = 3;

    Effects setEffects;
    Effects unsetEffects;
    Effects instantSetEffects;
    Effects instantUnsetEffects;
    std::array<int, 4> effectCounters{};  // ends counted so far, per list

    bool IsSet = false;

    /// Initialises every effect, list by list; an empty slot is logged.
    void Init();
    /// Animated: calls back once the list's effects have ended (at once for an
    /// empty list). IsSet is written after the list started, so a call back
    /// inside the call still sees the old value.
    void SetItem(std::function<void()> onComplete);
    void UnsetItem(std::function<void()> onComplete);
    /// Instant lists end inside the call.
    void InstantSetItem(std::function<void()> onComplete);
    void InstantUnsetItem(std::function<void()> onComplete);
    /// Plays a list side by side; onComplete (may be empty) runs once every
    /// effect of it has ended, at once for an empty list.
    void PlayEffects(const Effects& effects, int counterIndex, std::function<void()> onComplete);

    /// The first effect of that type on the item or below it, active objects only.
    template <class T>
    T* GetEffect() const {
        return GetComponentInChildren<T>();
    }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Item>(*this); }

private:
    bool HasNoEffects() const;
    void Play(bool show, int counterIndex, std::function<void()> onComplete);
};

}  // namespace game
