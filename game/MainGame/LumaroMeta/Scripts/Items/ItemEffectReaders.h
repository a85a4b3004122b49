#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/AssetManagement/ContentNode.h"
#include "game/MainGame/AssetManagement/TemplateReader.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// The content form of story items and their effects: the "Item" template
/// kind with its four effect lists. An entry of a list is an effect,
///
///   {"kind": "InstantColorFxEffect", "naeme": "tint", "object": "Items/Sofa",
///    "target": "Items/Sofa", "colorProperty": {"shaderPropertyId": "_Color",
///    "propertyValue": [255, 128, 0, 255]}}
///
/// (class name and the fields of its class; "object" is the path of the
/// object it sits on, the item's own object by default; a renderer or bone
/// target by path in "target", else by "boneName" for the character's bone
/// binding), or {"ref": naeme} for an effect of the same item listed before
/// under that label. Curves are arrays of keys, templates are objects, other
/// objects are paths from the template's root (content/Story/README.md).
/// Every fault is a ContentError naming the asset and the field. Program-wide.
class ItemEffectReaders final {
public:
    /// Makes one effect on its host object once the whole tree is built.
    using Maker = std::function<ItemFxEffectBase&(engine::GameObject& item, TemplateBuild& build)>;

    /// Registers "Item" and every effect kind with the template reader.
    static void Register();
    /// One effect of a list, or a group member; throws ContentError.
    static Maker ReadEffect(const ContentNode& effect, TemplateReader& reader);
};

}  // namespace game
