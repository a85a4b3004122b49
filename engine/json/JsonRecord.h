#pragma once
// How a game record becomes JSON and back. Include this (or engine/json/Json.h)
// before declaring a record, then declare it with nlohmann's macro:
//
//     struct LanternRecord {
//         int litCount = 0;
//         std::vector<int> colours;
//     };
//     NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LanternRecord, litCount, colours)
//
// The four NLOHMANN_DEFINE_TYPE_* macros are redefined here so that every one of them
//  - works with ordered JSON as well as plain JSON, so members are written in the
//    order the macro names them, which is the declaration order;
//  - reads leniently: a member absent from the text, or null, keeps the default
//    the record's initialisers give it; members the record does not have are ignored;
//  - names the member at fault when a value has the wrong type (JsonError::Field);
//  - under a DamageSink (ReadSaved, ReadOr), a member that cannot be read (wrong
//    type, a number out of its type's range, null where no null belongs) keeps
//    its default and is noted, so the rest of the record still loads.
// Base-class fields first: a derived record's macro lists the base's fields before
// its own, NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Derived, baseA, baseB, own).
// Enumerations are written as their integer values. Unsaved<T> (UtilityDate) fields
// are neither written nor read.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/json/JsonError.h"
#include "engine/json/Unsaved.h"

namespace engine::json::detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

std::string JoinField(std::string_view outer, std::string_view inner);  // "a" + "b.c" -> "a.b.c"
std::string ReasonOf(const std::exception& error);  // without nlohmann's "[json...] " prefix

template <class Json>
void RequireObject(const Json& json) {
    if (!json.is_object()) throw JsonError("", std::string("must be an object, but is ") + json.type_name());
}

template <class Json, class F>
void WriteMember(Json& json, const char* name, const F& field) {
    json[name] = field;
}

template <class Json, class T>
void WriteMember(Json&, const char*, const Unsaved<T>&) {}

/// While a lenient read runs on this thread, the damage it met: members kept
/// at their defaults because their saved value could not be read. Strict reads
/// (no sink) throw at the first damaged member instead.
class DamageSink final {
public:
    DamageSink();
    ~DamageSink();
    DamageSink(const DamageSink&) = delete;
    DamageSink& operator=(const DamageSink&) = delete;

    static DamageSink* Active();
    void Note(std::string_view path, std::string_view reason);
    void Missing(const std::type_info& record,
                 std::string_view member);  // logged once per record type and member
    const std::vector<std::string>& Problems() const { return problems_; }

    std::vector<std::string> path;  // the members being read, outermost first

private:
    DamageSink* outer_;
    std::vector<std::string> problems_;
};

template <class Json, class F>
void ReadMember(const Json& json, const char* name, F& field, const F& fallback,
                const std::type_info& record = typeid(void)) {
    DamageSink* sink = DamageSink::Active();
    auto found = json.find(name);
    if (found == json.end()) {
        if (sink != nullptr) sink->Missing(record, name);
        field = fallback;
        return;
    }
    if (found->is_null()) {
        if constexpr (IsOptional<F>::value) {
            field.reset();
        } else {
            if (sink != nullptr) sink->Note(name, "is null");
            field = fallback;
        }
        return;
    }
    if (sink != nullptr) sink->path.emplace_back(name);
    try {
        found->get_to(field);
        if (sink != nullptr) sink->path.pop_back();
    } catch (const std::exception& error) {
        if (sink == nullptr) {
            if (const JsonError* inner = dynamic_cast<const JsonError*>(&error))
                throw JsonError(JoinField(name, inner->Field()), inner->Reason());
            throw JsonError(name, ReasonOf(error));
        }
        // Kept at its default; the reader keeps the whole saved text aside.
        const JsonError* inner = dynamic_cast<const JsonError*>(&error);
        sink->path.pop_back();
        sink->Note(inner != nullptr ? JoinField(name, inner->Field()) : std::string(name),
                   inner != nullptr ? inner->Reason() : ReasonOf(error));
        field = fallback;
    }
}

template <class Json, class T>
void ReadMember(const Json&, const char*, Unsaved<T>& field, const Unsaved<T>&,
                const std::type_info& = typeid(void)) {
    field = T{};
}

}  // namespace engine::json::detail

#define ENGINE_JSON_WRITE_MEMBER(member) \
    ::engine::json::detail::WriteMember(nlohmann_json_j, #member, nlohmann_json_t.member);
#define ENGINE_JSON_READ_MEMBER(member)                                                  \
    ::engine::json::detail::ReadMember(nlohmann_json_j, #member, nlohmann_json_t.member, \
                                       nlohmann_json_default_obj.member, typeid(nlohmann_json_t));

// prefix is empty at namespace scope and `friend` inside a class.
#define ENGINE_JSON_RECORD_FUNCTIONS(prefix, Type, ...)                                           \
    template <class BasicJsonType,                                                                \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    prefix void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {            \
        nlohmann_json_j = BasicJsonType::object();                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__))          \
    }                                                                                             \
    template <class BasicJsonType,                                                                \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    prefix void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {          \
        ::engine::json::detail::RequireObject(nlohmann_json_j);                                   \
        const Type nlohmann_json_default_obj{};                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))           \
    }

#undef NLOHMANN_DEFINE_TYPE_INTRUSIVE
#undef NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT
#undef NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE
#undef NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
#define NLOHMANN_DEFINE_TYPE_INTRUSIVE(Type, ...) ENGINE_JSON_RECORD_FUNCTIONS(friend, Type, __VA_ARGS__)
#define NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Type, ...) \
    ENGINE_JSON_RECORD_FUNCTIONS(friend, Type, __VA_ARGS__)
#define NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Type, ...) ENGINE_JSON_RECORD_FUNCTIONS(, Type, __VA_ARGS__)
#define NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, ...) \
    ENGINE_JSON_RECORD_FUNCTIONS(, Type, __VA_ARGS__)
