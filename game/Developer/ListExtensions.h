#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/Developer/IdBinding.h"

namespace developer {

/// The lookups over a migration table. Stateless.
class ListExtensions final {
public:
    /// The wallet's own ids, which a migration never touches.
    static bool IsCurrencyId(std::string_view id);
    /// A currency id unchanged; otherwise the first binding, in list order,
    /// whose old id occurs in the id gives the new one; with none, the id unchanged.
    static std::string GetNewId(const std::vector<IdBinding>& bindings, std::string_view oldId);
};

}  // namespace developer
