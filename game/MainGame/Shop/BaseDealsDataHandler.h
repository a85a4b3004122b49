#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Base of the handlers behind the shop's changing sections, one component
/// per section, started in order by ShopHandler.
class BaseDealsDataHandler : public engine::Behaviour {
public:
    virtual void Init() = 0;
    virtual void RefreshData() = 0;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;
    /// One of the deal's stock taken for a purchase paid before the game
    /// closed, when this section shows the deal with stock left (saved);
    /// false, with nothing changed, otherwise.
    virtual bool TakeStockOf(const std::string& dealId) {
        (void)dealId;
        return false;
    }
};

}  // namespace game
