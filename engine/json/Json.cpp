/*
 * Parses and dumps JSON text, and gathers what could not be read along the way. Parse refuses deep
 * nesting first, then turns the library's exceptions into JsonError. While a DamageSink lives,
 * member readers on the same thread find it through Active and note damage there instead of
 * throwing. ReportDamage takes the joined problems to the installed keeper, or to the log when
 * there is none.
 */
#include "engine/json/Json.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine::json {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it. On failure the raw
    // type name is returned.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : name;
}

// Enough of a bad text to recognise it in the log without flooding it.
std::string Excerpt(std::string_view text) {
    constexpr size_t kLimit = 80;
    if (text.size() <= kLimit) return std::string(text);
    return std::string(text.substr(0, kLimit)) + "...";
}

// The parser and the record readers recurse once per level, so a value nested
// deeper than this (a damaged file can hold one) is refused before parsing.
void CheckNesting(std::string_view text) {
    // Counts open brackets without recursing: 512 levels pass, the 513th throws. Mismatched or
    // surplus closing brackets are not caught here but left to the parser.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string and brackets
                // after it stay uncounted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                throw JsonError("", "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

namespace detail {

std::string JoinField(std::string_view outer, std::string_view inner) {
    if (inner.empty()) return std::string(outer);
    return std::string(outer) + "." + std::string(inner);
}

// Cuts the library's tag: "[json.exception.type_error.302] type must be number" becomes "type must
// be number".
std::string ReasonOf(const std::exception& error) {
    std::string_view what = error.what();
    if (what.starts_with("[json.exception.")) {
        size_t end = what.find("] ");
        if (end != std::string_view::npos) what.remove_prefix(end + 2);
    }
    return std::string(what);
}

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

std::string JoinProblems(const std::vector<std::string>& problems) {
    std::string joined;
    for (const std::string& problem : problems)
        joined += (joined.empty() ? "" : "; ") + problem;
    return joined;
}

namespace {
thread_local DamageSink* activeSink = nullptr;
}

// Sinks form a stack per thread: each remembers the one before it and restores it when destroyed,
// so they must end in reverse order, on the thread that made them.
DamageSink::DamageSink() : outer_(activeSink) {
    activeSink = this;
}

DamageSink::~DamageSink() {
    activeSink = outer_;
}

DamageSink* DamageSink::Active() {
    return activeSink;
}

void DamageSink::Note(std::string_view member, std::string_view reason) {
    std::string where;
    // ReadMember pops its own name before calling, so path holds only the enclosing members: path
    // {"wallet"} and member "coins" give "wallet.coins".
    for (const std::string& outer : path)
        where = where.empty() ? outer : JoinField(where, outer);
    where = where.empty() ? std::string(member) : JoinField(where, member);
    problems_.push_back("field '" + where + "' " + std::string(reason));
}

void DamageSink::Missing(const std::type_info& record, std::string_view member) {
    // An older save lacks the members added since: normal, but worth a line once.
    static std::mutex mutex;
    static std::set<std::string> told;
    std::string key = TypeName(record) + "." + std::string(member);
    {
        // The lock covers only the shared set; a key already there ends the call, and logging
        // happens after the lock is released.
        std::lock_guard<std::mutex> lock(mutex);
        if (!told.insert(key).second) return;
    }
    Log::Info("json: " + key + " is not in the saved text; it keeps its default");
}

}  // namespace detail

namespace {
std::atomic<DamageKeeper> damageKeeper{nullptr};
}

void SetDamageKeeper(DamageKeeper keeper) {
    damageKeeper = keeper;
}

void ReportDamage(std::string_view owner, std::string_view text, std::string_view reason) {
    // Loaded once, so the pointer tested is the one called even if another thread replaces the
    // keeper meanwhile.
    if (DamageKeeper keeper = damageKeeper.load()) {
        keeper(owner, text, reason);  // logs where it kept the text
        return;
    }
    Log::Error("json: cannot read " + std::string(owner) + ": " + std::string(reason) + " in '" +
               Excerpt(text) + "'");
}

Value Parse(std::string_view text) {
    CheckNesting(text);
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const std::exception& error) {
        throw JsonError("", detail::ReasonOf(error));
    }
}

bool IsNothing(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return true;
    size_t end = text.find_last_not_of(" \t\r\n");
    // Only the blanks around the text are dropped: " null\n" counts as nothing, "{}" does not.
    return text.substr(begin, end - begin + 1) == "null";
}

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine::json
