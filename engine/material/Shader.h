#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Turns shader property names into small stable integer ids, so hot paths
/// (a property written every frame) need not hash the name each time. The
/// same name always gives the same id for the whole run; ids are never reused.
/// Program-wide, main thread only. There are no real shaders: a material's
/// shader is just a name the effect recipes may look at.
class Shader final {
public:
    static int PropertyToID(std::string_view name);
    /// The name an id was made from; empty for an id never handed out.
    static std::string PropertyName(int id);
};

}  // namespace engine
