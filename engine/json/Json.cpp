#include "engine/json/Json.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine::json {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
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
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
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

std::string ReasonOf(const std::exception& error) {
    std::string_view what = error.what();
    if (what.starts_with("[json.exception.")) {
        size_t end = what.find("] ");
        if (end != std::string_view::npos) what.remove_prefix(end + 2);
    }
    return std::string(what);
}

void LogReadFailure(const std::type_info& type, std::string_view text, const std::exception& error) {
    Log::Error("json: cannot read " + Demangle(type.name()) + ": " + error.what() + " in '" + Excerpt(text) +
               "'; using defaults");
}

}  // namespace detail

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
    return text.substr(begin, end - begin + 1) == "null";
}

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine::json
