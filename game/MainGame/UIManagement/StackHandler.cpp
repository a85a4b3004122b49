/*
 * Routes the back key to the last entry of a vector of weakly held views. Update polls the key,
 * OnBackButtonClick picks the target, and the element's default reaction leads through BaseView's
 * HideView back to RemoveFromStack. Each push and removal is reported to analytics; removals use
 * the class name saved in the entry, since the element may be gone by then.
 */
#include "game/MainGame/UIManagement/StackHandler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iterator>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/UI/QuitGameView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

void SendEvent(const char* eventName, const std::string& className, int countBefore) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->NamedParameterValueEvent(eventName, className, std::to_string(countBefore));
}

}  // namespace

// An element that is also a Component gets the engine's type name; otherwise the run-time type
// name is demangled, and the raw one serves if that fails.
std::string StackHandler::ClassNameOf(const IStackElement& element) {
    if (const engine::Component* component = dynamic_cast<const engine::Component*>(&element))
        return engine::TypeNameOf(*component);
    const char* mangled = typeid(element).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc. The name has been copied by now, and free
    // accepts the null of a failed call.
    std::free(demangled);
    return name;
}

void StackHandler::AddToStack(IStackElement& element) {
    std::string className = ClassNameOf(element);
    // Sent before the push, so the first view on an empty stack reports a count of 0.
    SendEvent(STACK_ADD_EVENT, className, StackCount());
    priorityStack.push_back(Entry{engine::Weak<IStackElement>(&element), std::move(className)});
}

void StackHandler::RemoveFromStack() {
    if (priorityStack.empty()) return;
    SendEvent(STACK_RMV_EVENT, priorityStack.back().className, StackCount());
    priorityStack.pop_back();
}

void StackHandler::RemoveElement(const IStackElement& element) {
    for (auto entry = priorityStack.rbegin(); entry != priorityStack.rend(); ++entry) {
        if (entry->element.Get() != &element) continue;
        SendEvent(STACK_RMV_EVENT, entry->className, StackCount());
        // A reverse iterator's base() points one past its element, so it is advanced first. In [A,
        // B, C] with B found, entry.base() is C, while std::next(entry).base() is B.
        priorityStack.erase(std::next(entry).base());
        return;
    }
}

IStackElement* StackHandler::Peek() const {
    return priorityStack.empty() ? nullptr : priorityStack.back().element.Get();
}

bool StackHandler::IsInStack(const IStackElement& element) const {
    for (const Entry& entry : priorityStack) {
        if (entry.element.Get() == &element) return true;
    }
    return false;
}

void StackHandler::OnBackButtonClick() {
    if (priorityStack.empty()) {
        if (QuitGameView* quit = GameplayUIManager::GetView<QuitGameView>()) quit->ShowView();
        return;
    }
    IStackElement* top = Peek();
    // The stack is not empty here, so null can only mean a destroyed view.
    if (top == nullptr) {
        // A view destroyed while it was shown can never close itself; drop its
        // entry so the back key reaches the views below it again.
        engine::Log::Warning("[Stack Handling] dropped the entry of a destroyed view: " +
                             priorityStack.back().className);
        RemoveFromStack();
        return;
    }
    top->OnBackClick();
}

void StackHandler::CloseStackItems() {
    // OnBackClick normally pops entries, which would upset a loop over priorityStack itself. The
    // copied handles are tested one by one, as closing one view may destroy another.
    std::vector<engine::Weak<IStackElement>> present;
    present.reserve(priorityStack.size());
    for (auto it = priorityStack.rbegin(); it != priorityStack.rend(); ++it)
        present.push_back(it->element);
    for (const engine::Weak<IStackElement>& entry : present) {
        if (IStackElement* element = entry.Get()) element->OnBackClick();
    }
}

void StackHandler::BlockBackInteraction() {
    // A count rather than a flag: two holders must both release before the back key works again.
    ++_backBlockCount;
    ValidateBlockCount();
}

void StackHandler::UnblockBackInteraction() {
    --_backBlockCount;
    ValidateBlockCount();
}

// Only reports. A count of -1 stays, and since Update wants exactly 0, the back key remains off
// until another block raises it.
void StackHandler::ValidateBlockCount() const {
    if (_backBlockCount < 0)
        engine::Log::Error("You Messed Up Something in Blocking Back Interaction [Stack Handling]");
}

void StackHandler::Update() {
    if (_backBlockCount == 0 && engine::Input::BackPressed()) OnBackButtonClick();
}

}  // namespace game
