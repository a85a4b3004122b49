#pragma once
#include "game/MainGame/EventsPassive/EventActivateData.h"

namespace game {

/// Copies the five schedule members of an event's remote record into the
/// event asset's activation data. Record is any of the event records that
/// carry them (BalloonRiseConfigData and its like).
template <class Record>
void CopySchedule(const Record& record, EventActivateData& into) {
    into.isEnable = record.isEnable;
    into.unlockLevel = record.unlockLevel;
    into.startDay = record.startDay;
    into.startOffset = record.startOffset;
    into.duration = record.duration;
}

}  // namespace game
