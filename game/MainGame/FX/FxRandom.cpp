#include "game/MainGame/FX/FxRandom.h"

#include "engine/core/StaticResets.h"

namespace game {

engine::RandomGenerator& FxRandom::Get() {
    static constexpr std::uint32_t kSeed = 0x5eed1u;
    // Each new world starts the looks' numbers afresh, so a run draws the same as before it.
    static engine::RandomGenerator* generator = [] {
        auto* made = new engine::RandomGenerator(kSeed);
        engine::StaticResets::Register([made] { made->InitState(kSeed); });
        return made;
    }();
    return *generator;
}

}  // namespace game
