/*
 * Turns the reminders' JSON into live components under the manager's object and registers them for
 * scheduling. Build checks the top-level shape first, then walks "kinds" in order; a KindReader
 * checks and reads the fields of an entry, and AddKindOf picks the component type. Entries refer
 * to assets by name, and these are copied out of "notifications", so two kinds may name the same
 * asset and hold separate copies. The first fault throws a ContentError with its JSON path and
 * ends the build; kinds added by then stay with the manager.
 */
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationSet.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/MainGame/Systems/LocalNotifications/DailyDealNotification.h"
#include "game/MainGame/Systems/LocalNotifications/DailyNudgeNotification.h"
#include "game/MainGame/Systems/LocalNotifications/DailyRewardNotification.h"
#include "game/MainGame/Systems/LocalNotifications/DailyTaskNotification.h"
#include "game/MainGame/Systems/LocalNotifications/EnergyRefilNotification.h"
#include "game/MainGame/Systems/LocalNotifications/FixHourNotification.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"
#include "game/MainGame/Systems/LocalNotifications/OrderCompleteNotification.h"
#include "game/MainGame/Systems/LocalNotifications/SourceCoolDownNotification.h"

namespace game {
namespace {

using engine::json::Value;

/// One kind's entry of the file, read with the names of the fields at fault.
class KindReader {
public:
    // Keeps references to the file and the entry, so both must outlive the reader. The index goes
    // into the error path: the third entry reports as "kinds[2]".
    KindReader(const engine::ContentFile& file, const Value& kind, std::size_t index)
        : file_(file), kind_(kind), at_("kinds[" + std::to_string(index) + "]") {}

    // Joins the entry's path and the field, as in "kinds[2]._baseNotificationSO"; an empty field
    // names the entry itself. Being noreturn, it lets the readers below go on as if their check
    // had passed.
    [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
        throw engine::ContentError(file_.Name(), at_ + (field.empty() ? "" : "." + field), reason);
    }

    std::string Kind() const {
        // The object test comes first, so an entry that is a plain string or number is reported as
        // a missing kind. AddKindOf calls this before any other reader, which can then take the
        // entry to be an object.
        if (!kind_.is_object() || !kind_.contains("kind") || !kind_["kind"].is_string())
            Fail("kind", "must name a reminder kind");
        return kind_["kind"].get<std::string>();
    }

    int Number(const std::string& field) const {
        // The field is required, with no default: a missing one, 1.5 and "2" all fail here, while
        // 0 passes.
        if (!kind_.contains(field) || !kind_[field].is_number_integer())
            Fail(field, "must be a whole number");
        int value = kind_[field].get<int>();
        if (value < 0) Fail(field, "must not be negative");
        return value;
    }

    template <class T>
    T Asset(const std::string& field) const {
        if (!kind_.contains(field) || !kind_[field].is_string())
            Fail(field, "must name a notification asset");
        return AssetNamed<T>(kind_[field].get<std::string>(), field);
    }

    template <class T>
    std::vector<T> Assets(const std::string& field) const {
        if (!kind_.contains(field) || !kind_[field].is_array())
            Fail(field, "must list notification assets by name");
        std::vector<T> assets;
        // The position is added to the field name, so a bad second name reports as
        // "_fixHourNotificationSOs[1]". An empty array is accepted and gives a kind that schedules
        // nothing.
        for (std::size_t i = 0; i < kind_[field].size(); ++i) {
            const Value& name = kind_[field][i];
            const std::string at = field + "[" + std::to_string(i) + "]";
            if (!name.is_string()) Fail(at, "must name a notification asset");
            assets.push_back(AssetNamed<T>(name.get<std::string>(), at));
        }
        return assets;
    }

private:
    template <class T>
    T AssetNamed(const std::string& name, const std::string& field) const {
        // Indexed without a check; Build has made sure that "notifications" is an object before
        // the first entry is read.
        const Value& assets = file_.Json()["notifications"];
        if (!assets.contains(name)) Fail(field, "names '" + name + "', which is not in \"notifications\"");
        const std::string where = "notifications." + name;
        T asset;
        try {
            asset = assets[name].get<T>();
        } catch (const std::exception& error) {
            // From here on the fault lies in the asset, not in the entry naming it, so the path
            // starts at "notifications." instead of "kinds[...]". Since assets are read on demand,
            // one that no entry names is never converted or checked for a title.
            throw engine::ContentError(file_.Name(), where, error.what());
        }
        if (asset.title.empty()) throw engine::ContentError(file_.Name(), where + ".title", "is empty");
        return asset;
    }

