/*
 * Sets up the shared ground for dialogue panel tests: a canvas, typed entries and a list of what a
 * panel has finished. Build makes a panel from its template and at once hands it a callback that
 * appends to completed, so a test can press or advance the panel and then read that list. The
 * callback holds the fixture's address, so the panel must not report once the fixture is gone.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"
#include "tests/support/EngineWorld.h"

namespace game::dialogue_test {

/// A canvas to build a panel on, and the entries its completion hands back.
class DialoguePanelTest : public EngineWorldTest {
protected:
    DialoguePanelTest() {
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
    }

    /// Builds the panel from its template and listens to its completions.
    template <class TPanel, class... Args>
    TPanel& Build(Args&&... args) {
        TPanel& panel = TPanel::Template(canvas, std::forward<Args>(args)...);
        panel.Init([this](const IDialoguePanel::Entry& entry) { completed.push_back(entry); });
        return panel;
    }

    template <class TEntry>
    static std::shared_ptr<TEntry> Entry(const std::string& id) {
        auto entry = std::make_shared<TEntry>();
        entry->id = id;
        return entry;
    }

    // A missing button ends Press through the fatal assert, but the calling test runs on, because
    // the assert returns from this function alone.
    static void Press(engine::GameObject& object) {
        engine::Button* button = object.GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object.name();
        button->Press();
    }
    static std::string Shown(const engine::Weak<engine::Text>& text) { return text.Get()->ShownText(); }

    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    std::vector<IDialoguePanel::Entry> completed;
};

}  // namespace game::dialogue_test
