#pragma once
#include <string>

namespace game {

/// Anything an order can ask for, by id.
class IItem {
public:
    virtual ~IItem() = default;
    virtual std::string ItemId() const = 0;
};

}  // namespace game
