/*
 * Runs the game actions of action entries and reports when they end. SetPanel passes the entry to
 * RunAction, which gives the bound action a done callback; that callback leads to OnActionDone,
 * which tells the view and then releases the callers queued by AfterSkippedAction. running_ and
 * lastDone_ let the skip methods tell an entry under way from one finished or still ahead.
 * opening_ ties each run to the showing of the view it began in.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActionPanel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActions.h"

namespace game {

void DialogueActionPanel::SetPanel(const Entry& entry) {
    dialogueData = entry;
    RunAction(entry, opening_);
}

void DialogueActionPanel::RunAction(const Entry& entry, int opening) {
    const auto* action = dynamic_cast<const ActionDialogueDataSo*>(entry.get());
    if (action == nullptr) return;
    // Set before the action is called, because an action may call back at once; set afterwards, it
    // would mark a finished entry as running.
    running_ = entry;
    for (const DialogueActionBind& bind : DialogueActions) {
        if (bind.id != action->actionId || !bind.action) continue;
        // An action that calls back twice still ends its entry once.
        auto called = std::make_shared<bool>(false);
        // The flag is shared, so copies of this callback still count as one. The opening is
        // captured at the start, to be compared with the current one when the action ends.
        bind.action([weak = engine::Weak<DialogueActionPanel>(this), entry, called, opening] {
            if (*called) return;
            *called = true;
            if (DialogueActionPanel* panel = weak.Get()) panel->OnActionDone(entry, opening);
        });
    }
}

void DialogueActionPanel::OnActionDone(const Entry& entry, int opening) {
    // Another entry may have started meanwhile, and its mark must stay.
    if (running_ == entry) running_.reset();
    lastDone_ = entry;
    // Once the view has hidden (a skip), the dialogue it belonged to is over: the
    // next line must not start under whatever dialogue shows now.
    if (opening == opening_ && onDialogueComplete) onDialogueComplete(entry);
    // The list is emptied before the calls, so a caller that queues again lands in the new list
    // and does not disturb this loop.
    std::vector<std::function<void()>> waiting = std::exchange(afterRunning_, {});
    for (std::function<void()>& then : waiting)
        then();
}

bool DialogueActionPanel::KeptOnSkip(const Entry& entry) const {
    const auto* action = dynamic_cast<const ActionDialogueDataSo*>(entry.get());
    return action != nullptr &&
           std::find(keptOnSkip_.begin(), keptOnSkip_.end(), action->actionId) != keptOnSkip_.end();
}

IDialoguePanel::Entry DialogueActionPanel::SkippedAction(const Entry& shown) const {
    if (shown != nullptr && shown == running_) return KeptOnSkip(shown) ? shown : nullptr;
    // The walk is bounded: content may link a chain into a loop.
    std::size_t steps = 0;
    // A chain's last entry has an empty link, which locks to null and ends the walk. An expired
    // lastDone_ also locks to null and so excludes no entry.
    for (Entry entry = shown; entry != nullptr && steps < 1000;
         entry = entry->nextDialogueData.lock(), ++steps)
        if (KeptOnSkip(entry) && entry != lastDone_.lock()) return entry;
    return nullptr;
}

void DialogueActionPanel::AfterSkippedAction(const Entry& action, std::function<void()> then) {
    const bool waits = action != nullptr && action == running_;
    // There are three cases: no action or a finished one calls back at once, a running one only
    // queues, and one still ahead queues and is then started.
    if (!waits && (action == nullptr || action == lastDone_.lock())) {
        if (then) then();
        return;
    }
    // Queued before the start below, since the action may finish inside that call. The -1 never
    // equals opening_, which starts at 0 and only counts up, so the view's completion is not
    // called.
    if (then) afterRunning_.push_back(std::move(then));
    // Run for a dialogue already gone: its end goes to the waiting callers only.
    if (!waits) RunAction(action, -1);
}

void DialogueActionPanel::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

DialogueActionPanel& DialogueActionPanel::Template(engine::GameObject& parent,
                                                   const engine::ContentFile& binds) {
    engine::GameObject& root = engine::GameObject::Create("DialogueActionPanel", &parent);
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetStretch();
    game::DialogueActions& actions = root.AddComponent<game::DialogueActions>();
    DialogueActionPanel& panel = root.AddComponent<DialogueActionPanel>();
    const engine::json::Value list = binds.Json();
    if (!list.is_array()) throw engine::ContentError(binds.Name(), "", "must be a list of binds");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Names the bad element in errors: the second bind's id is reported as "[1].id".
        const std::string field = "[" + std::to_string(i) + "]";
        const engine::json::Value& entry = list[i];
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer())
            throw engine::ContentError(binds.Name(), field + ".id", "must be a whole number");
        const std::string name = entry.value("action", std::string());
        DialogueActionBind bind{entry["id"].get<int>(), actions.Find(name)};
        if (!bind.action)
            throw engine::ContentError(binds.Name(), field + ".action", "names no action: '" + name + "'");
        // Remembered by id, because an entry carries its action's id and not its name.
        if (DialogueActions::KeptOnSkip(name)) panel.keptOnSkip_.push_back(bind.id);
        panel.DialogueActions.push_back(std::move(bind));
    }
    return panel;
}

}  // namespace game
