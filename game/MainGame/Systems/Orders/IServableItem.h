#pragma once
#include "game/MainGame/Systems/Orders/IItem.h"

namespace game {

/// An item an order can consume: it shows when an order wants it and flies
/// to the order when served.
class IServableItem : public IItem {
public:
    virtual bool IsReady() const = 0;
    virtual void OnItemReadyToServe(bool isReady) = 0;
    virtual void OnItemServed() = 0;
};

}  // namespace game
