#pragma once
#include <filesystem>
#include <string>

#include "engine/json/Json.h"

namespace engine {

/// An append-only file of JSON values, one compact value per line, kept by the
/// local services in the data folder. A line that cannot be written is logged
/// once per file and dropped: a full disk must not stop the game.
class JsonLinesFile final {
public:
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

    void Append(const json::Value& line);
    std::filesystem::path Path() const;  // in the current data folder

private:
    std::string fileName_;
    bool failureLogged_ = false;
};

}  // namespace engine
