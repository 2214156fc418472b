#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and alpha, 0 to 255 each.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// This colour seen through a filter of the other.
    constexpr Color operator*(Color other) const {
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }

private:
    static constexpr std::uint8_t times(int left, int right) {
        return static_cast<std::uint8_t>((left * right + 127) / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// The nearest channel value.
constexpr std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(value > 0 ? (value < 255 ? value + 0.5f : 255) : 0);
}

} // namespace engine
