#pragma once
#include "engine/assets/AssetContent.h"
#include "game/MainGame/AssetManagement/ContentNode.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimationDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CommonScenarioDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// Reads a scenario's downloaded documents: the catalog entry
/// ("scenario" + N), the two entities ("char" + N, "room" + N), the common
/// data ("scenario" + N + "_common_data") and the character's clips
/// ("char" + N + "_animations_data"). Fields carry the records' names;
/// owned records are nested objects, item unlocks name their kind, sprites
/// their library names, templates are object trees (TemplateReader). Content
/// is checked as it is read: slot keys and asset ids unique, each asset in a
/// slot of its entity, each task's items among its entity's slots, group
/// positions within their task list. Any fault is a ContentError naming the
/// document and the field path. The shapes are described in content/Story/README.md.
class ScenarioReaders final {
public:
    /// Registers the four readers and the dialogue asset's for
    /// LoaderAddressed::LoadAsset, and the story's component kinds for
    /// templates. Safe to call again.
    static void Register();

    static ScenarioAssetDataSO ReadScenarioAsset(const ContentNode& entry);
    static ScenarioEntitySO ReadScenarioEntity(const ContentNode& entity);
    static CommonScenarioDataSO ReadCommonScenarioData(const ContentNode& common);
    static CharacterAnimationDataSO ReadCharacterAnimations(const ContentNode& clips);
    /// A task list; slots, when given, are the keys its operations may name.
    static std::shared_ptr<TasksDataSO> ReadTasks(const ContentNode& list, const ItemsDataSO* slots);
};

}  // namespace game
