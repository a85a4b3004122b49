#pragma once
// How the math types are written in content:
//  - Vector2, Vector3, Vector4: arrays of two, three or four numbers, [0.5, 1, 0];
//  - Color: [r, g, b] or [r, g, b, a], each 0..1 (alpha 1 when left out);
//  - AnimationCurve: an array of keys, each [time, value] or [time, value, inTangent, outTangent];
//    a key given without tangents takes the slope between its neighbours (one-sided at the
//    ends), so two keys make a straight line.
// Include this header wherever one of these types is read or written.
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::json::detail {

template <class Json>
std::vector<float> Numbers(const Json& json, size_t least, size_t most) {
    if (!json.is_array() || json.size() < least || json.size() > most) {
        throw JsonError("", "must be an array of " + std::to_string(least) +
                                (least == most ? "" : " to " + std::to_string(most)) + " numbers");
    }
    std::vector<float> out;
    for (const auto& item : json) {
        if (!item.is_number()) throw JsonError("", "must hold numbers only");
        out.push_back(item.template get<float>());
    }
    return out;
}

AnimationCurve CurveFromKeys(const std::vector<std::vector<float>>& keys);
std::vector<std::vector<float>> KeysOfCurve(const AnimationCurve& curve);

}  // namespace engine::json::detail

namespace nlohmann {

template <>
struct adl_serializer<engine::Vector2> {
    template <class Json>
    static void to_json(Json& json, const engine::Vector2& v) {
        json = Json::array({v.x, v.y});
    }
    template <class Json>
    static void from_json(const Json& json, engine::Vector2& v) {
        std::vector<float> n = engine::json::detail::Numbers(json, 2, 2);
        v = {n[0], n[1]};
    }
};

template <>
struct adl_serializer<engine::Vector3> {
    template <class Json>
    static void to_json(Json& json, const engine::Vector3& v) {
        json = Json::array({v.x, v.y, v.z});
    }
    template <class Json>
    static void from_json(const Json& json, engine::Vector3& v) {
        std::vector<float> n = engine::json::detail::Numbers(json, 3, 3);
        v = {n[0], n[1], n[2]};
    }
};

template <>
struct adl_serializer<engine::Vector4> {
    template <class Json>
    static void to_json(Json& json, const engine::Vector4& v) {
        json = Json::array({v.x, v.y, v.z, v.w});
    }
    template <class Json>
    static void from_json(const Json& json, engine::Vector4& v) {
        std::vector<float> n = engine::json::detail::Numbers(json, 4, 4);
        v = {n[0], n[1], n[2], n[3]};
    }
};

template <>
struct adl_serializer<engine::Color> {
    template <class Json>
    static void to_json(Json& json, const engine::Color& c) {
        json = Json::array({c.r, c.g, c.b, c.a});
    }
    template <class Json>
    static void from_json(const Json& json, engine::Color& c) {
        std::vector<float> n = engine::json::detail::Numbers(json, 3, 4);
        c = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
    }
};

template <>
struct adl_serializer<engine::AnimationCurve> {
    template <class Json>
    static void to_json(Json& json, const engine::AnimationCurve& curve) {
        json = Json::array();
        for (const std::vector<float>& key : engine::json::detail::KeysOfCurve(curve))
            json.push_back(key);
    }
    template <class Json>
    static void from_json(const Json& json, engine::AnimationCurve& curve) {
        if (!json.is_array()) throw engine::json::JsonError("", "must be an array of keys");
        std::vector<std::vector<float>> keys;
        for (size_t i = 0; i < json.size(); ++i) {
            try {
                std::vector<float> key = engine::json::detail::Numbers(json[i], 2, 4);
                if (key.size() == 3)
                    throw engine::json::JsonError("", "must be [time, value] or [time, value, in, out]");
                keys.push_back(std::move(key));
            } catch (const engine::json::JsonError& error) {
                throw engine::json::JsonError(std::to_string(i), error.Reason());
            }
        }
        curve = engine::json::detail::CurveFromKeys(keys);
    }
};

}  // namespace nlohmann
