/*
 * Builds the exception's text from the asset, the field and the message, leaving the field out
 * when it is empty.
 */
#include "engine/content/ContentError.h"

#include <utility>

namespace engine {
namespace {

std::string Describe(const std::string& asset, const std::string& field, const std::string& message) {
    if (field.empty()) return asset + ": " + message;
    return asset + ": field '" + field + "' " + message;
}

}  // namespace

// The base class is initialised first, so Describe reads the strings before they are moved from.
ContentError::ContentError(std::string asset, std::string field, std::string message)
    : std::runtime_error(Describe(asset, field, message)),
      asset_(std::move(asset)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace engine
