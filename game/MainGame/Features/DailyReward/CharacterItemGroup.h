#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

/// What one claimed day changes on a calendar character: the pictures it
/// takes off and puts on, the sparkle it plays, and the day's picture on its
/// card. Held by DailyRewardCharacter; the images are children of the character.
struct CharacterItemGroup {
    engine::SpritePtr taskIcon;                         // the day's picture on its card
    engine::Weak<engine::ParticleSystem> particle;      // played when the day is dressed; may be empty
    std::vector<engine::Weak<engine::Image>> oldItems;  // shown before the day is dressed
    std::vector<engine::Weak<engine::Image>> newItems;  // shown after; at least one
};

}  // namespace game
