#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/content/ContentFolder.h"
#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioReaders.h"

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioCommandFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioEntityCommandFactory.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveDataFilter.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "tests/support/EngineWorld.h"

namespace game::testing {

/// The story manager's object with its parts wired as the start-up scene
/// does, over an in-memory store. With beginStory the manager starts the
/// story on the first frame and reports its loading to the object's loader;
/// without it the manager stays switched off and the tests drive its parts,
/// over a fresh story save.
class StoryManagerWorld : public EngineWorldTest {
protected:
    explicit StoryManagerWorld(bool beginStory = false) {
        engine::Prefs::Use(store);
        Spawn<GlobalDataSavingManager>("GlobalDataSavingManager");
        engine::GameObject& object = engine::GameObject::Create("LumaroManager");
        object.SetActive(false);
        loading = &object.AddComponent<ManagerInstanceLoader>();
        loading->loadingType = LoadingType::Manual;
        manager = &LumaroManager::Build(object);
        manager->SetEnabled(beginStory);
        object.SetActive(true);
        save = manager->LumaroPlayerDataHandler();
        if (!beginStory) save->LoadData();
        catalog = manager->ScenarioCatalogHandler();
        downloader = manager->ScenarioDownloader();
        filter = manager->SaveDataFilter();
        reveal = manager->RevealHandler();
        player = manager->PlayerScenarioLoader();
        visit = manager->VisitScenarioLoader();
    }
    ~StoryManagerWorld() override { engine::Prefs::Use(nullptr); }

    /// Catalog entries 1..count; those listed as downloaded are on the device.
    void Catalog(int count, std::vector<int> downloaded) {
        for (int n = 1; n <= count; ++n) {
            auto entry = std::make_shared<ScenarioAssetDataSO>();
            entry->scenarioIndex = n;
            entry->scenarioName = "Scenario " + std::to_string(n);
            entry->scenarioAssetAddresses = {"scenario" + std::to_string(n), "room" + std::to_string(n)};
            for (int d : downloaded)
                if (d == n) entry->isDownloaded = true;
            catalog->scenarios[n] = entry;
        }
    }

    /// The story save as stored now.
    static PlayerData StoredSave() {
        return engine::json::Value::parse(engine::Prefs::GetString("CharacterSaveKey")).get<PlayerData>();
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    LumaroPlayerDataHandler* save = nullptr;
    ScenarioCatalogHandler* catalog = nullptr;
    ScenarioDownloader* downloader = nullptr;
    EntitySaveDataFilter* filter = nullptr;
    RevealHandler* reveal = nullptr;
    ScenarioLoader* player = nullptr;
    ScenarioLoader* visit = nullptr;
    LumaroManager* manager = nullptr;
    ManagerInstanceLoader* loading = nullptr;  // the start-up's view of the manager
};

/// The same, with the story's asset layer on a content folder (the shipped
/// one unless a test names another) and a data folder of its own.
class ShippedStoryWorld : public StoryManagerWorld {
public:
    static std::filesystem::path ShippedContent() {
        return std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";
    }
    /// The shipped content with some of its packs left out: every entry of
    /// content/ linked, the packs folder rebuilt without the named pack files.
    static std::filesystem::path ContentWithout(const std::set<std::string>& missingPacks) {
        namespace fs = std::filesystem;
        static engine::TempFolder folder;
        static int made = 0;
        const fs::path shipped = ShippedContent();
        const fs::path root = folder / ("content" + std::to_string(++made));
        fs::create_directories(root / "Packs");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Packs")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const fs::directory_entry& pack : fs::directory_iterator(shipped / "Packs"))
            if (missingPacks.count(pack.path().filename().string()) == 0)
                fs::create_symlink(pack.path(), root / "Packs" / pack.path().filename());
        return root;
    }

protected:
    explicit ShippedStoryWorld(std::filesystem::path content = ShippedContent(), bool beginStory = false)
        : StoryManagerWorld(beginStory) {
        engine::ContentFolder::SetRoot(content);
        engine::SpriteLibrary::SetRoot(content.string());
        engine::DataFolder::SetOverride(temp / "data");
        ScenarioReaders::Register();
        AssetManagerAddressed::AddTo(engine_.scene());
    }
    ~ShippedStoryWorld() override {
        engine::AssetSystem::Reset();
        engine::DataFolder::SetOverride({});
        engine::SpriteLibrary::SetRoot("content");
        engine::ContentFolder::SetRoot("content");
    }

    /// Frames until the predicate holds, with real time for the asset system's workers.
    template <class Predicate>
    bool Await(Predicate done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    engine::TempFolder temp;
};

}  // namespace game::testing
