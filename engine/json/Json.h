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
//     LanternRecord record = engine::json::ReadOr<LanternRecord>(text);   // logs, falls back
// Read<T> throws JsonError for the callers that ask for the exception.
#include <string>
#include <string_view>
#include <typeinfo>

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
void LogReadFailure(const std::type_info& type, std::string_view text, const std::exception& error);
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

/// Reads text as T. Nothing saved yet (empty text, null) gives the fallback
/// quietly; a malformed text or one of another shape is logged as an error
/// and gives the fallback. Never throws.
template <class T>
T ReadOr(std::string_view text, T fallback = {}) {
    if (IsNothing(text)) return fallback;
    try {
        return Read<T>(text);
    } catch (const std::exception& error) {
        detail::LogReadFailure(typeid(T), text, error);
        return fallback;
    }
}

/// Compact JSON text of a value, members in declaration order, nulls written.
template <class T>
std::string Write(const T& value) {
    return Dump(ToValue(value));
}

}  // namespace engine::json
