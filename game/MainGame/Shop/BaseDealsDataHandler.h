#pragma once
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
};

}  // namespace game
