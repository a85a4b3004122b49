#pragma once
// Reading and writing game data as JSON, both flavours the game uses:
//  - the engine's utility: records by public field name in declaration order,
//    base fields first, enumerations as integers, no maps and no dates (dates
//    are UtilityDate fields, which come back as DateTime::MinValue);
//  - the general serializer: the same records plus maps (integer keys as
//    text), nulls written (std::optional), enumerations as numbers, TimeSpan
//    as "[-][d.]hh:mm:ss[.fffffff]" and DateTime as ISO 8601.
// Both read leniently: absent members keep their defaults, unknown ones are
// ignored. Records are declared as JsonRecord.h shows.
//
// Saved or downloaded text is the player's, so it never throws into game code:
//     LanternRecord record = engine::json::ReadOr<LanternRecord>(text);   // logs, keeps aside, falls back
// and what cannot be read is never thrown away: ReadOr hands a damaged text to
// the keeper the game installs (SetDamageKeeper), and ReadSaved says what was
// wrong so the caller can keep it aside itself.
// Read<T> throws JsonError for the callers that ask for the exception.
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/json/JsonError.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonTypes.h"

namespace engine::json {

/// A JSON value that keeps its members in the order they were added or read.
using Value = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects a text may hold; saved records need a handful.
inline constexpr int kMaxDepth = 512;

/// Parses a whole text; throws JsonError naming where it breaks, or when it
/// nests deeper than kMaxDepth.
Value Parse(std::string_view text);
/// True for the text of "nothing saved yet": empty, blanks only, or null.
bool IsNothing(std::string_view text);
/// Compact text of a value; text that is not valid UTF-8 is replaced, never thrown.
std::string Dump(const Value& value);

namespace detail {
std::string TypeName(const std::type_info& type);  // readable, "game::LanternRecord"
}

/// A value as T; throws JsonError (with the member's path) when it does not fit.
template <class T>
T FromValue(const Value& value) {
    static_assert(nlohmann::detail::has_from_json<Value, T>::value,
                  "no from_json for ordered JSON: declare the record after including engine/json/Json.h");
    try {
        return value.get<T>();
    } catch (const JsonError&) {
        throw;
    } catch (const std::exception& error) {
        throw JsonError("", detail::ReasonOf(error));
    }
}

template <class T>
Value ToValue(const T& value) {
    static_assert(nlohmann::detail::has_to_json<Value, T>::value,
                  "no to_json for ordered JSON: declare the record after including engine/json/Json.h");
    return Value(value);
}

/// Reads text as T or throws JsonError: for callers that want the exception.
template <class T>
T Read(std::string_view text) {
    return FromValue<T>(Parse(text));
}

/// Reads text as T into out; false, with out untouched, when the text is
/// nothing, malformed or of another shape. Logs nothing: the caller decides.
template <class T>
bool TryRead(std::string_view text, T& out) {
    try {
        out = Read<T>(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// Where damaged saved texts go: the game keeps them aside under the owner's
/// name so a later fix can bring them back. Without one they are only logged.
using DamageKeeper = void (*)(std::string_view owner, std::string_view text, std::string_view reason);
void SetDamageKeeper(DamageKeeper keeper);
/// Logs the damage and hands the text to the keeper.
void ReportDamage(std::string_view owner, std::string_view text, std::string_view reason);

/// The result of reading saved text: the value, and what could not be read.
template <class T>
struct Saved {
    T value{};
    bool parsed = false;                // the text was JSON of T's shape (members may still be damaged)
    std::vector<std::string> problems;  // "coins is out of range: 2147483648", ...
    bool Damaged() const { return !parsed || !problems.empty(); }
};

namespace detail {
std::string JoinProblems(const std::vector<std::string>& problems);
}

/// Reads saved text as T, member by member: a member that cannot be read
/// keeps its default and is named in problems, so one bad number does not
/// reset the rest of the record. parsed is false (value the fallback) when the
/// text is not JSON, is cut short or is of another shape. Never throws, logs nothing.
template <class T>
Saved<T> ReadSaved(std::string_view text, T fallback = {}) {
    Saved<T> saved;
    saved.value = std::move(fallback);
    detail::DamageSink sink;
    try {
        saved.value = FromValue<T>(Parse(text));
        saved.parsed = true;
        saved.problems = sink.Problems();
    } catch (const std::exception& error) {
        saved.problems = {error.what()};
    }
    return saved;
}

/// Reads text as T. Nothing saved yet (empty text, null) gives the fallback
/// quietly. A text that does not read gives the fallback; members that do not
/// read keep their defaults. Either way the damage is logged and the text kept
/// aside under owner (the type's name when none is given). Never throws.
template <class T>
T ReadOr(std::string_view text, T fallback = {}, std::string_view owner = {}) {
    if (IsNothing(text)) return fallback;
    Saved<T> saved = ReadSaved<T>(text, std::move(fallback));
    if (saved.Damaged()) {
        std::string name = owner.empty() ? detail::TypeName(typeid(T)) : std::string(owner);
        ReportDamage(name, text, detail::JoinProblems(saved.problems));
    }
    return std::move(saved.value);
}

/// Compact JSON text of a value, members in declaration order, nulls written.
template <class T>
std::string Write(const T& value) {
    return Dump(ToValue(value));
}

}  // namespace engine::json
