#pragma once
// Everything about device time in one include: the clock interface, the
// system clock, the fake for tests and the Clock facade.
#include "engine/clock/Clock.h"
#include "engine/clock/DateTime.h"
#include "engine/clock/DeviceClock.h"
#include "engine/clock/FakeClock.h"
#include "engine/clock/SystemClock.h"
#include "engine/clock/TimeSpan.h"
