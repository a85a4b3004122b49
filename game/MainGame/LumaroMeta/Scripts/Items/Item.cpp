#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace game {

void Item::Init() {
    for (const Effects* list : {&setEffects, &unsetEffects, &instantSetEffects, &instantUnsetEffects}) {
        for (const engine::Weak<ItemFxEffectBase>& effect : *list)
            if (effect.Get() == nullptr) engine::Log::Error("Null Item Entry at " + gameObject().name());
        for (const engine::Weak<ItemFxEffectBase>& effect : *list)
            if (ItemFxEffectBase* live = effect.Get()) live->Init();
    }
}

void Item::SetItem(std::function<void()> onComplete) {
    Play(true, kSet, true, std::move(onComplete));
}

void Item::UnsetItem(std::function<void()> onComplete) {
    Play(false, kUnset, true, std::move(onComplete));
}

void Item::InstantSetItem(std::function<void()> onComplete) {
    Play(true, kInstantSet, false, std::move(onComplete));
}

void Item::InstantUnsetItem(std::function<void()> onComplete) {
    Play(false, kInstantUnset, false, std::move(onComplete));
}

void Item::Play(bool show, int counterIndex, bool nextFrame, std::function<void()> onComplete) {
    const Effects* lists[] = {&setEffects, &unsetEffects, &instantSetEffects, &instantUnsetEffects};
    const Effects& effects = *lists[counterIndex];
    const bool plays =
        std::any_of(effects.begin(), effects.end(),
                    [](const engine::Weak<ItemFxEffectBase>& effect) { return effect.Get() != nullptr; });
    // A list with effects shows the change itself; without any, the object is switched.
    if (!plays && show) gameObject().SetActive(true);
    if (nextFrame && !plays && onComplete) {
        // Nothing animates it: the call back waits one frame on the shared runner, as the
        // object may be hidden now and run no routines of its own.
        engine::Routines::DelayedInvoke(std::move(onComplete));
        onComplete = nullptr;
    }
    PlayEffects(effects, counterIndex, std::move(onComplete));
    if (!plays && !show) gameObject().SetActive(false);
    IsSet = show;
}

void Item::PlayEffects(const Effects& effects, int counterIndex, std::function<void()> onComplete) {
    // An empty slot was reported by Init; it neither plays nor holds the list back.
    int length = 0;
    for (const engine::Weak<ItemFxEffectBase>& entry : effects)
        if (entry.Get() != nullptr) ++length;
    if (length == 0) {
        if (onComplete) onComplete();
        return;
    }
    auto complete = std::make_shared<std::function<void()>>(std::move(onComplete));
    engine::Weak<Item> self(this);
    for (const engine::Weak<ItemFxEffectBase>& entry : effects) {
        ItemFxEffectBase* effect = entry.Get();
        if (effect == nullptr) continue;
        effect->onEffectEnd = [self, counterIndex, length, complete] {
            Item* item = self.Get();
            if (item == nullptr) return;
            if (++item->effectCounters[counterIndex] < length) return;
            item->effectCounters[counterIndex] = 0;
            if (*complete) (*complete)();
        };
        effect->PlayEffect();
    }
}

}  // namespace game
