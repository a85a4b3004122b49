/*
 * Builds parsed content files and turns JSON parse failures into ContentError under the asset's
 * name.
 */
#include "engine/content/ContentFile.h"

#include <utility>

namespace engine {

ContentFile::ContentFile(std::string name, std::filesystem::path path, json::Value json)
    : name_(std::move(name)), path_(std::move(path)), json_(std::move(json)) {}

ContentFile ContentFile::FromText(std::string name, std::string_view text) {
    try {
        // Passes a copy of name, so the handler still has it to report.
        return ContentFile(name, {}, json::Parse(text));
    } catch (const json::JsonError& error) {
        throw ContentError(std::move(name), "", "is not valid JSON: " + error.Reason());
    }
}

}  // namespace engine
