/*
 * Resamples, blurs and recolours images on the CPU. Work that averages pixels first multiplies
 * colour by alpha, sums the float values and divides by the resulting alpha at the end, so
 * transparent pixels add no colour. BoxBlur stays in that form through all its passes and rounds
 * to 8 bits only once, when it is done. FromSprite and ToSprite are the way in and out for
 * sprites.
 */
#include "engine/material/ImageFilters.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Premultiplied float pixel, so averages weigh colour by coverage.
struct Premul {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

Premul ToPremul(Color32 c) {
    float a = c.a / 255.0f;
    return {c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a};
}

// Below the threshold there is no colour worth recovering, and dividing by an alpha near 0 would
// blow up rounding errors, so the pixel becomes fully transparent.
Color32 FromPremul(const Premul& p) {
    if (p.a <= 1e-6f) return Color32(0, 0, 0, 0);
    return Color32(Color(p.r / p.a, p.g / p.a, p.b / p.a, p.a));
}

std::vector<Premul> ToPremul(const PixelImage& image) {
    std::vector<Premul> out(image.pixels.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = ToPremul(image.pixels[i]);
    return out;
}

// One box pass along rows (stride 1) or columns (stride width) with clamped edges.
void BoxPass(std::vector<Premul>& data, int width, int height, int radius, bool horizontal) {
    int lines = horizontal ? height : width;
    int length = horizontal ? width : height;
    std::vector<Premul> line(length);
    float scale = 1.0f / (2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto index = [&](int i) {
            return horizontal ? static_cast<size_t>(l) * width + i : static_cast<size_t>(i) * width + l;
        };
        // Keeps a running sum of the 2 * radius + 1 pixels around i, so only this first fill costs
        // more with a larger radius. Row 0, 0, 3 with radius 1: the sum starts at 0, then becomes
        // 3 and 6 as the clamped edge pixel counts twice, giving 0, 1, 2.
        Premul sum;
        for (int i = -radius; i <= radius; ++i) {
            const Premul& p = data[index(std::clamp(i, 0, length - 1))];
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
            sum.a += p.a;
        }
        for (int i = 0; i < length; ++i) {
            // Results wait in line because the window still needs the unblurred pixels behind i.
            line[i] = {sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale};
            const Premul& out = data[index(std::clamp(i - radius, 0, length - 1))];
            const Premul& in = data[index(std::clamp(i + radius + 1, 0, length - 1))];
            sum.r += in.r - out.r;
            sum.g += in.g - out.g;
            sum.b += in.b - out.b;
            sum.a += in.a - out.a;
        }
        for (int i = 0; i < length; ++i)
            data[index(i)] = line[i];
    }
}

}  // namespace

PixelImage ImageFilters::FromSprite(const Sprite& sprite) {
    PixelImage image(sprite.Width(), sprite.Height());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = sprite.ReadPixel(x, y);
    }
    return image;
}

SpritePtr ImageFilters::ToSprite(const PixelImage& image, std::string name, const SpriteInfo& info) {
    // An empty image becomes one transparent pixel instead of a sprite of size 0.
    if (image.IsEmpty()) return Sprite::FromPixels(std::move(name), 1, 1, {Color32(0, 0, 0, 0)}, info);
    return Sprite::FromPixels(std::move(name), image.width, image.height, image.pixels, info);
}

Color ImageFilters::SampleBilinear(const PixelImage& image, float u, float v) {
    if (image.IsEmpty()) return Color::Clear();
    // Pixel centres lie at half positions, hence the 0.5. Width 4 and u = 0.5 give fx = 1.5, an
    // even mix of pixels 1 and 2; u = 0 gives -0.5, which is clamped to pixel 0.
    float fx = std::clamp(u * image.width - 0.5f, 0.0f, static_cast<float>(image.width - 1));
    float fy = std::clamp(v * image.height - 0.5f, 0.0f, static_cast<float>(image.height - 1));
    int x0 = static_cast<int>(fx);
    int y0 = static_cast<int>(fy);
    int x1 = std::min(x0 + 1, image.width - 1);
    int y1 = std::min(y0 + 1, image.height - 1);
    float tx = fx - x0;
    float ty = fy - y0;
    Premul p[4] = {ToPremul(image.At(x0, y0)), ToPremul(image.At(x1, y0)), ToPremul(image.At(x0, y1)),
                   ToPremul(image.At(x1, y1))};
    float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    Premul sum;
    for (int i = 0; i < 4; ++i) {
        sum.r += p[i].r * w[i];
        sum.g += p[i].g * w[i];
        sum.b += p[i].b * w[i];
        sum.a += p[i].a * w[i];
    }
    if (sum.a <= 1e-6f) return Color::Clear();
    return Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a);
}

PixelImage ImageFilters::Resample(const PixelImage& source, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (source.IsEmpty()) return PixelImage(width, height);
    if (width == source.width && height == source.height) return source;
    PixelImage out(width, height);
    bool shrinkX = width < source.width;
    bool shrinkY = height < source.height;
    // Bilinear only if neither side shrinks. When one side grows and the other shrinks, the
    // averaging below is used for both, and the growing side repeats source pixels.
    if (!shrinkX && !shrinkY) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                out.At(x, y) = Color32(SampleBilinear(source, (x + 0.5f) / width, (y + 0.5f) / height));
        }
        return out;
    }
    // Area average over the covered source pixels (whole pixels, at least one).
    for (int y = 0; y < height; ++y) {
        // Integer division makes the ranges meet without gaps: 5 source rows into 2 give rows 0-1
        // and 2-4. When growing, as 2 into 4, some ranges would be empty, so max keeps one row.
        int sy0 = y * source.height / height;
        int sy1 = std::max(sy0 + 1, (y + 1) * source.height / height);
        for (int x = 0; x < width; ++x) {
            int sx0 = x * source.width / width;
            int sx1 = std::max(sx0 + 1, (x + 1) * source.width / width);
            Premul sum;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    Premul p = ToPremul(source.At(sx, sy));
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            }
            float n = static_cast<float>((sy1 - sy0) * (sx1 - sx0));
            out.At(x, y) = FromPremul({sum.r / n, sum.g / n, sum.b / n, sum.a / n});
        }
    }
    return out;
}

void ImageFilters::BoxBlur(PixelImage& image, int radius, int iterations) {
    if (radius <= 0 || iterations <= 0 || image.IsEmpty()) return;
    std::vector<Premul> data = ToPremul(image);
    for (int i = 0; i < iterations; ++i) {
        BoxPass(data, image.width, image.height, radius, true);
        BoxPass(data, image.width, image.height, radius, false);
    }
    for (size_t i = 0; i < data.size(); ++i)
        image.pixels[i] = FromPremul(data[i]);
}

void ImageFilters::Greyscale(PixelImage& image) {
    for (Color32& p : image.pixels) {
        // The weights add up to 1, so white stays 255 and the result fits a byte; pure red gives
        // 76.
        auto grey = static_cast<std::uint8_t>(std::lround(0.299f * p.r + 0.587f * p.g + 0.114f * p.b));
        p = Color32(grey, grey, grey, p.a);
    }
}

PixelImage ImageFilters::Silhouette(const PixelImage& source, Color32 colour) {
    PixelImage out(source.width, source.height);
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        Color32 c = colour;
        // The two alphas multiply, in int so that the product does not overflow: 128 with a colour
        // alpha of 128 gives 64.
        c.a = static_cast<std::uint8_t>(source.pixels[i].a * colour.a / 255);
        out.pixels[i] = c;
    }
    return out;
}

}  // namespace engine
