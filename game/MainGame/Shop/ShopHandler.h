#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Shop/BaseDealsDataHandler.h"

namespace game {

/// Owns the shop's deal handlers: starts them in order when its object
/// starts, and hands them out by kind. One manager in the start-up scene for
/// the run.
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

protected:
    void Awake() override;  // reports its loading done at once
    void Start() override;  // Init of every handler, once
};

}  // namespace game
