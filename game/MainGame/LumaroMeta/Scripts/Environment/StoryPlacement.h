#pragma once
#include "engine/core/GameObject.h"

namespace game {

class Character;
class LumaroEnvironment;
class Room;

/// Where a loaded scenario's room and character stand in the story world:
/// under the environment handler's object, at the active environment's
/// placements, shown only where the environment shows them.
class StoryPlacement final {
public:
    /// Under the story world root (LumaroManager.MetaEntityParent), keeping its place.
    static void PutInStoryWorld(engine::GameObject& entity);
    /// Shows (opaque, playing its default idle clip) or hides the character as
    /// the environment says, at its character placement; nothing without one.
    static void SetCharacter(Character* character, LumaroEnvironment* environment);
    /// Shows or hides the room as the environment says, at its room placement.
    static void SetRoom(Room* room, LumaroEnvironment* environment);
};

}  // namespace game
