#pragma once
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceCharacterItem.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceSlot.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The episode list: a row of the episodes' characters over one card per
/// scenario of the catalog, then the template card ("More episodes soon"). The story manager calls Init once
/// the catalog is built; the home's task and episode buttons open it. It
/// closes through its Home button or when a scenario load begins, never
/// through the back key. A view of GameplayUIManager.
class ScenarioChoiceView final : public BaseView, public IStackElement {
public:
    static constexpr const char* kTitle = "Episodes";
    static constexpr float kSpacing = 12.0f;

    std::vector<engine::Weak<ScenarioChoiceSlot>> slotList;  // the template card last
    engine::Weak<engine::RectTransform> slotParent;
    std::vector<engine::Weak<ScenarioChoiceCharacterItem>> characterItems;  // one per catalog entry
    engine::Weak<engine::RectTransform> characterParent;

    /// Makes the cards the catalog needs in front of the template card and binds them.
    void Init();
    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnHomeButtonClick();
    /// A character card's tap: scrolls the list to that episode's card.
    void ShowSlot(int slotIndex);
    void OnBackClick() override {}  // the list stays until its Home button

    /// Builds the list, inactive, with its template card, under the canvas object.
    static ScenarioChoiceView& Template(engine::GameObject& canvas);

private:
    int SlotCount() const;  // the catalog's entries
    void PlaceSlots();      // stacks the cards top to bottom in sibling order
    void MakeCharacterItems(int total);

    LumaroManager::Action hideOnLoad_;
};

}  // namespace game
