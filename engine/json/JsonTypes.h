/*
 * Teaches nlohmann to convert dates, time spans, numbers, enums, optionals, unsaved fields and
 * integer-keyed maps by specialising adl_serializer. Conversions nest: a map or optional hands its
 * contents back to the library, which picks the serializer of the inner type, so one strict
 * integer check serves fields, enums and map values alike. Bad input throws JsonError or the
 * library's own exception; the map reader turns both into a JsonError that carries the key.
 * Include this header before the first conversion of these types, since a specialisation must be
 * declared before the use that would instantiate it.
 */
#pragma once
// How the engine's value types and the standard containers nlohmann leaves
// alone are written, the way the game's general serializer wrote them:
//  - DateTime: ISO 8601 text, "2022-05-05T10:00:00.0000000Z" (the invariant
//    "MM/dd/yyyy HH:mm:ss" form is read too);
//  - TimeSpan: "[-][d.]hh:mm:ss[.fffffff]", e.g. "05:30:00";
//  - std::optional: null when empty;
//  - maps with integer keys: an object whose keys are the decimal digits,
//    {0: ""} is {"0":""};
//  - Unsaved<T> outside a record (in a list): null, read back as a default T;
//  - float: its shortest text, 0.1f is 0.1 (not the double 0.10000000149011612).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/json/JsonRecord.h"

namespace engine::json::detail {

// The result refers to the string inside json, so it must not outlive that value or a change to
// it.
template <class Json>
const std::string& RequireString(const Json& json) {
    if (!json.is_string()) throw JsonError("", std::string("must be a string, but is ") + json.type_name());
    return json.template get_ref<const std::string&>();
}

template <class K>
inline constexpr bool IsIntegerKey = std::is_integral_v<K> && !std::is_same_v<K, bool>;

// Starting from an object matters for an empty map, which is written as {} and not as null.
template <class Json, class Map>
void WriteIntegerKeyed(Json& json, const Map& map) {
    json = Json::object();
    for (const auto& [key, value] : map)
        json[std::to_string(key)] = value;
}

// Replaces the map's contents and does not merge. A throw part-way leaves the entries read before
// the bad one. Two spellings of one number, such as "7" and "07", meet in the same slot and the
// later one read wins.
template <class Json, class Map>
void ReadIntegerKeyed(const Json& json, Map& map) {
    RequireObject(json);
    map.clear();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& text = it.key();
        typename Map::key_type key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        // The whole key has to be used up: "12a" stops at the a, "+5" does not start a number, and
        // 300 overflows an 8-bit key, so all three are refused.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw JsonError(text, "is not an integer key");
        }
        try {
            map[key] = it.value().template get<typename Map::mapped_type>();
        } catch (const JsonError& inner) {
            // An inner JsonError may already name a place below this entry, so the key is joined
            // in front and the path grows from the inside out. For other exceptions the key is the
            // whole path.
            throw JsonError(JoinField(text, inner.Field()), inner.Reason());
        } catch (const std::exception& inner) {
            throw JsonError(text, ReasonOf(inner));
        }
    }
}

}  // namespace engine::json::detail

namespace nlohmann {

template <>
struct adl_serializer<engine::DateTime> {
    template <class Json>
    static void to_json(Json& json, const engine::DateTime& value) {
        json = value.ToIso8601();
    }
    template <class Json>
    static void from_json(const Json& json, engine::DateTime& value) {
        const std::string& text = engine::json::detail::RequireString(json);
        if (!engine::DateTime::TryParseIso8601(text, value) && !engine::DateTime::TryParse(text, value)) {
            throw engine::json::JsonError("", "is not a date: '" + text + "'");
        }
    }
};

template <>
struct adl_serializer<engine::TimeSpan> {
    template <class Json>
    static void to_json(Json& json, const engine::TimeSpan& value) {
        json = value.ToString();
    }
    template <class Json>
    static void from_json(const Json& json, engine::TimeSpan& value) {
        const std::string& text = engine::json::detail::RequireString(json);
        if (!engine::TimeSpan::TryParse(text, value)) {
            throw engine::json::JsonError("", "is not a time span: '" + text + "'");
        }
    }
};

/// Whole numbers are read exactly or not at all: a value past the type's range,
/// with a fraction, or of another type (true, "3") is an error, never a wrapped
/// or truncated number.
template <class T>
struct adl_serializer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // Calls the library's function directly: assigning json = value would come back to this
    // serializer and recurse without end.
    template <class Json>
    static void to_json(Json& json, T value) {
        ::nlohmann::to_json(json, value);
    }
    template <class Json>
    static void from_json(const Json& json, T& value) {
        using Limits = std::numeric_limits<T>;
        // Unsigned has to be asked first, because is_number_integer is true for unsigned numbers
        // too, and the signed branch would turn values from 2^63 up into negative ones.
        if (json.is_number_unsigned()) {
            const auto number = json.template get_ref<const typename Json::number_unsigned_t&>();
            if (number > static_cast<std::uint64_t>(Limits::max()))
                throw engine::json::JsonError("", "is out of range: " + std::to_string(number));
            value = static_cast<T>(number);
        } else if (json.is_number_integer()) {
            const auto number = json.template get_ref<const typename Json::number_integer_t&>();
            // The upper limit is compared as unsigned, and only for positive numbers, since the
            // maximum of a 64-bit unsigned T does not fit std::int64_t. With an unsigned T, -1
            // already fails the lower test.
            if (number < static_cast<std::int64_t>(Limits::min()) ||
                (number > 0 &&
                 static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max())))
                throw engine::json::JsonError("", "is out of range: " + std::to_string(number));
            value = static_cast<T>(number);
        } else if (json.is_number_float()) {
            const double number = json.template get_ref<const typename Json::number_float_t&>();
            // 3.0 passes and 3.5 does not. Infinities and NaN are stopped here because casting
            // them to an integer is undefined.
            if (!std::isfinite(number) || std::trunc(number) != number)
                throw engine::json::JsonError("", "is not a whole number: " + json.dump());
            // The upper bound is 2 to the power of digits, exact as a double, and is itself
            // excluded. Limits::max() would not do for 64 bits, as 2^63 - 1 rounds up to 2^63. For
            // std::int32_t, 2147483647.0 passes and 2147483648.0 is refused.
            if (number < static_cast<double>(Limits::min()) || number >= std::ldexp(1.0, Limits::digits))
                throw engine::json::JsonError("", "is out of range: " + json.dump());
            value = static_cast<T>(number);
        } else {
            throw engine::json::JsonError("", std::string("must be a number, but is ") + json.type_name());
        }
    }
};

