#pragma once
#include <vector>

#include "game/MainGame/Shop/BaseDealsDataHandler.h"
#include "game/MainGame/Shop/LocalPackageData.h"
#include "game/MainGame/Shop/PackageSaleDataSO.h"

namespace game {

class StarterPackPanel;

/// The package sale: the starter pack during the first play days, then a
/// package that changes every intervalInDays play days, each shown for a
/// window of hours. Record under "localPackageData". One on the shop
/// handler's object, for the run.
class PackageSaleHandler final : public BaseDealsDataHandler {
public:
    static constexpr const char* kKey = "localPackageData";

    int intervalInDays = 3;                         // >= 1; set from content
    PackageSaleDataSO starterPackageSaleSO;         // set from content
    std::vector<PackageSaleDataSO> packageSaleSos;  // not empty; set from content
    LocalPackageData record;

    void Init() override;
    void RefreshData() override {}
    void LoadData() override {}
    void SaveData() override {}

    /// On the play day a package is due, moves to the next one. The current
    /// package, or none before the first.
    const PackageSaleDataSO* GetPackage(int intervalDays);
    /// A window that has ended opens anew for the package's hours.
    void SetPackageDuration(const PackageSaleDataSO& package);

    static int PlayDays();
    static StarterPackPanel* Panel();

private:
    void Save() const;
};

}  // namespace game
