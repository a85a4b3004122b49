#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The back stack of shown views and the device back key. A view that is a
/// stack element is pushed when it opens and pops the top entry when it
/// closes, whichever entry that is; each frame the back key, while no block
/// is held, sends OnBackClick to the top entry, or opens the quit popup on
/// an empty stack. One per run, on the persistent objects; reach it through
/// StackHandler::Instance().
class StackHandler final : public Manager<StackHandler> {
public:
    static constexpr const char* STACK_ADD_EVENT = "StackAdd";
    static constexpr const char* STACK_RMV_EVENT = "StackRemove";

    /// Sends "StackAdd" (the element's full class name, the count before the
    /// push), then pushes it. No check for an entry already on the stack.
    void AddToStack(IStackElement& element);
    /// Sends "StackRemove" for the top entry and pops it; nothing on an empty stack.
    void RemoveFromStack();
    /// Sends "StackRemove" for the element's topmost entry and removes it,
    /// wherever it stands; nothing when the element is not on the stack.
    void RemoveElement(const IStackElement& element);

    /// The top entry, or none: on an empty stack, or when the top view was destroyed.
    IStackElement* Peek() const;
    int StackCount() const { return static_cast<int>(priorityStack.size()); }
    bool IsStackEmpty() const { return priorityStack.empty(); }
    bool IsInStack(const IStackElement& element) const;

    /// The back action: the top entry's OnBackClick, or the quit popup on an empty stack.
    void OnBackButtonClick();
    /// Calls OnBackClick once on each entry present now, top first.
    void CloseStackItems();

    /// The back key acts only while the block count is exactly 0.
    void BlockBackInteraction();
    void UnblockBackInteraction();
    int BackBlockCount() const { return _backBlockCount; }

    /// The full class name that the analytics events carry, e.g. "game::SettingView".
    static std::string ClassNameOf(const IStackElement& element);

protected:
    void Update() override;

private:
    struct Entry {
        engine::Weak<IStackElement> element;
        std::string className;  // kept so a destroyed entry can still be reported
    };

    void ValidateBlockCount() const;

    int _backBlockCount = 0;
    std::vector<Entry> priorityStack;  // bottom first; the last entry is the top
};

}  // namespace game
