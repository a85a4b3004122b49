#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// A map from a key to a JSON text that keeps its keys in the order they were
/// added or read. Saved as a JSON object whose members are strings, each
/// holding a complete JSON text (so the inner text is escaped and parsed a
/// second time when read). A plain value.
class OrderedTextMap final {
public:
    using Entry = std::pair<std::string, std::string>;

    const std::string* Find(std::string_view key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, std::string text) {
        for (Entry& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(text);
                return;
            }
        }
        entries_.emplace_back(std::string(key), std::move(text));
    }
    void Erase(std::string_view key) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    std::string ToJson() const {
        engine::json::Value object = engine::json::Value::object();
        for (const Entry& entry : entries_)
            object[entry.first] = entry.second;
        return engine::json::Dump(object);
    }

    /// Throws engine::json::JsonError unless the text is an object of strings.
    static OrderedTextMap Parse(std::string_view text) {
        engine::json::Value object = engine::json::Parse(text);
        if (!object.is_object()) throw engine::json::JsonError("", "is not an object");
        OrderedTextMap map;
        for (auto& [key, value] : object.items()) {
            if (!value.is_string()) throw engine::json::JsonError(key, "is not a text");
            map.entries_.emplace_back(key, value.get<std::string>());
        }
        return map;
    }

    /// Reads an object of texts keeping every member that is a text; each other
    /// member is handed to onBad (its name and its JSON) and left out. Throws
    /// engine::json::JsonError only when the text is not an object at all.
    static OrderedTextMap ParseKeepingTexts(
        std::string_view text, const std::function<void(const std::string&, const std::string&)>& onBad) {
        engine::json::Value object = engine::json::Parse(text);
        if (!object.is_object()) throw engine::json::JsonError("", "is not an object");
        OrderedTextMap map;
        for (auto& [key, value] : object.items()) {
            if (value.is_string()) {
                map.entries_.emplace_back(key, value.get<std::string>());
            } else {
                onBad(key, engine::json::Dump(value));
            }
        }
        return map;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace game
