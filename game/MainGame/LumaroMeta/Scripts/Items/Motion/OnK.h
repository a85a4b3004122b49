#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// A marker of the reveal's content objects; nothing looks it up.
class OnK final : public engine::Behaviour {};

}  // namespace game
