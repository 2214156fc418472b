/*
 * Turns a Renderer's finished batches into OpenGL ES 2 calls. The constructor binds one vertex and
 * one index buffer and leaves them bound; draw refills the first with the frame's quads and issues
 * one GL call per batch. Before that, it forgets textures whose owners are gone and uploads those
 * the frame needs, since bindTexture only looks their GL names up in `uploads`. Linked programs
 * are kept in `programs` under their sources. The same context must be current from the
 * constructor on; decoding alone may run on other threads.
 */
#include "engine/render/Gpu.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/ShaderCache.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <cstddef>
#include <future>
#include <span>

namespace engine {

namespace {

enum Attribute : GLuint { kPosition, kTexCoord, kColor };

GLenum toGl(BlendFactor factor) {
    constexpr std::array<GLenum, 6> kFactors{
        GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
    return kFactors[static_cast<std::size_t>(factor)];
}

GLint toPixel(float value) {
    return static_cast<GLint>(std::lround(value));
}

bool glTextHas(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // No status is asked for here: a shader that does not compile makes the linking fail, and link
    // checks that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void pointAt(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// ES 2 draws have no base vertex, so the start of the attributes moves instead and each batch uses
// the indices from zero again: for quad 3, index 0 means vertex 12.
void pointAtQuad(std::size_t quad) {
    const std::size_t start = quad * sizeof(Quad);
    pointAt(kPosition, 2, GL_FLOAT, start + offsetof(Vertex, position));
    pointAt(kTexCoord, 2, GL_FLOAT, start + offsetof(Vertex, texCoord));
    pointAt(kColor, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, color));
}

void scissor(const Rect& clip, Size view, const Rect& viewport) {
    const Transform toPixels{
        {viewport.width / view.width, 0}, {0, viewport.height / view.height}, {viewport.x, viewport.y}};
    const Rect box = toPixels.apply(clip.isEmpty() ? Rect{} : clip);
    // Edges are rounded rather than sizes, so that neighbouring clips meet: 10.4 to 15.7 covers
    // pixels 10 to 16, and a clip that starts at 15.7 starts at 16.
    glScissor(toPixel(box.x), toPixel(box.y), toPixel(box.right()) - toPixel(box.x),
              toPixel(box.top()) - toPixel(box.y));
}

/// A picture file, premultiplied, and if asked for each half of it down to one pixel. Empty for a damaged file. A
/// software driver would make the halves several times more slowly, and not beside the other pictures.
std::vector<Image> decodeLevels(const std::string& path, bool mipmapped) {
    std::vector<Image> levels;
    auto image = Image::load(path);
    if (!image)
        return levels;
    // Comes before the halving, so that the hidden colour of clear pixels does not leak into the
    // means: two opaque white and two clear red pixels give 128 in all four channels.
    for (Color& pixel : image->pixels)
        if (pixel.a != 255)
            pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
    levels.push_back(std::move(*image));
    while (mipmapped && levels.back().pixels.size() > 1)
        levels.push_back(levels.back().halved());
    return levels;
}

void upload(GLuint name, std::span<const Image> levels) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A texture with a single level needs a filter without mipmaps; GL's default would leave it
    // incomplete, and it would be sampled as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    GLint level = 0;
    for (const Image& image : levels)
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
}

/// Left to itself, the C library keeps the blocks of freed pictures, some 60 MiB of them after a few games.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace

// GL is asked for its strings while the members are initialised, so a context must be current
// already. Plain ES 2 allows mipmaps only where both sides are powers of two.
Gpu::Gpu()
    : mipmapsAnySize(glTextHas(GL_EXTENSIONS, "GL_OES_texture_npot") || glTextHas(GL_VERSION, "OpenGL ES 3")),
      white(make<Texture>(Image::filled(1, 1, kWhite))) {
    returnLargeBlocksWhenFreed();
    std::vector<GLushort> indices;
    // Two triangles to a quad, sharing the edge between corners 1 and 2: quad 1 gets 4, 5, 6, 6,
    // 5, 7. The last index is 16383 * 4 + 3 = 65535, the most that a GLushort holds.
    for (std::size_t quad = 0; quad < Renderer::kQuadsPerBatch; ++quad)
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));

    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    for (const Attribute attribute : {kPosition, kTexCoord, kColor})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
}

