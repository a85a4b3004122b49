/*
 * Hands out 1, 2, 3 and so on from one process-wide counter.
 */
#include "engine/world/CreationOrder.h"

namespace engine {

std::uint64_t CreationOrder::Next() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace engine
