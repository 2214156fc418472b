// The yardstick for the game's start and memory: the least that SDL2 and OpenGL ES need to show a picture in the same
// window.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 900;
constexpr Uint32 kFrameMs = 16;

// The corner serves as both position and picture coordinate, so coordinates run from -1 to 3. With
// a picture of one pixel each of them gives the same colour.
constexpr const char* kVertexShader =
    "attribute vec2 corner; varying vec2 place; void main() { place = corner; gl_Position = vec4(corner, 0, 1); }";
constexpr const char* kFragmentShader = "varying mediump vec2 place; uniform sampler2D picture;"
                                        "void main() { gl_FragColor = texture2D(picture, place); }";

SDL_Window* openWindow() {
    // SDL reads these attributes when it creates the window, so they have to be set before that
    // call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    return SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

/// One white pixel, stretched over a triangle that covers the window.
void preparePicture() {
    // Static, because no buffer is bound and GL reads the corners from this memory at each draw,
    // after the function has returned. The long side runs from (3, -1) to (-1, 3) through (1, 1),
    // so the triangle just covers the window's square.
    static constexpr std::array<GLfloat, 6> kCorners{-1, -1, 3, -1, -1, 3};
    constexpr std::array<GLubyte, 4> kWhite{255, 255, 255, 255};
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    glUseProgram(program);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glEnableVertexAttribArray(0);
    // The default filter expects mipmaps; a 1 by 1 picture needs no level but this one.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite.data());
}

} // namespace

int main() {
    // A failed start leaves the window null, so all three failures end in the same message.
    SDL_Window* window = SDL_Init(SDL_INIT_VIDEO) == 0 ? openWindow() : nullptr;
    if (!window || !SDL_GL_CreateContext(window)) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    preparePicture();
    // This check also pumps the window's events, so the loop needs no polling of its own.
    while (!SDL_QuitRequested()) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        SDL_Delay(kFrameMs);
    }
    SDL_Quit();
}
