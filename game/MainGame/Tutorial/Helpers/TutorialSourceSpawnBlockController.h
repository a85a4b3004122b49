#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

class BaseItem;

/// Stops one or two energy sources from spawning while a step shows something else.
class TutorialSourceSpawnBlockController final : public engine::Behaviour, public TutorialPart {
public:
    engine::Weak<BaseItem> sourceItems[2];

    void SetSourceCell(engine::GameObject* cellObject);
    void SetSourceCells(const TutorialCells& cells);
    void BlockSourcesSpawn() { SetBlocked(true); }
    void UnblockSourcesSpawn() { SetBlocked(false); }

    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialSourceSpawnBlockController>(*this);
    }

private:
    void SetBlocked(bool blocked);
};

}  // namespace game