    const engine::ContentFile& file_;
    const Value& kind_;
    std::string at_;
};

// Creates a child object with the component and appends it to the manager's list; the append order
// is the scheduling order. The returned reference lets the caller fill in the fields, which are
// still at their defaults when the kind is registered.
template <class T>
T& AddKind(LocalNotificationManager& manager, const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name, &manager.gameObject());
    T& kind = object.AddComponent<T>();
    manager._baseNotifications.emplace_back(&kind);
    return kind;
}

// The kind's name in the content picks the component type and also becomes the object's name.
// Names must match exactly, and a new kind needs its own branch here. Nothing rejects a repeated
// kind: two equal entries give two components, and both are asked to schedule.
void AddKindOf(const KindReader& reader, LocalNotificationManager& manager) {
    const std::string kind = reader.Kind();
    if (kind == "DailyDealNotification") {
        AddKind<DailyDealNotification>(manager, kind)._baseNotificationSO =
            reader.Asset<BaseNotificationSO>("_baseNotificationSO");
    } else if (kind == "DailyNudgeNotification") {
        std::vector<DailyNudgeNotificationSO> nudges =
            reader.Assets<DailyNudgeNotificationSO>("_dailyNudgeNotificationSO");
        // Hours run from 0 to 23, so 24 fails; midnight is written as 0. The check runs before
        // AddKind, so a bad hour leaves no component of this kind behind.
        for (std::size_t i = 0; i < nudges.size(); ++i)
            if (nudges[i].timeOfNotification < 0 || nudges[i].timeOfNotification > 23)
                reader.Fail("_dailyNudgeNotificationSO[" + std::to_string(i) + "]",
                            "names a nudge whose timeOfNotification is not an hour 0..23");
        AddKind<DailyNudgeNotification>(manager, kind)._dailyNudgeNotificationSO = std::move(nudges);
    } else if (kind == "DailyRewardNotification") {
        DailyRewardNotification& reward = AddKind<DailyRewardNotification>(manager, kind);
        reward._notificationTimeAfterDayStartInHours = reader.Number("_notificationTimeAfterDayStartInHours");
        reward._startNotificationData = reader.Asset<BaseNotificationSO>("_startNotificationData");
    } else if (kind == "DailyTaskNotification") {
        DailyTaskNotification& tasks = AddKind<DailyTaskNotification>(manager, kind);
        tasks._notificationTimeBeforEndDayInSeconds = reader.Number("_notificationTimeBeforEndDayInSeconds");
        tasks._challengeRefreshNotificationData =
            reader.Asset<BaseNotificationSO>("_challengeRefreshNotificationData");
        tasks._almostThereNotificationData = reader.Asset<BaseNotificationSO>("_almostThereNotificationData");
        tasks._unclaimedNotificationData = reader.Asset<BaseNotificationSO>("_unclaimedNotificationData");
    } else if (kind == "EnergyRefillNotification") {
        AddKind<EnergyRefillNotification>(manager, kind)._baseNotificationSO =
            reader.Asset<BaseNotificationSO>("_baseNotificationSO");
    } else if (kind == "EnergyRefilNotification") {
        // A separate component type from the branch above, so content that lists both names gets
        // the energy reminder from both.
        AddKind<EnergyRefilNotification>(manager, kind)._baseNotificationSO =
            reader.Asset<BaseNotificationSO>("_baseNotificationSO");
    } else if (kind == "FixHourNotification") {
        std::vector<FixHourNotificationSO> delays =
            reader.Assets<FixHourNotificationSO>("_fixHourNotificationSOs");
        // 0 is accepted here although it never leads to a reminder: 0 hours are 0 seconds, and the
        // manager drops delays under one second.
        for (std::size_t i = 0; i < delays.size(); ++i)
            if (delays[i].delayHourOfNotification < 0)
                reader.Fail("_fixHourNotificationSOs[" + std::to_string(i) + "]",
                            "names an asset whose delayHourOfNotification is negative");
        AddKind<FixHourNotification>(manager, kind)._fixHourNotificationSOs = std::move(delays);
    } else if (kind == "OrderCompleteNotification") {
        // This kind schedules nothing, yet its asset is still required: the name must exist and
        // the title must not be empty.
        AddKind<OrderCompleteNotification>(manager, kind)._fixHourNotificationSO =
            reader.Asset<FixHourNotificationSO>("_fixHourNotificationSO");
    } else if (kind == "SourceCoolDownNotification") {
        AddKind<SourceCoolDownNotification>(manager, kind)._baseNotificationSO =
            reader.Asset<BaseNotificationSO>("_baseNotificationSO");
    } else {
        reader.Fail("kind", "'" + kind + "' is not a reminder kind");
    }
}

}  // namespace

void LocalNotificationSet::Build(const engine::ContentFile& file, LocalNotificationManager& manager) {
    const Value& json = file.Json();
    if (!json.is_object()) throw engine::ContentError(file.Name(), "", "must be a JSON object");
    // Optional: without the key the manager keeps the value it already has. A present key must be
    // a real boolean, so 1 or "true" fails.
    if (json.contains("isSetNotification")) {
        if (!json["isSetNotification"].is_boolean())
            throw engine::ContentError(file.Name(), "isSetNotification", "must be true or false");
        manager.isSetNotification = json["isSetNotification"].get<bool>();
    }
    if (!json.contains("notifications") || !json["notifications"].is_object())
        throw engine::ContentError(file.Name(), "notifications", "must map asset names to notifications");
    if (!json.contains("kinds") || !json["kinds"].is_array())
        throw engine::ContentError(file.Name(), "kinds", "must list the reminder kinds in order");
    // The reader is a temporary that lasts for the one call; the JSON it refers to belongs to the
    // file.
    for (std::size_t i = 0; i < json["kinds"].size(); ++i)
        AddKindOf(KindReader(file, json["kinds"][i], i), manager);
}

}  // namespace game
