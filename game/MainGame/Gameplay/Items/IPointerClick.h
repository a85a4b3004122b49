#pragma once

namespace game {

/// A tap target of the storage views.
class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick() = 0;
};

}  // namespace game
