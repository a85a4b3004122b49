#pragma once
#include <string>

namespace game {

/// An item the storage can hold; the storage hides it on entry and shows it
/// again on exit.
class IStorageItem {
public:
    virtual ~IStorageItem() = default;
    virtual std::string ItemId() const = 0;
    virtual std::string GetData() = 0;
    virtual void OnEnterStorage() = 0;
    virtual void OnExitStorage() = 0;
};

}  // namespace game
