#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

class BaseItem;
class IDiscoverableSource;

/// What every board item kind repeats around its own rules: the body its
/// template starts with, the fields a clone of its component copies, and
/// the binding to a definition of its own kind, the reading of its saved
/// record and its entry into the registries. Static helpers for the kinds'
/// templates, Clone, Init and LoadItem.
class ItemBody final {
public:
    /// Puts the item layer, a sprite renderer and a box collider on root,
    /// then the kind's component, bound to both.
    template <class Kind>
    static Kind& Add(engine::GameObject& root) {
        root.layer = BoardLayers::Item;
        engine::SpriteRenderer& renderer =
            ItemTemplateArt::AddRenderer(root, nullptr, ItemTemplateArt::kItemOrder);
        engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
        Kind& item = root.AddComponent<Kind>();
        item.spriteRenderer = &renderer;
        item.col = &box;
        return item;
    }

    /// A spawning source's body with its three marks, drawn at markOrder: the
    /// rest's clock, the ready mark and the chain's-end tick.
    template <class Kind>
    static Kind& AddSource(engine::GameObject& root, int markOrder = ItemTemplateArt::kOverlayOrder) {
        Kind& item = Add<Kind>(root);
        item._timer = &ItemTemplateArt::AddClock(root, markOrder);
        item.readyEffect = &ItemTemplateArt::AddReadyMark(root, markOrder);
        item._maxTick = &ItemTemplateArt::AddMaxTick(root, markOrder);
        return item;
    }

    /// A new component for a clone, holding the body's two fields of from.
    template <class Kind>
    static std::unique_ptr<Kind> Copy(const Kind& from) {
        auto copy = std::make_unique<Kind>();
        copy->spriteRenderer = from.spriteRenderer;
        copy->col = from.col;
        return copy;
    }

    /// The same for a spawning source, with its three marks.
    template <class Kind>
    static std::unique_ptr<Kind> CopySource(const Kind& from) {
        std::unique_ptr<Kind> copy = Copy(from);
        copy->_timer = from._timer;
        copy->readyEffect = from.readyEffect;
        copy->_maxTick = from._maxTick;
        return copy;
    }

    /// Keeps definition in kept and answers it as the kind's own definition.
    /// A definition of another kind is a fault of the factory's tables:
    /// "<kind>: <item id> has no <definitionKind> definition".
    template <class Definition>
    static const Definition* Bind(std::shared_ptr<const BaseItemDataSO>& kept,
                                  std::shared_ptr<const BaseItemDataSO> definition, const std::string& kind,
                                  const std::string& definitionKind) {
        kept = std::move(definition);
        const auto* own = dynamic_cast<const Definition*>(kept.get());
        if (own == nullptr) {
            const std::string id = kept == nullptr ? std::string() : kept->ItemId();
            throw std::logic_error(kind + ": " + id + " has no " + definitionKind + " definition");
        }
        return own;
    }

    /// A saved record of the kind; one that does not read is logged under
    /// kind and starts afresh.
    template <class Record>
    static Record ReadRecord(const std::string& data, const std::string& kind, const std::string& itemId) {
        Record record;
        if (engine::json::TryRead(data, record)) return record;
        engine::Log::Warning(kind + ": a saved record of " + itemId + " does not read; it starts afresh");
        return Record{};
    }

    /// The item enters the item registry and the discovery book; a new
    /// source seen for the first time also opens the book's new-source popup.
    static void Register(BaseItem& item, const IDiscoverableSource* newSource = nullptr,
                         std::function<void()> onPopupHidden = {});
    /// The chain's-end marker shows on an item whose definition is the last of its chain.
    static void ShowMaxTick(engine::GameObject* marker, const BaseItemDataSO* definition) {
        if (marker != nullptr) marker->SetActive(definition != nullptr && definition->IsMaxLevel());
    }
};

}  // namespace game
