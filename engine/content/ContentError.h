#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Bad content: a data asset that is missing, malformed or out of range. It is
/// ours, not the player's, so it fails loudly, naming the asset and the field:
/// "Lantern/LanternTable: field 'costs' is empty". Thrown by ContentFile and by
/// each asset's Load.
class ContentError final : public std::runtime_error {
public:
    ContentError(std::string asset, std::string field, std::string message);

    const std::string& Asset() const { return asset_; }
    const std::string& Field() const { return field_; }  // empty when the whole file is at fault
    const std::string& Message() const { return message_; }

private:
    std::string asset_;
    std::string field_;
    std::string message_;
};

}  // namespace engine
