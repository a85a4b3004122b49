#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/ItemInfo/DiscoveryInfoHolder.h"
#include "game/MainGame/UI/ItemInfo/ItemInfoLayout.h"
#include "game/MainGame/UI/ItemInfo/SimpleInfoHolder.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class BaseItemDataSO;

/// The item chain popup: every item of the shown item's category as a grid,
/// five to a row, those the player has not discovered locked, the shown one
/// framed; below, the items it produces or the sources of its category, each
/// opening the popup on itself. A view of the gameplay registry for the
/// whole run, opened through InfoPopupHandler; the back key and Close close it.
class ItemInfoView final : public BaseView, public IStackElement {
public:
    static constexpr int kPerRow = 5;
    static constexpr float kScrollSeconds = 0.5f;  // each of the two scroll steps, game time

    engine::Weak<engine::Text> _headerText, _bottomText, _levelText;
    engine::Weak<engine::Image> _itemImage;
    std::vector<engine::Weak<DiscoveryInfoHolder>> _discoveryItems;  // the grid; set by the template
    std::vector<engine::Weak<SimpleInfoHolder>> _simpleItems;        // the bottom row; set by the template
    engine::Weak<engine::ScrollRect> itemScrollRect;
    engine::Weak<engine::ScrollRect> sourceScrollRect;
    engine::Weak<engine::GameObject> selectionTransform;
    float scrollValue = 1.0f;  // the grid's vertical position of the shown item's row
    bool _keepSelectedItemUnlocked = false;
    std::shared_ptr<const BaseItemDataSO> _currentItemDataSo;

    /// Fills the popup for the item and opens it. More entries or bottom
    /// items than holders are logged and left out.
    void SetItemData(const BaseItemDataSO& itemData, const std::vector<std::string>& bottomItems,
                     const std::string& bottomText, bool keepItemUnlocked);
    /// Closes only while on the back stack; otherwise nothing happens and onHideComplete is not run.
    void HideView(std::function<void()> onHideComplete = {}) override;
    void OnCloseClick() { HideView(); }
    /// The first bottom holder, for the tutorials.
    SimpleInfoHolder* GetSourceInfoHolder() const;

    /// The grid row of entry index among count entries, as a vertical scroll position.
    static float ScrollValueOf(int index, int count);

    /// The inactive popup over a dark backdrop, with the holders the layout asks for.
    static ItemInfoView& Template(engine::GameObject& canvas, const ItemInfoLayout& layout);

private:
    void FillGrid(const BaseItemDataSO& itemData);
    void SelectHolder(DiscoveryInfoHolder& holder);
    engine::Routine Scroll();
};

}  // namespace game
