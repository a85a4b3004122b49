#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"
#include "engine/json/Json.h"

namespace engine {

/// One parsed JSON data asset, such as content/Lantern/LanternTable.json.
/// Made by ContentFolder::Open (or FromText in tests) and handed to an asset's
/// Load, which reads it and checks its values; a plain value, kept no longer
/// than the load.
class ContentFile final {
public:
    ContentFile(std::string name, std::filesystem::path path, json::Value json);
    /// A file made from text, for tests and generated content; throws ContentError when it does not parse.
    static ContentFile FromText(std::string name, std::string_view text);

    const std::string& Name() const {
        return name_;
    }  // relative path without ".json": "Lantern/LanternTable"
    const std::filesystem::path& Path() const { return path_; }
    const json::Value& Json() const { return json_; }

    /// The whole file as T, read like a record (absent members keep their
    /// defaults). A value of the wrong type throws ContentError naming the field.
    template <class T>
    T Read() const {
        try {
            return json::FromValue<T>(json_);
        } catch (const json::JsonError& error) {
            throw ContentError(name_, error.Field(), error.Reason());
        }
    }

    /// One member of the file's top object as T; a missing member throws ContentError.
    template <class T>
    T ReadField(const std::string& field) const {
        if (!json_.is_object() || !json_.contains(field)) throw ContentError(name_, field, "is missing");
        try {
            return json::FromValue<T>(json_.at(field));
        } catch (const json::JsonError& error) {
            throw ContentError(name_, json::detail::JoinField(field, error.Field()), error.Reason());
        }
    }

private:
    std::string name_;
    std::filesystem::path path_;
    json::Value json_;
};

}  // namespace engine
