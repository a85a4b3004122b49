#pragma once

namespace engine {

/// A component with an opacity of its own that an animation clip may drive (a
/// canvas group, for instance). The animator's Alpha tracks prefer it over the
/// alpha of an IAnimatedColor on the same object.
class IAnimatedAlpha {
public:
    virtual ~IAnimatedAlpha() = default;
    virtual float GetAnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;  // 0..1
};

}  // namespace engine
