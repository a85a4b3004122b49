/*
 * Walks UTF-8 by code points. NextBoundary does the real work: the lead byte says how long a
 * sequence should be, and the bytes that follow decide how far it goes. Length, Prefix and Decode
 * all step through it, so they agree on where a code point ends, even in malformed text.
 */
#include "engine/render/Utf8.h"

namespace engine {

namespace {

int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte or an invalid lead: one unit on its own
}

}  // namespace

// Moves at least one byte forward unless already at the end, which is what ends the loops in
// Length and Prefix.
int Utf8::NextBoundary(std::string_view text, int byteIndex) {
    int size = static_cast<int>(text.size());
    if (byteIndex >= size) return size;
    int length = SequenceLength(static_cast<unsigned char>(text[byteIndex]));
    int end = byteIndex + 1;
    // Only swallow real continuation bytes, so a truncated sequence stops early.
    while (end < byteIndex + length && end < size && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end;
}

int Utf8::Length(std::string_view text) {
    int count = 0;
    for (int i = 0; i < static_cast<int>(text.size()); i = NextBoundary(text, i))
        ++count;
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, int count) {
    int i = 0;
    for (int n = 0; n < count && i < static_cast<int>(text.size()); ++n)
        i = NextBoundary(text, i);
    return text.substr(0, i);
}

int Utf8::Decode(std::string_view text, int byteIndex) {
    int end = NextBoundary(text, byteIndex);
    int length = end - byteIndex;
    if (length <= 0) return 0;
    auto byte = [&](int k) { return static_cast<unsigned char>(text[byteIndex + k]); };
    if (length == 1) return byte(0);
    // Masks off the lead byte's length bits. For C3 A9 the mask is 0x1F, leaving 3; then 3 << 6 |
    // 0x29 gives 0xE9.
    int code = byte(0) & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k)
        code = (code << 6) | (byte(k) & 0x3F);
    return code;
}

}  // namespace engine
