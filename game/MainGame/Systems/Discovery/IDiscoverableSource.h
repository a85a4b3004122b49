#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class BaseItemDataSO;

/// The definition of a source the discovery book can announce: the ids it
/// produces, in display order, and the live source last set up from it.
/// Every implementer is also a BaseItemDataSO.
class IDiscoverableSource {
public:
    virtual ~IDiscoverableSource() = default;
    virtual const BaseItemDataSO& Definition() const = 0;
    virtual std::vector<std::string> GetSpawnItemList() const = 0;
    /// The object of the source last set up from this definition; none once it is gone.
    virtual engine::GameObject* Transform() const = 0;
    virtual void SetTransform(engine::GameObject* source) const = 0;
};

}  // namespace game
