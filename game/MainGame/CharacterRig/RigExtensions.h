#pragma once
#include "engine/rig/Skeleton.h"

namespace game {

/// Puts a skeleton's slots back as authored: the draw order in slot order
/// and each slot showing its setup attachment (nothing where it has none).
/// Used before a character is shown afresh (the story character's reload).
class RigExtensions final {
public:
    static void SetAttachmentsToSetupPose(engine::Skeleton& skeleton);
};

}  // namespace game
