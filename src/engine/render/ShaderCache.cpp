/*
 * Supplies shader sources without calling GL itself: Gpu links them on first use. Gpu also binds
 * the attributes and sets `u_projection` by the names in the default vertex source, so sources
 * read from files have to keep these names.
 */
#include "engine/render/ShaderCache.h"

#include "engine/base/Service.h"
#include "engine/files/Files.h"

namespace engine {

namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

// The bias picks the sharper of two mipmap levels.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord, -0.6);
})";

std::string readSource(std::string_view file, const char* fallback) {
    return file.empty() ? fallback : files().read(file).value_or(fallback);
}

} // namespace

const Ref<const ShaderProgram>& defaultShaderProgram() {
    // One object for the whole run: Gpu finds its linked program by this Ref and compares with it
    // to tell whether the default itself has failed.
    static const auto program = make<const ShaderProgram>(ShaderProgram{kVertexSource, kFragmentSource});
    return program;
}

Ref<const ShaderProgram> ShaderCache::load(std::string_view key, std::string_view vertexFile,
                                           std::string_view fragmentFile) {
    auto program = make<const ShaderProgram>(
        ShaderProgram{readSource(vertexFile, kVertexSource), readSource(fragmentFile, kFragmentSource)});
    // Loading a key again replaces its entry; whoever holds the earlier Ref keeps the earlier
    // sources.
    programs[std::string(key)] = program;
    return program;
}

Ref<const ShaderProgram> ShaderCache::get(std::string_view key) const {
    const auto found = programs.find(key);
    return found == programs.end() ? nullptr : found->second;
}

ShaderCache& shaders() {
    return service<ShaderCache>();
}

} // namespace engine
