#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// GLSL ES 1.00 sources, which the GPU links when they are first drawn with. They use the attributes, varyings and
/// uniforms of the default program, in ShaderCache.cpp.
struct ShaderProgram {
    std::string vertexSource;
    std::string fragmentSource;
};

const Ref<const ShaderProgram>& defaultShaderProgram();

/// Shader programs by key.
class ShaderCache {
public:
    /// Reads a program from two assets. For an empty name or a missing file the default program's stage stands in.
    Ref<const ShaderProgram> load(std::string_view key, std::string_view vertexFile, std::string_view fragmentFile);
    /// None for a key that was never loaded.
    Ref<const ShaderProgram> get(std::string_view key) const;

private:
    std::map<std::string, Ref<const ShaderProgram>, std::less<>> programs;
};

ShaderCache& shaders();

} // namespace engine
