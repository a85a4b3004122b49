#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonData.h"
#include "game/MainGame/CharacterRig/CharacterAnimationData.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One character id and the template of its canvas figure: an object with a
/// RectTransform that fills its parent, a SkeletonGraphic and a
/// CharacterRigAnimation (named after the id, with the rig's table).
struct CharacterRigBind {
    ComponentId characterId;
    engine::Template rigAnimation;
};

/// The canvas figures by character id, read from content/Orders/CharacterRigContainer.json:
///   {"characterRigs": [{"characterId": {"stringId": "Baker"}, "rigAnimation": "Customer"}],
///    "rigAnimations": {"Customer": {"skeleton": "Orders/CustomerFigure",
///                                   "characterAnimationsData": [{"animationId": "Idle", "isLoop": true}]}}}
/// Each bind wears its rig's skeleton under its own id, which the figure
/// shows. The order strip looks customers up; dialogues build a lookup.
/// Shared and immutable once made.
class CharacterRigContainer final {
public:
    std::vector<CharacterRigBind> characterRigs;

    /// The template of the first bind with that id; null when none has it.
    const engine::Template* GetCharacterRig(const std::string& characterId) const;
    /// Every bind's id to its template; a repeated id throws engine::ContentError
    /// naming the asset and the id.
    std::map<std::string, const engine::Template*> GetCharacterRigLookup() const;

    /// Opens a skeleton's document by the name a rig gives.
    using SkeletonOpener = std::function<engine::ContentFile(const std::string& document)>;

    /// Throws engine::ContentError naming the asset and the field.
    static std::shared_ptr<const CharacterRigContainer> Load(const engine::ContentFile& file,
                                                             const engine::ContentFolder& folder);
    /// The same, with the skeletons from wherever the list lives (a story pack).
    static std::shared_ptr<const CharacterRigContainer> Load(const engine::ContentFile& file,
                                                             const SkeletonOpener& openSkeleton);
    /// One bind per type, all wearing the skeleton of figureText with the table.
    static std::shared_ptr<const CharacterRigContainer> Make(
        const std::vector<ComponentId>& types, const std::string& figureText,
        const std::vector<CharacterAnimationData>& table);
    static constexpr const char* kContentFile = "Orders/CharacterRigContainer";

private:
    static engine::Template FigureTemplate(const std::string& id,
                                           std::shared_ptr<const engine::SkeletonData> skeleton,
                                           std::vector<CharacterAnimationData> table);
    std::string asset_ = "CharacterRigContainer";
};

}  // namespace game
