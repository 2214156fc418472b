#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Texture;
struct ShaderProgram;

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationColor, OneMinusDestinationColor };

/// How a premultiplied colour meets what is already drawn.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal;
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};

/// A shader program with values for its own `vec4` uniforms.
struct Shading {
    struct Uniform {
        std::string name;
        std::array<float, 4> value{};
    };

    Ref<const ShaderProgram> program;
    std::vector<Uniform> uniforms;
};

/// What consecutive quads must share to be drawn in one call. No texture means plain colour.
struct Material {
    Texture* texture = nullptr;
    Blend blend;
    const Shading* shading = nullptr;

    bool operator==(const Material&) const = default;
};

} // namespace engine
