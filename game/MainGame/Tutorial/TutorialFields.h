#pragma once
#include <string>

#include "engine/content/ContentError.h"
#include "engine/json/Json.h"

namespace game {

/// The fields of one step or helper in a tutorial's content file, read with
/// errors that name the asset and the field ("parts[2].fields._width").
class TutorialFields final {
public:
    TutorialFields(std::string asset, std::string path, const engine::json::Value& fields)
        : asset_(std::move(asset)), path_(std::move(path)), fields_(fields) {}

    /// The field as T; its default when absent; ContentError when of the wrong type.
    template <class T>
    T Get(const std::string& name, T fallback) const {
        if (!fields_.is_object() || !fields_.contains(name)) return fallback;
        try {
            return engine::json::FromValue<T>(fields_.at(name));
        } catch (const engine::json::JsonError& error) {
            throw engine::ContentError(asset_, Field(name), error.Reason());
        }
    }
    bool Has(const std::string& name) const { return fields_.is_object() && fields_.contains(name); }

    std::string Field(const std::string& name) const { return path_ + "." + name; }
    [[noreturn]] void Fail(const std::string& name, const std::string& why) const {
        throw engine::ContentError(asset_, Field(name), why);
    }
    const std::string& Asset() const { return asset_; }

private:
    std::string asset_;
    std::string path_;
    const engine::json::Value& fields_;
};

}  // namespace game
