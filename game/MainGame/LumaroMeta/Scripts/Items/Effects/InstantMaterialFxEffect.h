#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/material/Renderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Materials/MaterialProperty.h"

namespace game {

/// What the instant material effects share: a bone's renderer, handed over
/// by the bone binding (or by the content reader for a target by path), and
/// one or more material properties of one kind that a play applies with
/// their own values, ending inside the call. Each effect names its own
/// property field and lists it through Properties.
template <class T>
class InstantMaterialFxEffect : public ItemFxEffectBase, public IBoneItemTarget<engine::Renderer> {
public:
    std::string boneName;

    void Init() override {}
    void PlayEffect() override {
        for (MaterialProperty<T>* property : Properties())
            property->Apply(property->PropertyValue());
        EndEffect();
    }
    std::string BoneName() const override {
        return ValidBoneName(boneName, "Empty bonename at ", gameObject().name());
    }
    void Set(engine::Renderer* target) override {
        for (MaterialProperty<T>* property : Properties())
            property->Init(target);
    }

    /// The effect's properties in the order a play applies them.
    virtual std::vector<MaterialProperty<T>*> Properties() = 0;
};

}  // namespace game
