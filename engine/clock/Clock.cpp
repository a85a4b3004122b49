/*
 * Keeps the clock in use in one shared slot, filled with a SystemClock on first use. A reference
 * taken from Current may dangle after Use replaces the clock.
 */
#include "engine/clock/Clock.h"

#include "engine/clock/SystemClock.h"

namespace engine {
namespace {

std::shared_ptr<DeviceClock>& Installed() {
    static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

DeviceClock& Clock::Current() {
    return *Installed();
}

void Clock::Use(std::shared_ptr<DeviceClock> clock) {
    Installed() = clock != nullptr ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
