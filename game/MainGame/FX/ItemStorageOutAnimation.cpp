/*
 * Works in two steps: effects are made hidden and gathered in a list, then a later call shows them
 * together and starts a removal timer for each. The list holds weak handles, so an effect
 * destroyed in the meantime is dropped when the list is next played.
 */
#include "game/MainGame/FX/ItemStorageOutAnimation.h"

#include "game/MainGame/FX/StorageOutEffect.h"

namespace game {

void ItemStorageOutAnimation::GenerateStorageOutAnimation(engine::Transform& transform) {
    if (!_storageOutEffect.build) return;
    engine::GameObject& object =
        engine::Instantiate(_storageOutEffect, transform.position(), &transform.gameObject());
    object.transform().SetPosition(transform.position());
    object.transform().SetRotation(engine::Quaternion::Identity());
    StorageOutEffect* effect = object.GetComponent<StorageOutEffect>();
    // The list keeps handles to this component, so the object must have one.
    if (effect == nullptr) effect = &object.AddComponent<StorageOutEffect>();
    object.SetActive(false);
    _effects.emplace_back(effect);
}

void ItemStorageOutAnimation::PlayStorageOutAnimation() {
    for (size_t i = 0; i < _effects.size(); ++i) {
        StorageOutEffect* effect = _effects[i].Get();
        if (effect == nullptr) {
            _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(i));
            // At i = 0 this wraps around, and the loop's ++i brings it back to 0, so the entry
            // that moved up isn't skipped.
            --i;
            continue;
        }
        effect->SetActive(true);
        StartCoroutine(RemoveAfter(&effect->gameObject(), StorageOutEffect::kLifeSeconds));
    }
}

engine::Routine ItemStorageOutAnimation::RemoveAfter(engine::Weak<engine::GameObject> effect, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (engine::GameObject* object = effect.Get()) engine::Destroy(*object);
}

}  // namespace game
