#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemBoneMapper.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"

namespace game {

/// Binds the item effects under its object that act on a bone of the
/// character (renderer targets first, then transform targets) to that bone.
/// Runs once per initialisation over the effects present then; effects the
/// content bound by path keep their target.
class CharacterItemsMapper final : public engine::Behaviour {
public:
    engine::Weak<CharacterItemBoneMapper> _boneMapper;

    void OnCharacterInit(CharacterItemBoneMapper& boneMapper);
    void MapIBoneItemTargets();

    /// The T on the named bone's object; throws std::out_of_range for an
    /// unknown bone or one without a T.
    template <class T>
    T& GetBoneItemComponent(const std::string& boneName) const;
    template <class T>
    void InitializeTargets();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterItemsMapper>(*this);
    }
};

template <class T>
T& CharacterItemsMapper::GetBoneItemComponent(const std::string& boneName) const {
    CharacterItemBoneMapper* mapper = _boneMapper.Get();
    if (mapper == nullptr) throw std::out_of_range("No bone mapper for " + gameObject().name());
    engine::GameObject& bone = mapper->GetBoneCharacterBoneByName(boneName).gameObject();
    if constexpr (std::is_same_v<T, engine::Transform>) {
        return bone.transform();
    } else {
        T* component = bone.GetComponent<T>();
        if (component == nullptr) throw std::out_of_range("Bone '" + boneName + "' has no renderer");
        return *component;
    }
}

template <class T>
void CharacterItemsMapper::InitializeTargets() {
    for (engine::Component* component : gameObject().GetComponentsInChildren<engine::Component>(true)) {
        auto* target = dynamic_cast<IBoneItemTarget<T>*>(component);
        if (target == nullptr || target->IsBoundByPath()) continue;
        target->Set(&GetBoneItemComponent<T>(target->BoneName()));
    }
}

}  // namespace game
