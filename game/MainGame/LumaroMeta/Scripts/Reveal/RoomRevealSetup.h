#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealSequenceElement.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealSetup.h"

namespace game {

/// The room's stage of the reveal: the room's old items leave one by one,
/// then the items the player chose arrive one by one.
class RoomRevealSetup final : public RevealSetup {
public:
    static constexpr float kLeadSeconds = 2.0f;
    static constexpr float kTailSeconds = 2.0f;

    std::vector<RevealSequenceElement> _defaultRevealSequence;
    std::vector<RevealSequenceElement> _choiceRevealSequence;
    std::map<std::string, engine::Weak<Item>> _itemsLookup;
    std::shared_ptr<const ScenarioEntitySO> roomEntitySO;
    float _itemRevealDelay = 0.7f;

    void Reveal(std::shared_ptr<const ScenarioEntitySO> entity, std::function<void()> onComplete) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RoomRevealSetup>(*this);
    }

private:
    engine::Routine Sequence(std::function<void()> onComplete);
    void Add(std::vector<RevealSequenceElement>& sequence, const std::string& id, Item& item);
};

}  // namespace game
