#pragma once
#include <functional>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/EventsPassive/Halloween/EventCharacterItem.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// The pictures of one item on a Halloween figure: those shown before it is
/// unlocked and those after. Held by its EventCharacter.
struct ItemGroup {
    ComponentId itemId;
    std::vector<engine::Weak<EventCharacterItem>> oldItems;
    std::vector<engine::Weak<EventCharacterItem>> newItems;

    const std::string& Id() const { return itemId.stringId; }
    /// One per side that has pictures: what a fade of the whole group counts to.
    int GetEffectCounter() const { return (newItems.empty() ? 0 : 1) + (oldItems.empty() ? 0 : 1); }

    void SetNewItemsImmediate(bool value) const { Immediate(newItems, value); }
    void SetOldItemsImmediate(bool value) const { Immediate(oldItems, value); }
    /// Fades every picture of that side; onSetComplete runs once per picture.
    void SetNewItems(bool value, const std::function<void()>& onSetComplete) const {
        Fade(newItems, value, onSetComplete);
    }
    void SetOldItems(bool value, const std::function<void()>& onSetComplete) const {
        Fade(oldItems, value, onSetComplete);
    }

private:
    static void Immediate(const std::vector<engine::Weak<EventCharacterItem>>& pictures, bool value) {
        for (const engine::Weak<EventCharacterItem>& picture : pictures)
            if (EventCharacterItem* item = picture.Get()) item->SetItemImmediate(value);
    }
    static void Fade(const std::vector<engine::Weak<EventCharacterItem>>& pictures, bool value,
                     const std::function<void()>& onSetComplete) {
        for (const engine::Weak<EventCharacterItem>& picture : pictures)
            if (EventCharacterItem* item = picture.Get()) item->SetItem(value, onSetComplete);
    }
};

}  // namespace game
