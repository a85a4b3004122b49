#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFX.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "tests/support/EngineWorld.h"

namespace {

// One frame of 500 timed float effects on the shared runner, each fading the
// opacity of its own renderer (the effects last far longer than the run).
void BM_MaterialFloatEffects500(benchmark::State& state) {
    testing_support::EngineWorld engine;
    engine::GameObject::Create("CoroutineRunner").AddComponent<game::CoroutineRunner>();
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& look = engine::GameObject::Create("Look" + std::to_string(i));
        engine::SpriteRenderer& renderer = look.AddComponent<engine::SpriteRenderer>();
        auto& fade = look.AddComponent<game::MaterialFloatPropertyCoroutineFX>();
        fade.materialProperty.resize(1);
        fade.materialProperty[0].shaderPropertyId = game::LumaroId("_mainOpacity");
        fade.time = 1.0e6f;
        fade.Set(&renderer);
        static_cast<game::ItemFxEffectBase&>(fade).PlayEffect([] {});
    }
    engine.RunFrames(1);
    for (auto _ : state)
        engine.world().Step(1.0 / 60.0);
}
BENCHMARK(BM_MaterialFloatEffects500);

}  // namespace
