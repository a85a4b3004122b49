/*
 * Converts the records the game and the backend exchange to JSON and back, with one From and one
 * To function per record. The To functions fetch each member through Member, directly or by way of
 * the typed readers: an absent or null member becomes a default, and one of the wrong type throws
 * JsonError. An error's details are the exception, since entries that do not fit are passed over
 * there. Members that no default can stand in for, such as the player id, are checked once they
 * have been read. Nothing is kept between calls.
 */
#include "engine/services/BackendWire.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Absent members come back as one shared null value, so callers cover both "absent" and an
// explicit null with a single is_null() test. Otherwise the reference points into value and must
// not outlive it. Anything but an object throws here, so callers need no such check of their own.
const json::Value& Member(const json::Value& value, const char* name) {
    static const json::Value none;
    if (!value.is_object()) throw json::JsonError("", "the body is not an object");
    auto it = value.find(name);
    return it == value.end() ? none : *it;
}

std::int64_t IntOf(const json::Value& value, const char* name, std::int64_t fallback) {
    const json::Value& member = Member(value, name);
    if (member.is_null()) return fallback;
    // A number with a fraction, such as 1.5, is refused rather than cut to 1.
    if (!member.is_number_integer()) throw json::JsonError(name, "is not a whole number");
    // A number past int64 would wrap into another (often negative) one: refused instead.
    if (member.is_number_unsigned() &&
        member.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw json::JsonError(name, "is out of range");
    return member.get<std::int64_t>();
}

bool BoolOf(const json::Value& value, const char* name) {
    const json::Value& member = Member(value, name);
    if (member.is_null()) return false;
    if (!member.is_boolean()) throw json::JsonError(name, "is not true or false");
    return member.get<bool>();
}

// One entry that is not text rejects the whole map, and the error names it by path: a number under
// "level" in "titleData" is reported as "titleData.level".
std::map<std::string, std::string> TextMapOf(const json::Value& value, const char* name) {
    std::map<std::string, std::string> map;
    const json::Value& member = Member(value, name);
    if (member.is_null()) return map;
    if (!member.is_object()) throw json::JsonError(name, "is not an object");
    for (auto it = member.begin(); it != member.end(); ++it) {
        if (!it.value().is_string()) throw json::JsonError(std::string(name) + "." + it.key(), "is not text");
        map[it.key()] = it.value().get<std::string>();
    }
    return map;
}

// Only 1 reads as Public; 0, -1 or 7 all give Private, so an unknown number never makes a record
// public. The From functions write the enum's own number, so Public has to keep the value 1 for a
// record to survive the round trip.
UserDataPermission PermissionOf(std::int64_t number) {
    return number == 1 ? UserDataPermission::Public : UserDataPermission::Private;
}

}  // namespace

std::string BackendWire::TextOf(const json::Value& value, const char* name) {
    const json::Value& member = Member(value, name);
    if (member.is_null()) return "";
    if (!member.is_string()) throw json::JsonError(name, "is not text");
    return member.get<std::string>();
}

json::Value BackendWire::FromLoginResult(const BackendLoginResult& result) {
    // Starting from object() makes an empty map travel as {}; a plain Value would stay null when
    // the loop adds nothing.
    json::Value data = json::Value::object();
    for (const auto& [key, record] : result.userData)
        data[key] = {{"value", record.value}, {"permission", static_cast<int>(record.permission)}};
    json::Value title = json::Value::object();
    for (const auto& [key, text] : result.titleData)
        title[key] = text;
    return {{"playerId", result.playerId},
            {"entityId", result.entityId},
            {"newlyCreated", result.newlyCreated},
            {"userData", data},
            {"dataVersion", result.dataVersion},
            {"lastWriterInstallId", result.lastWriterInstallId},
            {"titleData", title}};
}

BackendLoginResult BackendWire::ToLoginResult(const json::Value& value) {
    BackendLoginResult result;
    result.playerId = TextOf(value, "playerId");
    result.entityId = TextOf(value, "entityId");
    result.newlyCreated = BoolOf(value, "newlyCreated");
    result.dataVersion = IntOf(value, "dataVersion", 0);
    result.lastWriterInstallId = TextOf(value, "lastWriterInstallId");
    result.titleData = TextMapOf(value, "titleData");
    // TextMapOf does not fit here because each entry is itself an object with "value" and
    // "permission". An entry of {} is accepted and gives an empty, Private record, while an entry
    // that is not an object throws out of Member.
    const json::Value& data = Member(value, "userData");
    if (!data.is_null()) {
        if (!data.is_object()) throw json::JsonError("userData", "is not an object");
        for (auto it = data.begin(); it != data.end(); ++it)
            result.userData[it.key()] =
                UserDataRecord{TextOf(it.value(), "value"), PermissionOf(IntOf(it.value(), "permission", 0))};
    }
    // The player id is the one member a login result cannot do without. An absent, null or empty
    // one ends up as "" and is refused here.
    if (result.playerId.empty()) throw json::JsonError("playerId", "is missing");
    return result;
}

