/*
 * Moves a scenario's room and character into the story world and matches them to an environment.
 * PutInStoryWorld does the parenting, while SetCharacter and SetRoom apply visibility first and
 * then the world placement, which is set for a hidden entity as well. Without a story root the
 * entity keeps its parent.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryPlacement.h"

#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironment.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"

namespace game {

void StoryPlacement::PutInStoryWorld(engine::GameObject& entity) {
    LumaroManager* story = LumaroManager::Instance();
    engine::Transform* root = story == nullptr ? nullptr : story->MetaEntityParent();
    if (root != nullptr) entity.transform().SetParent(root, true);
}

void StoryPlacement::SetCharacter(Character* character, LumaroEnvironment* environment) {
    if (character == nullptr || environment == nullptr) return;
    const bool show = environment->ShowCharacter();
    // Switching only the renderers leaves the character's object itself active while hidden;
    // without that handler the whole object goes on or off.
    if (CharacterRenderersHandler* renderers = character->CharacterRenderersHandler()) {
        renderers->SetRenderersActive(show);
        if (show) renderers->SetInstantAlpha(1.0f);
    } else {
        character->gameObject().SetActive(show);
    }
    character->transform().SetPosition(environment->CharacterWorldPosition());
    character->transform().SetRotation(environment->CharacterWorldRotation());
    // Last, so the clip starts on a character already switched on and in place.
    if (show)
        if (CharacterAnimator* animator = character->CharacterAnimator()) animator->PlayDefaultAnimation();
}

void StoryPlacement::SetRoom(Room* room, LumaroEnvironment* environment) {
    if (room == nullptr || environment == nullptr) return;
    if (RoomRenderersHandler* renderers = room->RoomRendererHandler())
        renderers->SetRenderersActive(environment->ShowRoom());
    else
        room->gameObject().SetActive(environment->ShowRoom());
    room->transform().SetPosition(environment->RoomWorldPosition());
}

}  // namespace game
