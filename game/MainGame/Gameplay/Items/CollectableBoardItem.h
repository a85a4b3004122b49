#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/ICollectableItem.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ScriptableObjects/Items/CollectableItemDataSO.h"

namespace game {

/// What the board's collectable kinds share (the wallet pickup and the live
/// events' tokens): a collectable definition whose quantity is what a collect
/// pays, the chain's-end marker, the saved record, storage, dragging, merging
/// and the info bar's collect button, which runs the kind's second tap. Each
/// kind says what its collect pays and how its second tap leaves the board.
class CollectableBoardItem : public BaseItem,
                             public IStorageItem,
                             public IDraggable,
                             public IMergeableItem,
                             public ICollectableItem,
                             public IPointerSecondClick {
public:
    engine::Weak<engine::GameObject> _maxTick;  // the chain's-end marker; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return _collectableItemDataSO.get(); }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetInteraction(bool value) override;
    void SetSprite() override;
    void SetInfoView() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }

protected:
    /// A kind's template: the item body, the kind's component and its chain's-end marker.
    template <class Kind>
    static ItemTemplate MakeKindTemplate(const char* name, game::ItemType type) {
        engine::Template prefab{name, [](engine::GameObject& root) {
                                    Kind& item = ItemBody::Add<Kind>(root);
                                    item._maxTick =
                                        &ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder);
                                }};
        return ItemTemplate{type, std::move(prefab)};
    }

    /// The event tokens' info text: "Token level <level>. Tap to  collect <quantity> Tokens".
    std::string TokenDescription() const;
    /// Names the kind in the fault raised for a definition of another kind.
    virtual std::string KindName() const = 0;

    std::shared_ptr<const CollectableItemDataSO> _collectableItemDataSO;
    std::optional<BaseItemPlayerData> _baseItemPlayerData;  // the record read at loading
};

}  // namespace game
