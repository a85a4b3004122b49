#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"

namespace game {

/// Reads the story save's text part by part, the way the wallet reads its
/// sections: a part that does not read (a wrong type, a null, a list with a
/// stray element) is handed back to be kept aside and only that part takes
/// its default; everything else the text still says is kept. A text cut
/// short is read as far as it goes. An entity whose looks are lost but
/// whose done tasks are known is marked for a rebuild of its looks from those
/// tasks. Pure: it neither logs nor writes; LumaroPlayerDataHandler does.
class StorySaveReader final {
public:
    /// One part of the text that could not be read.
    struct Damage {
        std::string part;    // "" for the whole text, else "scenariosData.0.roomSaveData.itemSaveData"
        std::string text;    // what the text held there, to keep aside
        std::string reason;  // for the log
    };
    struct Result {
        game::PlayerData data;
        std::vector<Damage> damaged;      // kept aside by the caller; the player is told
        std::vector<std::string> mended;  // parts absent or rebuilt, only worth a warning
    };

    /// Marks an entity whose looks must be rebuilt from its done tasks: never a
    /// task list's version, so the load's repair replays the tasks over the
    /// default look.
    static constexpr const char* kRebuildLooks = "rebuild looks from done tasks";

    static Result Read(std::string_view text);

private:
    explicit StorySaveReader(Result& result) : result_(result) {}
    void ReadRoot(const engine::json::Value& root);
    int ReadUnlockedIndex(const engine::json::Value& root);
    ScenarioSaveData ReadScenario(const engine::json::Value& record, int number, int unlocked);
    bool ReadFlag(const engine::json::Value& record, const std::string& path, const char* name,
                  bool inferred);
    EntitySaveData ReadEntity(const engine::json::Value& scenario, const std::string& path, const char* name);
    std::vector<int> ReadTasks(const engine::json::Value& list, const std::string& path);
    template <class State>
    std::vector<State> ReadStates(const engine::json::Value& list, const std::string& path, bool& damaged);
    void Damaged(const std::string& part, const engine::json::Value& value, const std::string& reason);

    Result& result_;
};

}  // namespace game
