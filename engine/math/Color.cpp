/*
 * Converts colours between float channels, hex text and hue, saturation and value. FromHtml tries
 * its fixed names before handing the text to FromHex, which returns no value for malformed input.
 * ToHex goes through Color32, so its digits come from clamped, rounded bytes. The hue conversions
 * treat hue as a fraction of a full turn, cut into six sectors.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    int digits[8];
    // This length check also keeps the loop below within the eight entries of digits.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Alpha stays at 255 when the text has only three channels.
    int channels[4] = {255, 255, 255, 255};
    bool shortForm = text.size() <= 4;
    int count = static_cast<int>(shortForm ? text.size() : text.size() / 2);
    for (int i = 0; i < count; ++i) {
        // Multiplying by 17 repeats a short digit, so 8 becomes 136, the same as 88 in the long
        // form.
        channels[i] = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
    }
    return Color(Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                         static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])));
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"white", White()},     {"black", Black()}, {"clear", Clear()},   {"red", Red()},
        {"green", Green()},     {"blue", Blue()},   {"yellow", Yellow()}, {"cyan", Cyan()},
        {"magenta", Magenta()}, {"gray", Gray()},   {"grey", Grey()},
    };
    for (const Named& named : kNames) {
        if (EqualsIgnoringCase(text, named.name)) return named.color;
    }
    return FromHex(text);
}

std::string Color::ToHex(bool withAlpha) const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    Color32 c = *this;
    std::uint8_t channels[4] = {c.r, c.g, c.b, c.a};
    std::string text = "#";
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        text += kDigits[channels[i] >> 4];
        text += kDigits[channels[i] & 15];
    }
    return text;
}

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    if (saturation <= 0.0f) return {value, value, value, alpha};
    float h = Repeat(hue, 1.0f) * 6.0f;
    // Repeat can round a tiny negative hue up to exactly 1, making h 6; the modulo brings that
    // back to sector 0.
    int sector = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    // Within a sector one channel stays at value, one stays at p, and the third falls along q or
    // rises along t. Hue 0.25 with full saturation and value gives h = 1.5, sector 1 and q = 0.5,
    // so the result is (0.5, 1, 0).
    float p = value * (1.0f - saturation);
    float q = value * (1.0f - saturation * f);
    float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p, alpha};
        case 1:
            return {q, value, p, alpha};
        case 2:
            return {p, value, t, alpha};
        case 3:
            return {p, q, value, alpha};
        case 4:
            return {t, p, value, alpha};
        default:
            return {value, p, q, alpha};
    }
}

void Color::ToHsv(float& hue, float& saturation, float& value) const {
    float max = std::max({r, g, b});
    float min = std::min({r, g, b});
    float delta = max - min;
    value = max;
    saturation = max > 0.0f ? delta / max : 0.0f;
    // A grey has no hue, and leaving here avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        hue = 0.0f;
        return;
    }
    float h;
    if (max == r) {
        h = (g - b) / delta;
    } else if (max == g) {
        h = 2.0f + (b - r) / delta;
    } else {
        h = 4.0f + (r - g) / delta;
    }
    // The red branch goes negative when blue exceeds green: magenta (1, 0, 1) gives h = -1, which
    // wraps to about 0.833.
    hue = Repeat(h / 6.0f, 1.0f);
}

}  // namespace engine
