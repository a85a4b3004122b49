#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Shop/PackageCategoryDataSO.h"
#include "game/MainGame/Shop/PackagePurchasePlayerData.h"

namespace game {

class PackageView;

/// Keeps the purchases left today of each board package of the shop's
/// package section, restored every new day; the list is saved under
/// "PackagePurchaseData". One manager in the start-up scene for the run.
class PackagePurchaseHandler final : public Manager<PackagePurchaseHandler> {
public:
    PackageCategoryDataSO _packageCategoryDataSO;  // set by the scene builder
    std::vector<PackagePurchasePlayerData> _packagePlayerDatasList;
    PersistantVariable<std::string> savedList{"PackagePurchaseData", ""};
    engine::Weak<PackageView> view;  // the shop's package section, once built

    /// A new day resets; otherwise the saved list is read, and reset when it
    /// is missing or does not match the packages (a first start, a lost key,
    /// changed content), so every package always has its record.
    void Init();
    void ResetData();
    void SaveData();
    PackagePurchasePlayerData* GetPlayerDataAccordingToItem(const std::string& itemId);
    const PackageCategoryDataSO& GetPackageCategoryDataSO() const { return _packageCategoryDataSO; }

protected:
    void Awake() override;  // reports its loading done
    void Start() override;  // Init
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Matches(const std::vector<PackagePurchasePlayerData>& list) const;
    engine::Subscription dayChanged_;
};

}  // namespace game
