#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/AssetManagement/ContentNode.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueReaders.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {

/// A panel that takes the kinds it is given, records what it is shown and
/// finishes its entry only when the test says so.
class RecordingPanel final : public engine::Behaviour, public IDialoguePanel {
public:
    std::set<DialogueKind> kinds;
    std::vector<std::string> shown;  // entry ids, in order
    int skips = 0;
    int viewHides = 0;
    bool skipCompletes = false;  // its skip step finishes the entry, as a typing card does
    std::function<void(const Entry&)> onShow;

    bool IsValidData(DialogueKind kind) const override { return kinds.contains(kind); }
    void Init(Completion onDialogueComplete) override { done_ = std::move(onDialogueComplete); }
    void SetPanel(const Entry& dialogueData) override {
        SetActive(true);
        entry_ = dialogueData;
        shown.push_back(dialogueData->id.stringId);
        if (onShow) onShow(dialogueData);
    }
    void SetActive(bool active) override {
        if (gameObject().activeSelf() != active) gameObject().SetActive(active);
    }
    void OnDialogueSkip() override {
        ++skips;
        if (skipCompletes) Complete();
    }
    Entry DialogueData() const override { return entry_; }
    void OnViewHide() override { ++viewHides; }

    void Complete() {
        if (done_ && entry_) done_(entry_);
    }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RecordingPanel>(*this);
    }

private:
    Completion done_;
    Entry entry_;
};

/// The view framework with a dialogue manager and the dialogue view, its
/// panels replaced by recording ones where a test plugs them in.
class DialogueWorld : public ViewFrameworkTest {
protected:
    DialogueWorld() {
        canvasObject = &engine::GameObject::Create("GameplayCanvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject& managerObject = engine::GameObject::Create("DialogueManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<DialogueManager>();
        GameManager::MetaScenarioIndex = 2;
    }
    ~DialogueWorld() override { GameManager::MetaScenarioIndex = 0; }

    /// Wakes the manager with the fields a test has set.
    void StartManager() { manager->gameObject().SetActive(true); }

    /// A dialogue asset read from its JSON form, under the name "dialogue2".
    static std::shared_ptr<const DialogueAsset> Asset(const std::string& text) {
        engine::json::Value value = engine::json::Value::parse(text);
        return std::make_shared<const DialogueAsset>(
            DialogueReaders::ReadDialogueAsset(ContentNode(nullptr, "dialogue2", value)));
    }

    /// The view as the game scene builds it, registered in the gameplay registry.
    DialogueView& BuildView() {
        view = &DialogueView::Template(*canvasObject);
        if (GameplayUIManager* registry = GameplayUIManager::Instance()) {
            registry->views.emplace_back(view);
            registry->MapViews();
        }
        return *view;
    }

    RecordingPanel& Panel(engine::Weak<IDialoguePanel>& slot, std::set<DialogueKind> kinds) {
        engine::GameObject& object = engine::GameObject::Create("Panel", &view->gameObject());
        RecordingPanel& panel = object.AddComponent<RecordingPanel>();
        panel.kinds = std::move(kinds);
        slot = &panel;
        return panel;
    }

    /// The analytics events but the back stack's.
    std::vector<engine::json::Value> DialogueEvents() const {
        std::vector<engine::json::Value> kept;
        for (const engine::json::Value& event : analytics.Events())
            if (event["event"] != StackHandler::STACK_ADD_EVENT &&
                event["event"] != StackHandler::STACK_RMV_EVENT)
                kept.push_back(event);
        return kept;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const engine::json::Value& event : DialogueEvents())
            names.push_back(event["event"].get<std::string>());
        return names;
    }

    engine::GameObject* canvasObject = nullptr;
    DialogueManager* manager = nullptr;
    DialogueView* view = nullptr;
};

}  // namespace game::testing
