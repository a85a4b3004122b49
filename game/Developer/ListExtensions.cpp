/*
 * Translates an old id through an ordered list of bindings, letting currency ids through before
 * the list is looked at.
 */
#include "game/Developer/ListExtensions.h"

#include <array>

namespace developer {

bool ListExtensions::IsCurrencyId(std::string_view id) {
    static constexpr std::array<std::string_view, 9> kCurrencies = {
        "Coin",           "Gem",           "Note", "XP Level", "XP Point", "Energy", "HalloweenToken",
        "HotPlateTicket", "InfiniteEnergy"};
    for (std::string_view currency : kCurrencies)
        if (id == currency) return true;
    return false;
}

std::string ListExtensions::GetNewId(const std::vector<IdBinding>& bindings, std::string_view oldId) {
    if (IsCurrencyId(oldId)) return std::string(oldId);
    // Matching is by substring, so order counts: for "CupBig3" a binding of "CupBig" must stand
    // before one of "Cup".
    for (const IdBinding& binding : bindings)
        if (binding.ContainsOldId(oldId)) return binding.GetNewId(oldId);
    return std::string(oldId);
}

}  // namespace developer
