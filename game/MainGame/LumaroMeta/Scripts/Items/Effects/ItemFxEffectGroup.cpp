/*
 * Plays members in sequence: PlayMember starts the one at effectsCompleted, and its end callback
 * advances the counter and calls PlayMember again until the list runs out.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ItemFxEffectGroup.h"

namespace game {

void ItemFxEffectGroup::Init() {
    for (const engine::Weak<ItemFxEffectBase>& member : itemEffects)
        if (ItemFxEffectBase* effect = member.Get()) effect->Init();
}

void ItemFxEffectGroup::PlayEffect() {
    effectsCompleted = 0;
    PlayMember();
}

void ItemFxEffectGroup::PlayMember() {
    if (effectsCompleted >= static_cast<int>(itemEffects.size())) {
        effectsCompleted = 0;
        EndEffect();
        return;
    }
    ItemFxEffectBase* member = itemEffects[effectsCompleted].Get();
    if (member == nullptr) {  // a member destroyed with its object counts as played
        OnMemberEnd();
        return;
    }
    // Must be set before PlayEffect, since an instant member ends inside that call. It replaces
    // whatever callback the member had.
    member->_onEffectEnd = [group = engine::Weak<ItemFxEffectGroup>(this)] {
        if (ItemFxEffectGroup* self = group.Get()) self->OnMemberEnd();
    };
    member->PlayEffect();
}

void ItemFxEffectGroup::OnMemberEnd() {
    ++effectsCompleted;
    PlayMember();
}

}  // namespace game
