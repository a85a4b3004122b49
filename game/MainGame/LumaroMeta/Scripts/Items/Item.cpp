/*
 * Plays one of an item's four effect lists and reports back when the last effect in it has ended.
 * The four public calls meet in Play, which picks the list by index, and PlayEffects starts its
 * live effects side by side. Each effect's end handler raises that list's entry in effectCounters
 * until it reaches the number of live effects.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void Item::Init() {
    for (const Effects* list : {&setEffects, &unsetEffects, &instantSetEffects, &instantUnsetEffects}) {
        for (const engine::Weak<ItemFxEffectBase>& effect : *list)
            if (effect.Get() == nullptr) engine::Log::Error("Null Item Entry at " + gameObject().name());
        // An effect listed twice gets Init once per listing.
        for (const engine::Weak<ItemFxEffectBase>& effect : *list)
            if (ItemFxEffectBase* live = effect.Get()) live->Init();
    }
}

void Item::SetItem(std::function<void()> onComplete) {
    Play(true, kSet, std::move(onComplete));
}

void Item::UnsetItem(std::function<void()> onComplete) {
    Play(false, kUnset, std::move(onComplete));
}

void Item::InstantSetItem(std::function<void()> onComplete) {
    Play(true, kInstantSet, std::move(onComplete));
}

void Item::InstantUnsetItem(std::function<void()> onComplete) {
    Play(false, kInstantUnset, std::move(onComplete));
}

bool Item::HasNoEffects() const {
    for (const Effects* list : {&setEffects, &unsetEffects, &instantSetEffects, &instantUnsetEffects})
        for (const engine::Weak<ItemFxEffectBase>& effect : *list)
            if (effect.Get() != nullptr) return false;
    return true;
}

void Item::Play(bool show, int counterIndex, std::function<void()> onComplete) {
    const Effects* lists[] = {&setEffects, &unsetEffects, &instantSetEffects, &instantUnsetEffects};
    // An item authored without any effect is a plain look: its object is its state.
    if (HasNoEffects()) gameObject().SetActive(show);
    PlayEffects(*lists[counterIndex], counterIndex, std::move(onComplete));
    IsSet = show;
}

void Item::PlayEffects(const Effects& effects, int counterIndex, std::function<void()> onComplete) {
    // An empty slot was reported by Init; it neither plays nor holds the list back.
    int length = 0;
    // Counted before anything plays, because an effect may end inside PlayEffect: three slots with
    // one empty give 2.
    for (const engine::Weak<ItemFxEffectBase>& entry : effects)
        if (entry.Get() != nullptr) ++length;
    if (length == 0) {
        if (onComplete) onComplete();
        return;
    }
    auto complete = std::make_shared<std::function<void()>>(std::move(onComplete));
    // Held weakly, as an effect may end after the item is gone.
    engine::Weak<Item> self(this);
    for (const engine::Weak<ItemFxEffectBase>& entry : effects) {
        ItemFxEffectBase* effect = entry.Get();
        if (effect == nullptr) continue;
        // Set anew on each play, since one effect may sit in several lists.
        effect->_onEffectEnd = [self, counterIndex, length, complete] {
            Item* item = self.Get();
            if (item == nullptr) return;
            if (++item->effectCounters[counterIndex] < length) return;
            // Reset before the callback, which may play this list again.
            item->effectCounters[counterIndex] = 0;
            if (*complete) (*complete)();
        };
        effect->PlayEffect();
    }
}

}  // namespace game
