#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/DataManagement/LocalPrefsMirror.h"

namespace game {

/// One value kept in the preference store under a fixed key, with a default.
/// 32-bit integers, floats and strings use the store's own slots; an optional
/// string is a string that may be absent. Every other type (records, lists,
/// enumerations, time spans) is kept as its JSON text in the string slot.
/// Nothing is cached: each read goes to the store. Every write is also
/// reported to the mirror of values saved since start. A plain value, held by
/// the feature that owns the key.
template <class T>
class PersistantVariable final {
public:
    std::string _key;  // read by the cloud upload as the record's key
    T defaultValue{};  // what a read answers while the key is absent

    explicit PersistantVariable(std::string key) : _key(std::move(key)) {}
    PersistantVariable(std::string key, T defaultValue)
        : _key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    template <class U>
    static constexpr bool IsInt() {
        return std::is_same_v<U, std::int32_t>;
    }
    template <class U>
    static constexpr bool IsFloat() {
        return std::is_same_v<U, float>;
    }
    template <class U>
    static constexpr bool IsString() {
        return std::is_same_v<U, std::string> || std::is_same_v<U, std::optional<std::string>>;
    }

    template <class U>
    static constexpr bool IsOptional() {
        return engine::json::detail::IsOptional<U>::value;
    }

    static bool HasKey(std::string_view key) { return engine::Prefs::HasKey(key); }

    /// The stored value, or the default while the key is absent. A stored text
    /// that is not a T (or a number in a record's place) is the player's
    /// damaged save: kept under "<key>.damaged", and the default.
    T Value() const {
        if (!engine::Prefs::HasKey(_key)) return defaultValue;
        if constexpr (IsInt<T>()) {
            return engine::Prefs::GetInt(_key, defaultValue);
        } else if constexpr (IsFloat<T>()) {
            return engine::Prefs::GetFloat(_key, defaultValue);
        } else if constexpr (IsString<T>()) {
            return T(engine::Prefs::GetString(_key));
        } else {
            std::optional<std::string> text = DamagedSave::StoredText(_key);
            if (!text) return defaultValue;
            // Our writes never leave an empty text, nor null for a value that cannot be absent.
            if (engine::json::IsNothing(*text) && !(IsOptional<T>() && !text->empty())) {
                DamagedSave::Keep(_key, *text, text->empty() ? "is empty" : "is null");
                return defaultValue;
            }
            // Members that do not read keep their defaults; the whole text is kept
            // aside before the feature saves its repaired record over it.
            engine::json::Saved<T> saved = engine::json::ReadSaved<T>(*text, defaultValue);
            if (saved.Damaged())
                DamagedSave::Keep(_key, *text, engine::json::detail::JoinProblems(saved.problems));
            return std::move(saved.value);
        }
    }

    /// Writes at once. An absent optional string removes the key.
    void SetValue(const T& value) const {
        if constexpr (IsInt<T>()) {
            engine::Prefs::SetInt(_key, value);
            LocalPrefsMirror::AddInt(_key, value);
        } else if constexpr (IsFloat<T>()) {
            engine::Prefs::SetFloat(_key, value);
            LocalPrefsMirror::AddFloat(_key, value);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (!value.has_value()) {
                engine::Prefs::DeleteKey(_key);
                return;
            }
            engine::Prefs::SetString(_key, *value);
            LocalPrefsMirror::AddString(_key, *value);
        } else if constexpr (IsString<T>()) {
            engine::Prefs::SetString(_key, value);
            LocalPrefsMirror::AddString(_key, value);
        } else {
            std::string text = engine::json::Write(value);
            LocalPrefsMirror::AddString(_key, text);
            engine::Prefs::SetString(_key, text);
        }
    }
};

}  // namespace game