/// Enumerations are their integer values, read through the whole-number check above.
template <class T>
struct adl_serializer<T, std::enable_if_t<std::is_enum_v<T>>> {
    template <class Json>
    static void to_json(Json& json, T value) {
        ::nlohmann::to_json(json, value);
    }
    template <class Json>
    static void from_json(const Json& json, T& value) {
        // The range checked is that of the underlying type, so a number that matches no enumerator
        // is still accepted.
        value = static_cast<T>(json.template get<std::underlying_type_t<T>>());
    }
};

template <>
struct adl_serializer<float> {
    template <class Json>
    static void to_json(Json& json, float value) {
        // Widen through the float's shortest decimal text, so the double written is the one a reader expects.
        char text[32];
        // 32 characters hold any shortest float text. to_chars writes no terminator, so the parse
        // below goes by end.
        auto [end, error] = std::to_chars(text, text + sizeof text, value);
        double widened = value;
        if (error == std::errc()) std::from_chars(text, end, widened);
        json = widened;
    }
    template <class Json>
    static void from_json(const Json& json, float& value) {
        value = static_cast<float>(json.template get<double>());
    }
};

// An optional whose T itself writes null, such as Unsaved, comes back empty even if it held a
// value.
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class Json>
    static void to_json(Json& json, const std::optional<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
    template <class Json>
    static void from_json(const Json& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
        } else {
            value = json.template get<T>();
        }
    }
};

template <class T>
struct adl_serializer<engine::json::Unsaved<T>> {
    template <class Json>
    static void to_json(Json& json, const engine::json::Unsaved<T>&) {
        json = nullptr;
    }
    template <class Json>
    static void from_json(const Json&, engine::json::Unsaved<T>& value) {
        value = T{};
    }
};

template <class K, class V, class Compare, class Allocator>
struct adl_serializer<std::map<K, V, Compare, Allocator>,
                      std::enable_if_t<engine::json::detail::IsIntegerKey<K>>> {
    template <class Json>
    static void to_json(Json& json, const std::map<K, V, Compare, Allocator>& map) {
        engine::json::detail::WriteIntegerKeyed(json, map);
    }
    template <class Json>
    static void from_json(const Json& json, std::map<K, V, Compare, Allocator>& map) {
        engine::json::detail::ReadIntegerKeyed(json, map);
    }
};

// Entries are visited in no fixed order, but nlohmann's default object sorts its keys as text, so
// the output is stable there: "10" comes before "2".
template <class K, class V, class Hash, class Equal, class Allocator>
struct adl_serializer<std::unordered_map<K, V, Hash, Equal, Allocator>,
                      std::enable_if_t<engine::json::detail::IsIntegerKey<K>>> {
    template <class Json>
    static void to_json(Json& json, const std::unordered_map<K, V, Hash, Equal, Allocator>& map) {
        engine::json::detail::WriteIntegerKeyed(json, map);
    }
    template <class Json>
    static void from_json(const Json& json, std::unordered_map<K, V, Hash, Equal, Allocator>& map) {
        engine::json::detail::ReadIntegerKeyed(json, map);
    }
};

}  // namespace nlohmann
