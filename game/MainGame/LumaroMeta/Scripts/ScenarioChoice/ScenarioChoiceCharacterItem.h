#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"

namespace game {

/// A character card of the episode list: the episode's character and name,
/// locked until the save unlocks the episode; a tap runs the list's action
/// with the card's index. Made by the list, one per catalog entry, and lives
/// as long as the list.
class ScenarioChoiceCharacterItem final : public engine::Behaviour {
public:
    engine::Weak<engine::RectTransform> rectTransform;
    engine::Weak<engine::Image> characterImage;
    engine::Weak<engine::Text> characterNameText;
    engine::Weak<engine::GameObject> lockObject;
    int index = 0;                     // the catalog entry's index - 1
    std::function<void(int)> onClick;  // given index; may be empty

    void Init(int itemIndex, std::function<void(int)> click);
    void SetSlotData(const ScenarioAssetDataSO& entry);
    void OnButtonClick();
    engine::RectTransform* GetRectTransform() const { return rectTransform.Get(); }

    static constexpr float kWidth = 100.0f;
    static constexpr float kHeight = 104.0f;
    /// A card under parent: the picture, the name below it, the lock over it; a tap is OnButtonClick.
    static ScenarioChoiceCharacterItem& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioChoiceCharacterItem>(*this);
    }
};

}  // namespace game
