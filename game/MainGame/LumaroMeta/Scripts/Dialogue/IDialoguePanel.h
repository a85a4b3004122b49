#pragma once
#include <functional>
#include <memory>

#include "game/MainGame/LumaroMeta/Scripts/Dialogue/BaseDialogueDataSo.h"

namespace game {

/// A panel of the dialogue view: it shows the entries of the kinds it takes
/// and reports each one back once the player is done with it. The view walks
/// its panels in a fixed order and hands an entry to the first that takes it.
/// Implemented by components on the panels' objects; the view keeps Weak handles.
class IDialoguePanel {
public:
    using Entry = std::shared_ptr<const BaseDialogueDataSo>;
    using Completion = std::function<void(const Entry&)>;

    virtual ~IDialoguePanel() = default;

    /// Whether this panel takes entries of exactly this kind.
    virtual bool IsValidData(DialogueKind kind) const = 0;
    /// Keeps the view's callback, given the finished entry; set once.
    virtual void Init(Completion onDialogueComplete) = 0;
    /// Shows the entry (never null).
    virtual void SetPanel(const Entry& dialogueData) = 0;
    /// Switches the panel's object on or off, only when that changes it.
    virtual void SetActive(bool active) = 0;
    /// The panel's part of a skip of the whole dialogue.
    virtual void OnDialogueSkip() = 0;
    /// The entry shown now; null before the first.
    virtual Entry DialogueData() const = 0;
    /// The view is hiding: the panel clears what it still shows. Nothing by default.
    virtual void OnViewHide() {}
};

}  // namespace game
