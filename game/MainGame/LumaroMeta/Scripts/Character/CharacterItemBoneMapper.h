#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemBone.h"

namespace game {

/// The story character's bones by name, gathered once at its initialisation.
class CharacterItemBoneMapper final : public engine::Behaviour {
public:
    std::map<std::string, engine::Weak<CharacterItemBone>> boneNamePair;

    /// Every bone under root, inactive ones included, in hierarchy order;
    /// two bones of one name throw std::invalid_argument.
    void OnCharacterInit(engine::GameObject& root);
    /// Throws std::out_of_range when no bone has that name.
    CharacterItemBone& GetBoneCharacterBoneByName(const std::string& boneName) const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterItemBoneMapper>(*this);
    }
};

}  // namespace game
