#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActionPanel.h"

#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActions.h"

namespace game {

void DialogueActionPanel::SetPanel(const Entry& entry) {
    dialogueData = entry;
    const auto* action = dynamic_cast<const ActionDialogueDataSo*>(entry.get());
    if (action == nullptr) return;
    for (const DialogueActionBind& bind : DialogueActions) {
        if (bind.id != action->actionId || !bind.action) continue;
        // An action that calls back twice still ends its entry once.
        auto called = std::make_shared<bool>(false);
        bind.action([weak = engine::Weak<DialogueActionPanel>(this), entry, called] {
            if (*called) return;
            *called = true;
            DialogueActionPanel* panel = weak.Get();
            if (panel != nullptr && panel->onDialogueComplete) panel->onDialogueComplete(entry);
        });
    }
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
        const std::string field = "[" + std::to_string(i) + "]";
        const engine::json::Value& entry = list[i];
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer())
            throw engine::ContentError(binds.Name(), field + ".id", "must be a whole number");
        const std::string name = entry.value("action", std::string());
        DialogueActionBind bind{entry["id"].get<int>(), actions.Find(name)};
        if (!bind.action)
            throw engine::ContentError(binds.Name(), field + ".action", "names no action: '" + name + "'");
        panel.DialogueActions.push_back(std::move(bind));
    }
    return panel;
}

}  // namespace game
