#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Finds a board item by kind (and id) and hands on its cell's transform.
class ItemTransformFindByItemType final : public engine::Behaviour, public TutorialPart {
public:
    TutorialEvent onAssignTransform{TutorialValueKind::Transform};
    game::ItemType itemType = game::ItemType::Simple;
    std::string itemId;

    /// The first item of the kind with the id, in the item registry's order.
    void AssignTargetTransform();
    /// The first item of the kind.
    void AssignTargetTransformByJustType();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ItemTransformFindByItemType>(*this);
    }

private:
    void Find(bool byId);
};

}  // namespace game
