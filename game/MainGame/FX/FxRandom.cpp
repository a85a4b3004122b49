#include "game/MainGame/FX/FxRandom.h"

namespace game {

engine::RandomGenerator& FxRandom::Get() {
    static engine::RandomGenerator generator(0x5eed1u);
    return generator;
}

}  // namespace game
