/*
 * Reads a stored story text piece by piece, so that one bad piece costs only itself. The text is
 * first turned into a tree of values, as far as it can be parsed; the reader then walks from the
 * root through scenarios and entities, checking each value's type before using it. A piece that
 * does not fit is noted as damaged with its text, certain missing ones are noted as mended, and
 * both get a default or a value inferred from the rest. The dotted paths in those notes count
 * scenarios from 0.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/StorySaveReader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "game/MainGame/LumaroMeta/Scripts/Save/ItemUnlockStateData.h"

namespace game {
namespace {

using engine::json::Value;

/// Builds the values of a text as far as the text reads: a text cut short
/// (a write interrupted, a disk that filled) still gives everything before
/// the cut, each open list and record closed where it stopped.
class SalvagingBuilder final : public nlohmann::json_sax<Value> {
public:
    Value root;
    // Set by a syntax error alone; a stop at the depth limit shows only in what sax_parse returns.
    bool broken = false;

    bool null() override { return Put(Value()) != nullptr; }
    bool boolean(bool value) override { return Put(Value(value)) != nullptr; }
    bool number_integer(number_integer_t value) override { return Put(Value(value)) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Put(Value(value)) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override { return Put(Value(value)) != nullptr; }
    bool string(string_t& value) override { return Put(Value(value)) != nullptr; }
    bool binary(binary_t&) override { return Put(Value()) != nullptr; }
    bool start_object(std::size_t) override { return Open(Value::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::array()); }
    bool end_array() override { return Close(); }
    bool key(string_t& value) override {
        key_ = value;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        broken = true;
        return false;
    }

private:
    // Puts a value where the parser stands: as the root, at the end of the innermost open list, or
    // under the last key of the innermost open record. A repeated key keeps its last value. The
    // pointer returned is to the stored value, which Open needs.
    Value* Put(Value value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Value& top = *open_.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return &top.back();
        }
        top[key_] = std::move(value);
        return &top[key_];
    }
    // A container joins its parent as it opens, not as it closes. That is why a cut text keeps its
    // unfinished lists and records, and why key_ may be overwritten by the keys inside.
    bool Open(Value container) {
        // Returning false stops the parser, so text nested too deeply is treated like a cut one:
        // what came before is kept.
        if (open_.size() >= static_cast<std::size_t>(engine::json::kMaxDepth)) return false;
        open_.push_back(Put(std::move(container)));
        return true;
    }
    bool Close() {
        if (!open_.empty()) open_.pop_back();
        return true;
    }

    // The pointers stay good because only the innermost container grows; a parent list gets no new
    // element, and so does not move its elements, until the child is closed and popped.
    std::vector<Value*> open_;  // the containers still open, outermost first
    std::string key_;
};

/// The values of text, and whether it read whole. A number at the very end
/// of a cut text may itself be cut ("12" of "125"), so it is left out.
std::pair<Value, bool> Salvage(std::string_view text) {
    SalvagingBuilder builder;
    // The final false turns off the strict check, so anything after the first complete value is
    // not looked at.
    const bool whole = Value::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, false);
    if (whole && !builder.broken) return {std::move(builder.root), true};
    std::string_view trimmed = text;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back())))
        trimmed.remove_suffix(1);
    while (!trimmed.empty() &&
           (std::isdigit(static_cast<unsigned char>(trimmed.back())) || trimmed.back() == '-' ||
            trimmed.back() == '.' || trimmed.back() == 'e' || trimmed.back() == 'E' || trimmed.back() == '+'))
        trimmed.remove_suffix(1);
    // Starts with a new builder because the first one may already hold the cut number. From
    // {"a":1,"b":12 the trimmed text ends after the colon of "b", and the second parse yields just
    // {"a":1}. That parse is expected to fail, so its result is ignored.
    SalvagingBuilder again;
    Value::sax_parse(trimmed, &again, nlohmann::detail::input_format_t::json, false);
    return {std::move(again.root), false};
}

std::optional<int> AsInt(const Value& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Unsigned values are tested first, as they count as integers too and one above the int64
    // range would wrap if read as signed. So 2147483648 is refused instead of turning negative,
    // and 3.0 is refused as it is not stored as an integer.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// Null stands for both a missing member and a record that is not an object, so callers can look
// into any value without checking it first.
const Value* Member(const Value& record, const char* name) {
    if (!record.is_object()) return nullptr;
    auto found = record.find(name);
    return found == record.end() ? nullptr : &*found;
}

}  // namespace

StorySaveReader::Result StorySaveReader::Read(std::string_view text) {
    Result result;
    StorySaveReader reader(result);
    auto [root, whole] = Salvage(text);
    if (!whole) reader.Damaged("", Value(std::string(text)), "the text is cut short or not JSON");
    // A cut text was already noted above, so only a whole one is noted here. Either way nothing
    // can be salvaged and the story starts with scenario 1 open.
    if (!root.is_object()) {
        if (whole) reader.Damaged("", Value(std::string(text)), "the text is not a story record");
        result.data = game::PlayerData();
        result.data.UnlockScenario(1);
        return result;
    }
    reader.ReadRoot(root);
    return result;
}

void StorySaveReader::Damaged(const std::string& part, const Value& value, const std::string& reason) {
    // A whole text that does not read is kept once, as it was stored.
    if (part.empty() && !result_.damaged.empty() && result_.damaged.front().part.empty()) return;
    // The whole text is kept raw; dumping it would add quotes and escapes. Other parts are kept as
    // JSON.
    result_.damaged.push_back(
        {part, value.is_string() && part.empty() ? value.get<std::string>() : engine::json::Dump(value),
         reason});
}

void StorySaveReader::ReadRoot(const Value& root) {
    game::PlayerData& data = result_.data;
    // Found before the scenarios are read, because their missing flags are inferred from it.
    const int unlocked = ReadUnlockedIndex(root);
    const Value* scenarios = Member(root, "scenariosData");
    if (scenarios == nullptr) {
        result_.mended.push_back("scenariosData");
    } else if (!scenarios->is_array()) {
        Damaged("scenariosData", *scenarios, "is not a list");
    } else {
        for (std::size_t i = 0; i < scenarios->size(); ++i)
            data.scenariosData.push_back(ReadScenario((*scenarios)[i], static_cast<int>(i) + 1, unlocked));
    }
    // The scenario the player reached is open, whatever its record said.
    data.unlockedScenarioIndex = unlocked;
    // The index is at least 1, so this cannot throw; it appends records when the list is shorter
    // than the index.
    data.GetScenarioSaveData(unlocked).IsUnlocked = true;

    const Value* name = Member(root, "playerName");
    if (name == nullptr) {
        result_.mended.push_back("playerName");
    } else if (!name->is_string()) {
        Damaged("playerName", *name, "is not a text");
    } else {
        data.playerName = name->get<std::string>();
    }
}

// The scenario the player reached: as saved, else the highest one whose record says it is open.
int StorySaveReader::ReadUnlockedIndex(const Value& root) {
    // A saved 0, a negative number or a text counts as damage, a missing member as mending, and
    // both lead to the inferred number. Records with IsUnlocked true, true, false give 2; with no
    // open record the answer is 1.
    const Value* saved = Member(root, "unlockedScenarioIndex");
    if (saved != nullptr) {
        std::optional<int> index = AsInt(*saved);
        if (index.has_value() && *index >= 1) return *index;
    }
    int inferred = 1;
    if (const Value* scenarios = Member(root, "scenariosData"); scenarios != nullptr && scenarios->is_array())
        for (std::size_t i = 0; i < scenarios->size(); ++i)
            if (const Value* open = Member((*scenarios)[i], "IsUnlocked");
                open != nullptr && open->is_boolean() && open->get<bool>())
                inferred = static_cast<int>(i) + 1;
    if (saved == nullptr)
        result_.mended.push_back("unlockedScenarioIndex");
    else
        Damaged("unlockedScenarioIndex", *saved, "is not a scenario number");
    return inferred;
}

ScenarioSaveData StorySaveReader::ReadScenario(const Value& record, int number, int unlocked) {
    const std::string path = "scenariosData." + std::to_string(number - 1);
    ScenarioSaveData scenario;
    // With scenario 3 reached, a missing IsCompleted becomes true for scenario 2 and false for 3,
    // while a missing IsUnlocked becomes true for both. A flag that reads as true or false is
    // taken as saved.
    scenario.OnInitialGeneration();
    // Scenarios below the one reached were finished to reach it.
    const bool reached = number <= unlocked, passed = number < unlocked;
    if (!record.is_object()) {
        Damaged(path, record, "is not a scenario record");
        scenario.IsUnlocked = reached;
        scenario.IsCompleted = passed;
        return scenario;
    }
    scenario.IsUnlocked = ReadFlag(record, path, "IsUnlocked", reached);
    scenario.IsCompleted = ReadFlag(record, path, "IsCompleted", passed);
    if (const Value* progress = Member(record, "currentDefaultAnimationProgress")) {
        if (progress->is_number())
            scenario.currentDefaultAnimationProgress = progress->get<float>();
        else
            Damaged(path + ".currentDefaultAnimationProgress", *progress, "is not a number");
    }
    scenario.characterSaveData = ReadEntity(record, path, "characterSaveData");
    scenario.roomSaveData = ReadEntity(record, path, "roomSaveData");
    return scenario;
}

bool StorySaveReader::ReadFlag(const Value& record, const std::string& path, const char* name,
                               bool inferred) {
    const Value* flag = Member(record, name);
    if (flag != nullptr && flag->is_boolean()) return flag->get<bool>();
    if (flag == nullptr)
        result_.mended.push_back(path + "." + name);
    else
        Damaged(path + "." + name, *flag, "is not true or false");
    return inferred;
}

EntitySaveData StorySaveReader::ReadEntity(const Value& scenario, const std::string& scenarioPath,
                                           const char* name) {
    const std::string path = scenarioPath + "." + name;
    EntitySaveData entity;
    entity.OnInitialGeneration();
    const Value* record = Member(scenario, name);
    if (record == nullptr) {
        result_.mended.push_back(path);
        return entity;
    }
    if (!record->is_object()) {
        Damaged(path, *record, "is not a character or room record");
        return entity;
    }
    if (const Value* tasks = Member(*record, "playerTaskProgress"))
        entity.playerTaskProgress = ReadTasks(*tasks, path + ".playerTaskProgress");
    // Must run before PlayerProgressHash is asked below, as that looks at the set and not at the
    // list just read.
    entity.OnAfterDeserialize();

    bool looksDamaged = false, unlocksDamaged = false;
    const Value* looks = Member(*record, "itemSaveData");
    if (looks != nullptr)
        entity.itemSaveData = ReadStates<ItemSaveStateData>(*looks, path + ".itemSaveData", looksDamaged);
    if (const Value* unlocks = Member(*record, "itemUnlockData"))
        entity.itemUnlockData =
            ReadStates<ItemUnlockStateData>(*unlocks, path + ".itemUnlockData", unlocksDamaged);

    // A missing version is not noted and leaves the field empty, the mark of an entity never set
    // up. One of the wrong type shows that something had been saved, so it counts as initialised
    // below.
    const Value* hash = Member(*record, "associatedTasksIdHash");
    bool hashDamaged = false;
    if (hash != nullptr && hash->is_string()) {
        entity.associatedTasksIdHash = hash->get<std::string>();
    } else if (hash != nullptr) {
        Damaged(path + ".associatedTasksIdHash", *hash, "is not a text");
        hashDamaged = true;
    }
    // An entity set up once always wears a look. With its looks gone, the done
    // tasks still say what they put on: the load rebuilds the looks from them.
    const bool initialised = !entity.associatedTasksIdHash.empty() || hashDamaged ||
                             !entity.PlayerProgressHash().empty() || !entity.itemSaveData.empty();
    // An empty list counts as lost as well. An entity with a version but no looks is therefore
    // rebuilt, while one with no version, tasks or looks is left for the default look.
    const bool looksLost = looks == nullptr || looksDamaged || entity.itemSaveData.empty();
    if (initialised && (looksLost || hashDamaged)) {
        // The version is what EntitySaveDataFilter compares with the current task list; on a
        // mismatch it drops the looks, starts from the default and replays the done tasks. The
        // tasks read above are therefore kept even when the looks are not.
        entity.associatedTasksIdHash = kRebuildLooks;
        // Noted as mended only when neither the looks nor the version was already noted as
        // damaged.
        if (!looksDamaged && !hashDamaged) result_.mended.push_back(path + ".itemSaveData");
    }
    return entity;
}

std::vector<int> StorySaveReader::ReadTasks(const Value& list, const std::string& path) {
    std::vector<int> tasks;
    if (!list.is_array()) {
        Damaged(path, list, "is not a list");
        return tasks;
    }
    // Numbers that read are kept in order and the list is set aside once, whole, however many
    // elements are bad: [3, "x", 7] gives 3 and 7.
    bool stray = false;
    for (const Value& element : list) {
        std::optional<int> task = AsInt(element);
        if (task.has_value())
            tasks.push_back(*task);
        else
            stray = true;
    }
    if (stray) Damaged(path, list, "holds something that is not a task number");
    return tasks;
}

template <class State>
std::vector<State> StorySaveReader::ReadStates(const Value& list, const std::string& path, bool& damaged) {
    std::vector<State> states;
    if (!list.is_array()) {
        Damaged(path, list, "is not a list");
        damaged = true;
        return states;
    }
    // An entry needs both ids as texts; one without them is left out and the others stay. damaged
    // is only ever raised here, so the caller must pass it in as false, or an intact list would be
    // reported.
    for (const Value& element : list) {
        const Value* uid = Member(element, "uid");
        const Value* iid = Member(element, "iid");
        if (uid != nullptr && iid != nullptr && uid->is_string() && iid->is_string())
            states.emplace_back(uid->get<std::string>(), iid->get<std::string>());
        else
            damaged = true;
    }
    if (damaged) Damaged(path, list, "holds an entry that is not a slot and an item");
    return states;
}

}  // namespace game
