/*
 * Opens the file afresh for each appended value and closes it on return, so a changed data folder
 * counts from the next line on.
 */
#include "engine/services/JsonLinesFile.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"

namespace engine {

std::filesystem::path JsonLinesFile::Path() const {
    return DataFolder::Path() / fileName_;
}

void JsonLinesFile::Append(const json::Value& line) {
    std::filesystem::path file = Path();
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    // A full disk may show only once the buffer is written out, so the flush comes before the
    // stream is tested.
    out.flush();
    if (out || failureLogged_) return;
    failureLogged_ = true;
    Log::Error("services: cannot append to " + file.string());
}

}  // namespace engine
