#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Shop/PackageCategoryDataSO.h"
#include "game/MainGame/Shop/PackageItemView.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The shop's package section: one entry per board package, bought with a
/// wallet currency up to a daily limit; a bought package joins the gifts
/// waiting for the board. Shown with the shop; PackagePurchaseHandler
/// initialises it after itself.
class PackageView final : public BaseView {
public:
    std::vector<engine::Weak<PackageItemView>> _packageItemViews;
    PackageCategoryDataSO _packageCategoryDataSO;

    void Init();
    bool CanPurchasePackage(const PackageItemDataSO& package) const;
    void OnPackageSuccessfullyPurchased(PackageItemView& entry);
    void ResetPurchaseButtons();
};

}  // namespace game
