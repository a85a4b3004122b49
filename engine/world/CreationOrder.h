#pragma once
#include <cstdint>

namespace engine {

/// Numbers handed out in creation order to world components (renderers,
/// colliders, cameras), so that ties in drawing and in ray hits are broken
/// the same way on every run: the later one is on top. A copy takes a new number.
class CreationOrder final {
public:
    static std::uint64_t Next();
};

}  // namespace engine
