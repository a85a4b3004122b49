#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"

namespace game {

/// The one JSON setting every saved record shares, and helpers that write,
/// parse and keep values in the preference store through PersistantVariable.
class SerializeUtility final {
public:
    /// How saved records are written. Saves on every device depend on these,
    /// so they never change: compact text, fields by name in declaration
    /// order, nulls written, enumerations as numbers, integer map keys as
    /// text, time spans as "[-][d.]hh:mm:ss[.fffffff]"; on reading, absent
    /// fields keep their defaults and unknown ones are ignored.
    struct Settings {
        bool compact = true;
        bool nullsWritten = true;
        bool enumerationsAsNumbers = true;
        bool referenceLoopsIgnored = true;  // C++ values cannot form one
    };
    static const Settings& JsonSerializerSettings();

    template <class T>
    static std::string SerializeObject(const T& value) {
        return engine::json::Write(value);
    }

    /// Parses our own text (content defaults); throws engine::json::JsonError.
    template <class T>
    static T DeserializeObject(std::string_view text) {
        return engine::json::Read<T>(text);
    }

    template <class T>
    static T GetPlayerPrefsValue(const std::string& key) {
        return PersistantVariable<T>(key).Value();
    }

    /// Writes through a PersistantVariable, so the value is mirrored too.
    template <class T>
    static T SetPlayerPrefsValue(const std::string& key, const T& value) {
        PersistantVariable<T>(key).SetValue(value);
        return value;
    }

    /// The one-time read of a migration: the value under key, which is then
    /// deleted; the default, with the store untouched, while it is absent.
    /// Not mirrored. A damaged JSON text is kept under "<key>.damaged" and gives the default.
    template <class T>
    static T RetrieveAndErasePrefs(const std::string& key, T defaultValue = {}) {
        if (!engine::Prefs::HasKey(key)) return defaultValue;
        T value = defaultValue;
        if constexpr (PersistantVariable<T>::template IsInt<T>()) {
            value = engine::Prefs::GetInt(key, defaultValue);
        } else if constexpr (PersistantVariable<T>::template IsFloat<T>()) {
            value = engine::Prefs::GetFloat(key, defaultValue);
        } else if constexpr (PersistantVariable<T>::template IsString<T>()) {
            value = T(engine::Prefs::GetString(key));
        } else {
            value = PersistantVariable<T>(key, defaultValue).Value();  // keeps a damaged text aside
        }
        engine::Prefs::DeleteKey(key);
        return value;
    }
};

}  // namespace game
