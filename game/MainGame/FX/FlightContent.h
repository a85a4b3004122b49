#pragma once
#include <array>
#include <string_view>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"

namespace game {

/// Timings and layout of one currency flight template. Rates are 1/seconds.
struct CurrencyFlightContent {
    int iconCount = 5;                       // icons per list; a reward shows at most 5
    int burstCount = 6;                      // landing bursts; entry n plays for a flight of n icons
    float iconSize = 44.0f;                  // canvas units
    float itemCollectDelay = 0.2f;           // seconds before the first icon leaves; >= 1/spredSpeed
    float spredSpeed = 5.0f;                 // rate of the spread phase
    float moveSpeed = 1.6f;                  // rate of one icon's flight; 1/moveSpeed <= itemMoveDelay + 1
    float itemMoveDelay = 0.1f;              // seconds between two launches
    float spawnRange = 0.5f;                 // half width of the spread square, world units
    std::array<float, 2> mid1{0.2f, 0.7f};  // control points as fractions of the screen (x, y)
    std::array<float, 2> mid2{0.5f, 0.97f};
};

/// Timings of the item flight template. Rates are 1/seconds.
struct ItemFlightContent {
    float iconSize = 72.0f;         // canvas units
    float itemCollectDelay = 0.1f;  // seconds
    float moveSpeed = 1.5f;         // rate of the move
    float itemMoveDelay = 0.1f;     // seconds after the move starts
    float radius = 0.5f;            // world units off the straight line
    float scale = 0.7f;             // the picture's scale on the board
};

/// Everything the reward flights read from content/FX/RewardFlights.json.
/// Load checks every value and throws ContentError naming the asset and field.
struct FlightContent {
    static constexpr std::string_view kContentFile = "FX/RewardFlights";

    float pixelsPerUnit = 68.0f;  // canvas units per world unit of a flight
    CurrencyFlightContent currencyFlight;
    ItemFlightContent itemFlight;
    std::array<float, 2> reverseMid1{0.35f, 0.5f};  // payment control points, fractions of the screen
    std::array<float, 2> reverseMid2{0.75f, 0.35f};
    std::array<float, 2> eventMid1{0.9f, 0.4f};  // event-token control points
    std::array<float, 2> eventMid2{0.9f, 0.7f};

    static FlightContent Load(const engine::ContentFile& file);
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CurrencyFlightContent, iconCount, burstCount, iconSize,
                                                itemCollectDelay, spredSpeed, moveSpeed, itemMoveDelay,
                                                spawnRange, mid1, mid2)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemFlightContent, iconSize, itemCollectDelay, moveSpeed,
                                                itemMoveDelay, radius, scale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FlightContent, pixelsPerUnit, currencyFlight, itemFlight,
                                                reverseMid1, reverseMid2, eventMid1, eventMid2)

}  // namespace game
