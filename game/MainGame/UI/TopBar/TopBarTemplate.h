#pragma once
#include "engine/core/GameObject.h"

namespace game {

/// Builds the top bar's canvas tree in code: a strip along the top of the
/// screen with the experience, energy, coin, gem and note counters, each on
/// its own canvas so a popup can lift it, and the plus buttons. The home and
/// board screens instantiate it once and register its TopBar with the
/// gameplay registry; the game manager then calls TopBar::Init. Stateless.
struct TopBarTemplate final {
    static constexpr const char* kName = "TopBar";
    static constexpr int kSortingOrder = 20;  // above the screens, below the popups
    static constexpr float kHeight = 84.0f;   // canvas units

    static engine::Template Make();
};

}  // namespace game
