#pragma once
#include <string>

#include "engine/content/ContentError.h"
#include "game/MainGame/EventsPassive/EventActivateData.h"

namespace game {

/// Copies the five schedule members of an event's remote record into the
/// event asset's activation data. Record is any of the event records that
/// carry them (BalloonRiseConfigData and its like). A start day outside
/// Sunday (0) to Saturday (6) would send the weekly window astray, so the
/// text is refused (ContentError naming the record and the field) and the
/// record's shipped default applies instead.
template <class Record>
void CopySchedule(const std::string& recordId, const Record& record, EventActivateData& into) {
    const int day = static_cast<int>(record.startDay);
    if (day < 0 || day > 6) throw engine::ContentError(recordId, "startDay", "must be 0 (Sunday) to 6");
    into.isEnable = record.isEnable;
    into.unlockLevel = record.unlockLevel;
    into.startDay = record.startDay;
    into.startOffset = record.startOffset;
    into.duration = record.duration;
}

}  // namespace game
