#pragma once
#include <memory>
#include <string>

#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemMovementHandler.h"
#include "game/MainGame/Tutorial/Tutorial.h"
#include "game/MainGame/Tutorial/TutorialBuilder.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {

/// The tutorial system as the game scene has it, over an in-memory store:
/// the saves, the back stack, the manager and the stage on its canvas.
/// Tutorials are built from content text, as the game builds its files.
class TutorialStageFixture : public EngineWorldTest {
protected:
    TutorialStageFixture() {
        engine::Prefs::Use(store);
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        stack = &engine::GameObject::Create("Stack").AddComponent<StackHandler>();
        engine::GameObject& canvas = engine::GameObject::Create("TutorialCanvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        stage = &TutorialElementHandler::Template(canvas);
        shared["stage"] = {engine::Weak<engine::Component>(stage), stage};
        if (auto* overlay = canvas.GetComponentInChildren<TutorialItemMovementHandler>(true))
            shared["overlay"] = {engine::Weak<engine::Component>(overlay), overlay};
    }
    ~TutorialStageFixture() override { engine::Prefs::Use(nullptr); }

    /// The manager, as the start-up scene wakes it, with this default list.
    TutorialManager& Manager(const std::string& defaults = "[]") {
        engine::GameObject& object = engine::GameObject::Create("TutorialManager");
        object.SetActive(false);
        TutorialManager& made = object.AddComponent<TutorialManager>();
        made._tutorialDefaultPlayerData = defaults;
        object.SetActive(true);
        return made;
    }
    /// A tutorial from content text; registered after the next frame.
    Tutorial& Build(const std::string& json) {
        return TutorialBuilder::Build(engine::ContentFile::FromText("Tutorial/Test", json),
                                      engine::GameObject::Create("Tutorials"), shared);
    }
    std::string Saved() const { return engine::Prefs::GetString("TUTORIAL_DATA_KEY", ""); }
    int Blocks() const { return stack->BackBlockCount(); }

    engine::LogCapture log;
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    StackHandler* stack = nullptr;
    TutorialElementHandler* stage = nullptr;
    TutorialBuilder::SharedTargets shared;
};

}  // namespace game
