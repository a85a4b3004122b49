#pragma once
#include "game/MainGame/AssetManagement/ContentNode.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAsset.h"

namespace game {

/// Reads a scenario's dialogue asset ("dialogue" + N): its trees, each a list
/// of entries by kind and id linked by the id of the next entry, and the
/// tree of each completed segment. Checked as it is read: tree ids and entry
/// ids unique, every link inside its tree and no chain running in a circle,
/// every segment row naming a tree. The scenario's own speakers
/// ("characterRigContainer", optional) are a speaker list in the form of
/// content/DialogueSystem/Speakers.json, in place or as the name of a
/// document, its skeletons documents of the packs. A fault is a ContentError naming the
/// document and the field path; the form is in content/Story/README.md.
class DialogueReaders final {
public:
    /// Registers the reader for LoaderAddressed::LoadAsset. Safe to call again.
    static void Register();

    static DialogueAsset ReadDialogueAsset(const ContentNode& asset);
};

}  // namespace game
