/*
 * Keeps a program-wide list of reset callbacks, made on first use so that static initializers can
 * register in any order. RunAll leaves the list in place, so the same resets run again at the next
 * restart.
 */
#include "engine/core/StaticResets.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Registry() {
    static std::vector<std::function<void()>> registry;
    return registry;
}

}  // namespace

void StaticResets::Register(std::function<void()> reset) {
    Registry().push_back(std::move(reset));
}

void StaticResets::RunAll() {
    std::vector<std::function<void()>> resets = Registry();  // a reset may register more
    for (const std::function<void()>& reset : resets)
        reset();
}

int StaticResets::Count() {
    return static_cast<int>(Registry().size());
}

}  // namespace engine
