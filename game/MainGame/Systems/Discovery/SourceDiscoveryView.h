#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Systems/Discovery/DiscoveredSpawnItem.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class IDiscoverableSource;

/// The new-source popup: the first time a source appears on the board, its
/// picture, its name and up to four of the items it makes, those its previous
/// level did not make marked as new. A view of the gameplay registry for the
/// whole run; the discovery book opens it, the back key and Close close it.
class SourceDiscoveryView final : public BaseView, public IStackElement {
public:
    static constexpr int maxShowItem = 4;

    engine::Weak<engine::Image> _discoveredSourceImage;                    // set by the template
    engine::Weak<engine::Text> _discoveredSourceNameText;                  // set by the template
    std::vector<engine::Weak<DiscoveredSpawnItem>> _discoveredSpawnItems;  // maxShowItem slots
    bool isClicked = false;                                                // the close has begun

    /// Registers onHide (may be empty) for the closing, fills the popup from
    /// the source and opens it.
    void SetView(const IDiscoverableSource& source, std::function<void()> onHide);
    /// The back key and Close: closes once, resetting the slots.
    void OnBackClick() override;

    /// The ids shown and which of them are new, in slot order (for the fill's checks).
    struct Slot {
        std::string itemId;
        bool isNew = false;
    };
    static std::vector<Slot> SlotsFor(const IDiscoverableSource& source);

    /// The inactive popup over a dark backdrop: the source's picture and name,
    /// the item slots (Items/Item0..) and Close.
    static SourceDiscoveryView& Template(engine::GameObject& canvas);

private:
    void ResetContainedItemImage();
};

}  // namespace game
