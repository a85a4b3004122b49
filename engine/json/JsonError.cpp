/*
 * Composes the message of a JSON error from the member's path and the reason.
 */
#include "engine/json/JsonError.h"

#include <utility>

namespace engine::json {
namespace {

std::string Describe(const std::string& field, const std::string& reason) {
    return field.empty() ? reason : "field '" + field + "' " + reason;
}

}  // namespace

// The base is initialised first, so Describe reads both strings before they are moved.
JsonError::JsonError(std::string field, std::string reason)
    : std::runtime_error(Describe(field, reason)), field_(std::move(field)), reason_(std::move(reason)) {}

}  // namespace engine::json
