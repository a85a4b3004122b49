/*
 * Reads and writes a ComponentId for both nlohmann json types, plain and ordered, through one
 * shared Read. Read clears the id first, so a non-object, an absent field or a non-string value
 * leaves it empty instead of throwing or keeping old text.
 */
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {
namespace {

template <class Json>
void Read(const Json& json, ComponentId& id) {
    id.stringId.clear();
    if (!json.is_object()) return;
    auto found = json.find("stringId");
    if (found != json.end() && found->is_string()) id.stringId = found->template get<std::string>();
}

}  // namespace

void to_json(nlohmann::json& json, const ComponentId& id) {
    json = nlohmann::json{{"stringId", id.stringId}};
}

void from_json(const nlohmann::json& json, ComponentId& id) {
    Read(json, id);
}

void to_json(nlohmann::ordered_json& json, const ComponentId& id) {
    json = nlohmann::ordered_json{{"stringId", id.stringId}};
}

void from_json(const nlohmann::ordered_json& json, ComponentId& id) {
    Read(json, id);
}

}  // namespace game