void Gpu::draw(const Renderer& frame, const Rect& viewport) {
    dropUnusedTextures();
    loadTextures(frame);
    // The scissor test would limit glClear too, and the borders around the viewport must turn
    // black as well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glViewport(toPixel(viewport.x), toPixel(viewport.y), toPixel(viewport.width), toPixel(viewport.height));

    const auto& quads = frame.getQuads();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    const Renderer::Batch* previous = nullptr;
    for (const Renderer::Batch& batch : frame.getBatches()) {
        const Material& material = batch.material;
        // Uniforms stay with their program, so a run of batches with one Shading sets them once.
        // The first batch sets them anyway, as the view may have changed since the last frame.
        if (!previous || previous->material.shading != material.shading)
            useShading(material.shading, frame.getViewSize());
        bindTexture(material.texture ? *material.texture : *white);
        // The surface stays opaque, or a compositor would show the desktop through it.
        glBlendFuncSeparate(toGl(material.blend.source), toGl(material.blend.destination), GL_ZERO, GL_ONE);
        scissor(batch.clip, frame.getViewSize(), viewport);
        pointAtQuad(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
        previous = &batch;
    }
}

Image Gpu::readPixels(int width, int height) const {
    Image image = Image::filled(width, height, kBlack);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first. Of five rows, 0 and 4 and then 1 and 3 change places, and
    // row 2 stays.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width, &image.at(0, height - 1 - row));
    return image;
}

// Must run before loadTextures: a new texture may lie at the address of a dead one and would be
// taken for it. The key may dangle here, so it is not followed.
void Gpu::dropUnusedTextures() {
    std::erase_if(uploads, [](const auto& entry) {
        const bool unused = entry.second.owner.expired();
        if (unused)
            glDeleteTextures(1, &entry.second.name);
        return unused;
    });
}

void Gpu::loadTextures(const Renderer& frame) {
    ++frameNumber;
    // A new screen brings many pictures at once, which are decoded side by side.
    std::vector<std::pair<Texture*, std::future<std::vector<Image>>>> arriving;
    for (const Renderer::Batch& batch : frame.getBatches()) {
        Texture* texture = batch.material.texture ? batch.material.texture : white.get();
        const auto [entry, isNew] = uploads.try_emplace(texture);
        Uploaded& uploaded = entry->second;
        uploaded.lastDrawn = frameNumber;
        if (!isNew)
            continue;
        uploaded.owner = texture->weak_from_this();
        glGenTextures(1, &uploaded.name);
        if (texture->getFile().empty()) {
            // The whole image is uploaded next, so bindTexture need not send these rows again.
            texture->takeEditedRows();
            upload(uploaded.name, {&texture->getImage(), 1});
        } else {
            uploaded.fileBytes = texture->getFileBytes();
            arriving.emplace_back(texture,
                                  std::async(decodeLevels, files().fullPath(texture->getFile()), mipmapsAnySize));
        }
    }
    if (!arriving.empty())
        keepToBudget();
    for (auto& [texture, decoding] : arriving) {
        std::vector<Image> levels = decoding.get();
        // One clear pixel takes the picture's place. Since the entry stays in `uploads`, the file
        // is reported once per upload and not in each frame.
        if (levels.empty()) {
            files().reportMissing(texture->getFile());
            levels.push_back(Image::filled(1, 1, {0, 0, 0, 0}));
        }
        upload(uploads[texture].name, levels);
    }
}

// Drops textures from the longest unseen on until the total fits. With 40 MiB held, and 5, 6 and
// 10 MiB of it out of sight in that order, the first two go and 29 MiB remain. What the current
// frame draws is spared, so the total may still exceed the budget.
void Gpu::keepToBudget() {
    std::size_t total = 0;
    std::multimap<long, const Texture*> outOfSight;
    for (const auto& [texture, uploaded] : uploads) {
        total += uploaded.fileBytes;
        if (uploaded.fileBytes > 0 && uploaded.lastDrawn < frameNumber)
            outOfSight.emplace(uploaded.lastDrawn, texture);
    }
    for (auto oldest = outOfSight.begin(); oldest != outOfSight.end() && total > kPictureBudget; ++oldest) {
        const Uploaded dropped = uploads.extract(oldest->second).mapped();
        glDeleteTextures(1, &dropped.name);
        total -= dropped.fileBytes;
    }
}

void Gpu::bindTexture(Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, uploads[&texture].name);
    const Image& image = texture.getImage();
    // The end row is excluded: 3 to 7 sends four whole rows, beginning at pixel 3 * width.
    if (const Texture::Rows rows = texture.takeEditedRows(); rows.end > rows.first)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, image.width, rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                        &image.pixels[static_cast<std::size_t>(rows.first) * image.width]);
}

void Gpu::useShading(const Shading* shading, Size view) {
    const GLuint program = link(shading && shading->program ? shading->program : defaultShaderProgram());
    glUseProgram(program);
    // Column by column; it takes the scene's bottom left to (-1, -1) and the view's top right to
    // (1, 1). In a view 400 wide, x = 100 becomes 100 * 2 / 400 - 1 = -0.5.
    const std::array<float, 16> projection{2 / view.width, 0, 0, 0, 0, 2 / view.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(program, "u_projection"), 1, GL_FALSE, projection.data());
    if (shading)
        for (const auto& uniform : shading->uniforms)
            glUniform4fv(glGetUniformLocation(program, uniform.name.c_str()), 1, uniform.value.data());
}

unsigned Gpu::link(const Ref<const ShaderProgram>& source) {
    if (const auto found = programs.find(source); found != programs.end())
        return found->second;

    GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, source->vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, source->fragmentSource);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, static_cast<GLsizei>(reason.size()), nullptr, reason.data());
        logWarning("A shader program does not link: {}", reason.data());
        // The default program is then stored under the failed source, so that the warning comes
        // once and not in each frame. The condition ends the recursion if the default itself does
        // not link.
        if (source != defaultShaderProgram())
            program = link(defaultShaderProgram());
    }
    programs[source] = program;
    return program;
}

} // namespace engine
