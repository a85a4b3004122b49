#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"
#include "game/MainGame/Shop/LocalDealsDetails.h"

namespace game {

/// The schedule of a rotating shop section: when its next rotation is due
/// (local date-time text of the game clock) and where each of its sets
/// stands. Each section keeps one under its own preference key.
struct LocalDealsData {
    /// A set of the section as the content lists it: its id and where a new
    /// entry of it starts.
    using SetStart = std::pair<std::string, int>;
    /// A set's id and its number of deals, for a rotation.
    using SetSize = std::pair<std::string, int>;

    std::string nextDealTime;
    std::vector<LocalDealsDetails> dealsList;

    LocalDealsDetails* Find(const std::string& setId);
    const LocalDealsDetails* Find(const std::string& setId) const;

    /// The saved moment; a text that does not read is logged and counts as due now.
    engine::DateTime NextDealTime() const;
    void SetNextDealTime(engine::DateTime moment) { nextDealTime = moment.ToString(); }

    /// Moves each set's entry one on, back to 0 after its last deal.
    void Rotate(const std::vector<SetSize>& sets);

    /// The saved schedule, rebuilt in the content's set order (saved entries
    /// kept, new sets at their start, dropped sets gone) and written back; or,
    /// with nothing saved, a new one due now, written, whose sets start at
    /// freshIndex when given. created tells which.
    static LocalDealsData Load(const std::string& key, const std::vector<SetStart>& sets, bool& created,
                               std::optional<int> freshIndex = {});
    /// The saved schedule as it stands, or none when absent or unreadable.
    static bool TryRead(const std::string& key, LocalDealsData& out);
    void Save(const std::string& key) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalDealsData, nextDealTime, dealsList)

}  // namespace game
