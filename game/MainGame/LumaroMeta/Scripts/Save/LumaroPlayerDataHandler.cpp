/*
 * Keeps the live story record and moves it between memory and the story slot. A load ends in one
 * of three ways: a default record when nothing is stored, a fresh start with the old text set
 * aside when the text says nothing, or a part by part read. Whichever way is taken, the record is
 * in place before the player's name is handed to GameManager and the load is marked done.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/StorySaveReader.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/UI/SystemPopups/SaveProblemView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

namespace {
engine::Weak<LumaroPlayerDataHandler>& Current() {
    static engine::Weak<LumaroPlayerDataHandler> current;
    return current;
}
}  // namespace

// The newest handler to wake is the one returned, since Awake overwrites the weak reference.
LumaroPlayerDataHandler* LumaroPlayerDataHandler::Instance() {
    return Current().Get();
}

void LumaroPlayerDataHandler::Awake() {
    Current() = this;
}

void LumaroPlayerDataHandler::Start() {
    if (!loaded_) LoadData();
}

// Does not look at loaded_, so a second call reads again and replaces playerData; references to
// scenario records taken before it no longer hold. With no save manager it ends with a default
// record in memory.
void LumaroPlayerDataHandler::LoadData() {
    GlobalDataSavingManager* store = GlobalDataSavingManager::Instance();
    std::optional<std::string> text = store == nullptr ? std::nullopt : store->GetMetaPlayerData();
    engine::Log::Info("dataJson " + text.value_or(""));
    if (!text.has_value()) {
        GenerateDefaultData();
    } else if (engine::json::IsNothing(*text)) {
        // The slot is written whole at every change, so an empty or null text
        // is a save that went wrong, not a new player.
        KeepDamaged(*text, "the story save is empty");
    } else {
        ReadStored(*text);
    }
    GameManager::PlayerName = playerData.playerName;
    loaded_ = true;
}

// Damaged parts are set aside before SaveData, which overwrites the slot they came from. A part
// such as "scenariosData.0.roomSaveData" is appended to the slot's key after a dot, while damage
// to the whole text has an empty part and uses the slot's key alone.
void LumaroPlayerDataHandler::ReadStored(const std::string& text) {
    StorySaveReader::Result read = StorySaveReader::Read(text);
    playerData = std::move(read.data);
    for (const std::string& part : read.mended)
        engine::Log::Warning("Story save: '" + part + "' is missing; mended");
    for (const StorySaveReader::Damage& damage : read.damaged) {
        const std::string key = damage.part.empty()
                                    ? std::string(PrefsKeys::Meta_Player_Data)
                                    : std::string(PrefsKeys::Meta_Player_Data) + "." + damage.part;
        DamagedSave::Keep(key, damage.text, damage.reason);
    }
    // A text that read without damage or mending is not written back.
    if (!read.damaged.empty() || !read.mended.empty()) SaveData();
    if (!read.damaged.empty()) TellDamaged();
}

void LumaroPlayerDataHandler::TellDamaged() {
    engine::Log::Error("Story save: part of it could not be read; the rest of the story goes on");
    if (SaveProblemView* view = GlobalUIManager::TryGetView<SaveProblemView>())
        view->Show(kDamagedTitle, kDamagedMessage);
}

void LumaroPlayerDataHandler::SaveData() {
    GlobalDataSavingManager* store = GlobalDataSavingManager::Instance();
    if (store == nullptr) {
        engine::Log::Warning("Story save: no save manager; the story's progress is kept in memory only");
        return;
    }
    store->SaveMetaPlayerData(engine::json::Write(playerData));
}

void LumaroPlayerDataHandler::GenerateDefaultData() {
    // The type needs its namespace here, because inside the class the plain name means the
    // PlayerData() getter.
    playerData = game::PlayerData();
    playerData.UnlockScenario(1);
    SaveData();
}

void LumaroPlayerDataHandler::KeepDamaged(const std::string& text, const std::string& reason) {
    // Must come first: GenerateDefaultData saves the new record over the slot.
    DamagedSave::Keep(PrefsKeys::Meta_Player_Data, text, reason);
    engine::Log::Error("Story save: starting from a new story");
    GenerateDefaultData();
    TellDamaged();
}

}  // namespace game
