#pragma once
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

    /// Init of every handler, in order.
    void InitHandlers();

protected:
    void Awake() override;   // reports its loading done at once
    void Start() override;   // Init of every handler
    void Update() override;  // a new shop view: Init again to fill it

private:
    engine::Weak<ShopView> boundView_;
};

}  // namespace game
