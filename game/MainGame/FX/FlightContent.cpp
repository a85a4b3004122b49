/*
 * Reads the reward flights' settings and refuses values the flights could not run with. Load
 * parses the whole file first, then passes each section to its checker, and the first bad value
 * throws, so a caller only gets content that passed every check. Beyond single ranges, the
 * currency check also compares timings with each other.
 */
#include "game/MainGame/FX/FlightContent.h"

#include <string>

namespace game {
namespace {

// Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
void Positive(const engine::ContentFile& file, const std::string& field, float value) {
    if (!(value > 0.0f)) throw engine::ContentError(file.Name(), field, "must be above 0");
}

void NotNegative(const engine::ContentFile& file, const std::string& field, float value) {
    if (!(value >= 0.0f)) throw engine::ContentError(file.Name(), field, "must not be negative");
}

// Both coordinates must pass; 0 and 1 themselves are allowed.
void ScreenFraction(const engine::ContentFile& file, const std::string& field,
                    const std::array<float, 2>& at) {
    for (float v : at)
        if (!(v >= 0.0f && v <= 1.0f)) throw engine::ContentError(file.Name(), field, "must lie within 0..1");
}

void CheckCurrency(const engine::ContentFile& file, const CurrencyFlightContent& c) {
    const std::string at = "currencyFlight.";
    if (c.iconCount < 5) throw engine::ContentError(file.Name(), at + "iconCount", "must be at least 5");
    // Entry n lands a flight of n icons, and a flight has up to 5.
    if (c.burstCount < 6) throw engine::ContentError(file.Name(), at + "burstCount", "must be at least 6");
    Positive(file, at + "iconSize", c.iconSize);
    // Checked before the spread time is derived from it below. The default 5 gives 1/5 = 0.2 s,
    // which an itemCollectDelay of 0.2 just covers.
    Positive(file, at + "spredSpeed", c.spredSpeed);
    // Must be above 0 before the division below. The default 1.6 gives a flight of 0.625 s, within
    // the limit of 0.1 + 1 = 1.1 s.
    Positive(file, at + "moveSpeed", c.moveSpeed);
    NotNegative(file, at + "itemMoveDelay", c.itemMoveDelay);
    NotNegative(file, at + "spawnRange", c.spawnRange);
    // The flight object goes itemMoveDelay + 1 s after the last launch: the
    // last icon must have landed by then.
    if (1.0f / c.moveSpeed > c.itemMoveDelay + 1.0f)
        throw engine::ContentError(file.Name(), at + "moveSpeed",
                                   "lets an icon fly longer than itemMoveDelay + 1 s");
    // Spread and flight both place an icon while they overlap.
    if (c.itemCollectDelay < 1.0f / c.spredSpeed)
        throw engine::ContentError(file.Name(), at + "itemCollectDelay",
                                   "must last at least the spread (1/spredSpeed)");
    ScreenFraction(file, at + "mid1", c.mid1);
    ScreenFraction(file, at + "mid2", c.mid2);
}

// Each value is checked alone here; no timing of the item flight is tied to another.
void CheckItem(const engine::ContentFile& file, const ItemFlightContent& c) {
    const std::string at = "itemFlight.";
    Positive(file, at + "iconSize", c.iconSize);
    Positive(file, at + "moveSpeed", c.moveSpeed);
    Positive(file, at + "scale", c.scale);
    NotNegative(file, at + "itemCollectDelay", c.itemCollectDelay);
    NotNegative(file, at + "itemMoveDelay", c.itemMoveDelay);
    NotNegative(file, at + "radius", c.radius);
}

}  // namespace

FlightContent FlightContent::Load(const engine::ContentFile& file) {
    // Keys absent from the JSON keep the defaults written in the structs, and those are checked
    // like the rest.
    FlightContent content = file.Read<FlightContent>();
    Positive(file, "pixelsPerUnit", content.pixelsPerUnit);
    CheckCurrency(file, content.currencyFlight);
    CheckItem(file, content.itemFlight);
    ScreenFraction(file, "reverseMid1", content.reverseMid1);
    ScreenFraction(file, "reverseMid2", content.reverseMid2);
    ScreenFraction(file, "eventMid1", content.eventMid1);
    ScreenFraction(file, "eventMid2", content.eventMid2);
    return content;
}

}  // namespace game
