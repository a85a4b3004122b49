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
/// instant; a list without effects shows the item's object on set and hides
/// it on unset instead. The story's loaders create it from its asset's
/// template and call Init once before any list plays.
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
    /// Animated: calls back once the list's effects have ended; with none,
    /// switches the object and calls back on the next frame.
    void SetItem(std::function<void()> onComplete);
    void UnsetItem(std::function<void()> onComplete);
    /// Instant: the same, calling back inside the call.
    void InstantSetItem(std::function<void()> onComplete);
    void InstantUnsetItem(std::function<void()> onComplete);
    /// Plays a list side by side; onComplete (may be empty) runs once every
    /// effect of it has ended, at once for an empty list.
    void PlayEffects(const Effects& effects, int counterIndex, std::function<void()> onComplete);

    template <class T>
    T* GetEffect() const {
        return GetComponentInChildren<T>();
    }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Item>(*this); }

private:
    void Play(bool show, int counterIndex, bool nextFrame, std::function<void()> onComplete);
};

}  // namespace game
