#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Shop/BaseDealsDataHandler.h"

namespace game {

class ShopView;

/// Owns the shop's deal handlers: starts them in order when its object
/// starts, and hands them out by kind. The shop view lives in the game
/// scene, which a restart builds anew: whenever a new shop view appears the
/// handlers are started again, which fills its panels from the saved records
/// (a start finds nothing due that the first one did not already rotate).
/// One manager in the start-up scene for the run.
class ShopHandler final : public Manager<ShopHandler> {
public:
    std::vector<engine::Weak<BaseDealsDataHandler>>
        shopDealHandlers;  // in start order; set by the scene builder

    /// The first handler of kind T, or none.
    template <class T>
    T* GetDealData() const {
        for (const engine::Weak<BaseDealsDataHandler>& handler : shopDealHandlers)
            if (T* found = dynamic_cast<T*>(handler.Get())) return found;
        return nullptr;
    }

    /// The name under which a stock card's ad purchase is kept until the ad
    /// closes; the key is the deal id.
    static constexpr const char* kDealStockFeature = "ShopDealStock";

    /// Init of every handler, in order; then a stock card paid by an ad
    /// before the game closed has its stock taken.
    void InitHandlers();

protected:
    void Awake() override;   // reports its loading done at once
    void Start() override;   // Init of every handler
    void Update() override;  // a new shop view: Init again to fill it
    void OnDestroy() override;

    static void TakeAdPaidStock(const std::string& dealId);

private:
    engine::Weak<ShopView> boundView_;
};

}  // namespace game
