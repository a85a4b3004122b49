#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/SoundHandling/SoundSO.h"
#include "tests/support/EngineWorld.h"

namespace game::sound_test {

inline std::filesystem::path ContentRoot() {
    return std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";
}

/// One run of the game over a store that outlives it: a fresh world, the
/// sound system on a recording backend with the default bank, the global
/// saving manager, and a sound handler with the default sounds that wakes
/// when Start is called (so a test can prepare the store or the sounds first).
class SoundSession {
public:
    SoundSession() {
        engine::AudioSystem::Init(backend, engine::SoundBank::Load(ContentRoot()));
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        engine::GameObject& object = engine::GameObject::Create("Sound");
        object.SetActive(false);
        handler_ = &object.AddComponent<SoundHandler>();
        handler_->_soundSOs =
            SoundSO::LoadAll(engine::ContentFolder(ContentRoot()).Open(SoundSO::kContentFile));
    }
    ~SoundSession() { engine::AudioSystem::Shutdown(); }

    SoundHandler& Start() {
        handler_->gameObject().SetActive(true);
        return *handler_;
    }
    SoundHandler& handler() { return *handler_; }
    testing_support::EngineWorld& engine() { return world_; }

    /// The files of the voices still playing, sorted.
    std::vector<std::string> PlayingFiles() const {
        std::map<int, int> soundOfVoice;
        for (const engine::AudioCall& call : backend->CallsOf(engine::AudioCall::Kind::Play))
            soundOfVoice[call.voice] = call.sound;
        std::vector<std::string> files;
        for (int voice : backend->PlayingVoices())
            files.push_back(backend->FileOf(soundOfVoice[voice]));
        std::sort(files.begin(), files.end());
        return files;
    }
    std::string LastPlayedFile() const {
        std::vector<engine::AudioCall> plays = backend->CallsOf(engine::AudioCall::Kind::Play);
        return plays.empty() ? std::string() : backend->FileOf(plays.back().sound);
    }
    /// The file of a bank event, as the backend is asked for it.
    static std::string FileOf(const std::string& event) {
        static const engine::SoundBank bank = engine::SoundBank::Load(ContentRoot());
        for (const engine::SoundBankEvent& e : bank.events) {
            if (e.name == event) return e.file.string();
        }
        return "no event " + event;
    }

    std::shared_ptr<engine::RecordingBackend> backend = std::make_shared<engine::RecordingBackend>();

private:
    testing_support::EngineWorld world_;
    SoundHandler* handler_ = nullptr;
};

/// Runs sessions one after another over one in-memory store, as restarts of the game.
class SoundRunsTest : public ::testing::Test {
protected:
    SoundRunsTest() { engine::Prefs::Use(store); }
    ~SoundRunsTest() override {
        session.reset();
        engine::Prefs::Use(nullptr);
    }

    SoundSession& NewRun() {
        session.reset();  // its world's end runs the restart resets
        session = std::make_unique<SoundSession>();
        return *session;
    }
    SettingAndProfileConfig Saved() const {
        return engine::json::Read<SettingAndProfileConfig>(
            engine::Prefs::GetString("SettingAndProfileConfig"));
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::unique_ptr<SoundSession> session;
};

}  // namespace game::sound_test
