#include "game/MainGame/FX/StorageOutEffect.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

namespace game {
namespace {

// Runs on the persistent runner: the effect's object is what it destroys.
engine::Routine RemoveLater(engine::Weak<engine::GameObject> object) {
    co_await engine::WaitSeconds(StorageOutEffect::kLifeSeconds);
    if (engine::GameObject* alive = object.Get()) engine::Destroy(*alive);
}

}  // namespace

void StorageOutEffect::SetActive(bool value) {
    if (gameObject().activeSelf() == value) return;
    gameObject().SetActive(value);
    if (engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>(); system != nullptr && value)
        system->Play();
}

void StorageOutEffect::DestroyItem() {
    StartCoroutine(RemoveLater(&gameObject()));
}

}  // namespace game
