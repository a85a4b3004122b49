#pragma once
#include <stdexcept>
#include <string>

namespace engine::json {

/// A JSON text that does not parse, or does not fit the type it is read as.
/// Field() is the path of the member at fault ("wallet.coins"), empty when the
/// text itself is bad. Only Read throws it; ReadOr and TryRead never do.
class JsonError final : public std::runtime_error {
public:
    JsonError(std::string field, std::string reason);

    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string field_;
    std::string reason_;
};

}  // namespace engine::json
