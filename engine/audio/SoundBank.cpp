/*
 * Reads a JSON list of sound events into a SoundBank and refuses the whole bank at the first bad
 * entry. Load reads the file's text and passes it to Parse, which checks the outer shape, sends
 * each item through ReadEvent and rejects repeated names. Errors leave through Fail, which names
 * the bank and the field, such as "events[2].volume".
 */
#include "engine/audio/SoundBank.h"
#include "engine/content/ContentError.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view bank, const std::string& field, std::string_view problem) {
    throw ContentError(std::string(bank), field, std::string(problem));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Checks and converts one list item. An optional key that is absent keeps its default, but one
// that is present with a null value has the wrong type and fails.
SoundBankEvent ReadEvent(const nlohmann::json& item, std::string_view bank, const std::string& where,
                         const std::filesystem::path& contentFolder) {
    if (!item.is_object()) Fail(bank, where, "is not an object");
    SoundBankEvent event;

    auto name = item.find("name");
    if (name == item.end() || !name->is_string()) Fail(bank, where + ".name", "is missing or not text");
    event.name = name->get<std::string>();
    // 7 is the length of "event:/", so a name that is only the prefix is refused.
    if (!StartsWith(event.name, "event:/") || event.name.size() == 7) {
        Fail(bank, where + ".name", "must start with \"event:/\" and name an event");
    }

    auto file = item.find("file");
    if (file == item.end() || !file->is_string() || file->get<std::string>().empty()) {
        Fail(bank, where + ".file", "is missing or not a file name");
    }
    // This only joins the paths; whether the sound file exists is not checked here.
    event.file = contentFolder / file->get<std::string>();

    auto bus = item.find("bus");
    if (bus == item.end()) {
        // "event:/Music/Theme" goes to "bus:/Music", while "event:/UI/Open" falls to "bus:/SFX".
        event.bus = StartsWith(event.name, "event:/Music/") ? "bus:/Music" : "bus:/SFX";
    } else {
        if (!bus->is_string() || !StartsWith(bus->get<std::string>(), "bus:/")) {
            Fail(bank, where + ".bus", "must be a bus path such as \"bus:/SFX\"");
        }
        event.bus = bus->get<std::string>();
    }

    auto loop = item.find("loop");
    if (loop != item.end()) {
        if (!loop->is_boolean()) Fail(bank, where + ".loop", "must be true or false");
        event.loop = loop->get<bool>();
    }

    auto volume = item.find("volume");
    if (volume != item.end()) {
        if (!volume->is_number()) Fail(bank, where + ".volume", "must be a number from 0 to 1");
        event.volume = volume->get<float>();
        // Written as a negated range test so that NaN, which fails every comparison, would be
        // refused too.
        if (!(event.volume >= 0.0f && event.volume <= 1.0f)) {
            Fail(bank, where + ".volume", "must be a number from 0 to 1");
        }
    }
    return event;
}

}  // namespace

SoundBank SoundBank::Load(const std::filesystem::path& contentFolder, std::string_view bankFile) {
    // Binary mode hands the bytes to the parser without line-end translation.
    std::ifstream in(contentFolder / bankFile, std::ios::binary);
    if (!in) Fail(bankFile, "file", "cannot be read from " + (contentFolder / bankFile).string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), bankFile, contentFolder);
}

SoundBank SoundBank::Parse(std::string_view text, std::string_view bankName,
                           const std::filesystem::path& contentFolder) {
    // The false turns parser exceptions off, so bad text, including empty text, comes back as a
    // discarded value and is reported through Fail.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) Fail(bankName, "", "is not valid JSON");
    if (!root.is_object()) Fail(bankName, "", "is not a JSON object");
    auto events = root.find("events");
    if (events == root.end() || !events->is_array()) Fail(bankName, "events", "is missing or not a list");

    SoundBank bank;
    bank.name = std::string(bankName);
    std::set<std::string> names;
    for (std::size_t i = 0; i < events->size(); ++i) {
        std::string where = "events[" + std::to_string(i) + "]";
        SoundBankEvent event = ReadEvent((*events)[i], bankName, where, contentFolder);
        // insert reports false for a name already in the set, so the error points at the later of
        // the two entries. An empty list passes and gives a bank without events.
        if (!names.insert(event.name).second) Fail(bankName, where + ".name", "repeats " + event.name);
        bank.events.push_back(std::move(event));
    }
    return bank;
}

}  // namespace engine
