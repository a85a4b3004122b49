#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Counting and cutting UTF-8 text by code points, for typewriter reveals and
/// for breaking words: a byte count would cut "é" or an emoji in half.
/// Malformed bytes count as one code point each, so no input can loop or crash.
class Utf8 final {
public:
    static int Length(std::string_view text);                          // code points
    static std::string_view Prefix(std::string_view text, int count);  // the first count code points
    static int NextBoundary(std::string_view text, int byteIndex);     // byte index of the next code point
    static int Decode(std::string_view text, int byteIndex);           // code point starting there
};

inline int Utf8Length(std::string_view text) {
    return Utf8::Length(text);
}
inline std::string Utf8Prefix(std::string_view text, int count) {
    return std::string(Utf8::Prefix(text, count));
}

}  // namespace engine