json::Value BackendWire::FromError(const BackendError& error) {
    json::Value details = json::Value::object();
    for (const auto& [key, messages] : error.details)
        details[key] = messages;
    return {{"error", error.error}, {"message", error.message}, {"details", details}};
}

// The body read here already reports a failure, so a malformed "details" is skipped instead of
// hiding the error itself: {"name": ["too long", 5], "age": 3} keeps just "too long" under "name".
// A key whose list holds no text gets no entry. "error" and "message" must still be text or
// absent.
BackendError BackendWire::ToError(const json::Value& value) {
    BackendError error;
    error.error = TextOf(value, "error");
    error.message = TextOf(value, "message");
    const json::Value& details = Member(value, "details");
    if (details.is_object())
        for (auto it = details.begin(); it != details.end(); ++it)
            if (it.value().is_array())
                for (const json::Value& line : it.value())
                    if (line.is_string()) error.details[it.key()].push_back(line.get<std::string>());
    return error;
}

json::Value BackendWire::FromUpdate(const UserDataUpdate& update) {
    json::Value data = json::Value::object();
    for (const auto& [key, text] : update.data)
        data[key] = text;
    return {{"data", data},
            {"keysToRemove", update.keysToRemove},
            {"permission", static_cast<int>(update.permission)},
            {"expectedVersion", update.expectedVersion},
            {"requestId", update.requestId},
            {"installId", update.installId}};
}

// Absent members leave an update that changes nothing: no data, no keys to remove, Private
// permission.
UserDataUpdate BackendWire::ToUpdate(const json::Value& value) {
    UserDataUpdate update;
    update.data = TextMapOf(value, "data");
    const json::Value& removed = Member(value, "keysToRemove");
    if (!removed.is_null()) {
        if (!removed.is_array()) throw json::JsonError("keysToRemove", "is not a list");
        for (const json::Value& key : removed) {
            if (!key.is_string()) throw json::JsonError("keysToRemove", "holds something other than text");
            update.keysToRemove.push_back(key.get<std::string>());
        }
    }
    update.permission = PermissionOf(IntOf(value, "permission", 0));
    // The fallback is -1 rather than 0, which keeps an absent version apart from 0, the number
    // ToLoginResult gives for an absent data version.
    update.expectedVersion = IntOf(value, "expectedVersion", -1);
    update.requestId = TextOf(value, "requestId");
    update.installId = TextOf(value, "installId");
    return update;
}

json::Value BackendWire::FromSignIn(const PlatformSignInResult& result) {
    return {{"serverCode", result.serverCode},
            {"displayName", result.displayName},
            {"avatarUrl", result.avatarUrl}};
}

PlatformSignInResult BackendWire::ToSignIn(const json::Value& value) {
    // Values are matched by position, so their order must follow the members of
    // PlatformSignInResult. Braces also fix the reading order, left to right, so the first member
    // that does not fit is the one reported.
    PlatformSignInResult result{TextOf(value, "serverCode"), TextOf(value, "displayName"),
                                TextOf(value, "avatarUrl")};
    // The name and the avatar may be empty, but a sign-in without its code is refused.
    if (result.serverCode.empty()) throw json::JsonError("serverCode", "is missing");
    return result;
}

json::Value BackendWire::FromAccount(const PlatformAccount& account) {
    return {
        {"platformId", account.platformId}, {"secret", account.secret}, {"displayName", account.displayName}};
}

PlatformAccount BackendWire::ToAccount(const json::Value& value) {
    PlatformAccount account{TextOf(value, "platformId"), TextOf(value, "secret"),
                            TextOf(value, "displayName")};
    // Both the id and the secret are required, since HttpBackend::RequestPlatformCode sends the
    // two together; the display name may be empty.
    if (account.platformId.empty() || account.secret.empty())
        throw json::JsonError("platformId", "is missing");
    return account;
}

}  // namespace engine
