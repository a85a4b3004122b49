#pragma once
#include <string>

namespace game {

/// A source whose cooldown a booster can end.
class ISourceItem {
public:
    virtual ~ISourceItem() = default;
    virtual std::string ItemId() const = 0;
    virtual void StopCoolDown() = 0;
};

}  // namespace game
