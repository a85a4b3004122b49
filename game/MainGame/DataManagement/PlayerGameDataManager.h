#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/GameData.h"
#include "game/MainGame/DataManagement/IDataManager.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The board side's data manager: one GameData (board, storage, order level)
/// per save-strategy id, in a synced and a device-only map. The board, the
/// storage and the order level come and go with each board entry; their data
/// stays here between entries. One persistent manager for the whole run.
class PlayerGameDataManager final : public Manager<PlayerGameDataManager>, public IDataManager {
public:
    using BoardMap = std::map<int, std::string>;

    ComponentId id{PrefsKeys::Sync_PlayerData};  // also the preference key of the synced part
    bool isCloudSync = true;                     // answered by Sync()

    // Each setter stores into the synced map when canSync, else the device-only one, then saves all.
    void SetBoardData(std::string_view strategyId, const BoardMap& board, bool canSync);
    void SetLevelData(std::string_view strategyId, const LevelPlayerData& level, bool canSync);
    void SetStorageData(std::string_view strategyId, const StoragePlayerData& storage, bool canSync);

    /// The synced entry's member when it holds one, else the device-only one's,
    /// else none. A board without cells and a storage without slots count as none.
    std::optional<BoardMap> GetBoardData(std::string_view strategyId) const;
    std::optional<LevelPlayerData> GetLevelData(std::string_view strategyId) const;
    std::optional<StoragePlayerData> GetStorageData(std::string_view strategyId) const;

    void SaveData();

    bool Sync() const override { return isCloudSync; }
    std::string GetId() const override { return id.stringId; }
    std::string GetData() override;         // "{}" when empty, never empty
    std::string GetNotSyncData() override;  // empty when there is nothing device-only
    /// Part by part: a strategy entry, a member or a board cell that cannot be
    /// read is kept aside ("GamePlayDataManager.<id>.<member>.damaged") and
    /// the rest loads; throws only when the text is no object.
    void SetData(std::string_view text) override { _syncGameData = Parse(text, true); }
    void SetNotSyncData(std::string_view text) override { _nonSyncGameData = Parse(text, false); }
    void Initialize() override {}
    void GenerateDefaultData() override {}  // the board side builds its own defaults

private:
    using GameDataMap = std::map<std::string, GameData, std::less<>>;
    GameDataMap Parse(std::string_view text, bool synced) const;
    GameData& EntryOf(std::string_view strategyId, bool canSync);
    template <class T, class Read>
    std::optional<T> FirstOf(std::string_view strategyId, Read read) const;

    GameDataMap _syncGameData;
    GameDataMap _nonSyncGameData;
};

}  // namespace game
