// A minimal raw OpenGL batch of textured quads, drawn into its own 800x600
// target with one upload and one draw call: the floor the engine's
// renderer is measured against.
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace bench {

// 20 bytes without padding: position at offset 0, texture coordinates at 8, colour at 16. The
// attribute pointers in RawBatch repeat these offsets, so a change here must be made there too.
struct RawVertex {
    float x, y, u, v;
    std::uint32_t col;
};

// Needs a current OpenGL context from construction on. The constructor's quad count is the
// capacity: the vertex array and the index buffer hold exactly that many, so Frame must not be
// given more.
class RawBatch {
public:
    explicit RawBatch(int quads) : vertices_(static_cast<std::size_t>(quads) * 4) {
        prog_ = glCreateProgram();
        glAttachShader(prog_, Compile(GL_VERTEX_SHADER, kVs));
        glAttachShader(prog_, Compile(GL_FRAGMENT_SHADER, kFs));
        glLinkProgram(prog_);
        glGenVertexArrays(1, &vao_);
        // Bound before the attribute and index buffer set-up, because the vertex array object
        // records both; Frame then gets them back with a single bind.
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(RawVertex), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(RawVertex), reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(RawVertex), reinterpret_cast<void*>(16));
        for (int i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
        // Each quad is two triangles sharing the diagonal from corner 0 to corner 2. Quad 2 starts
        // at vertex 8 and gives 8, 9, 10, 8, 10, 11. The pattern never changes, so it is uploaded
        // once.
        std::vector<GLuint> idx;
        for (int q = 0; q < quads; ++q)
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<GLuint>(q * 4 + k));
        glGenBuffers(1, &ebo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(GLuint)), idx.data(),
                     GL_STATIC_DRAW);
        // One white texel leaves the vertex colour unchanged when the shader multiplies them, yet
        // each pixel still pays for a texture read.
        const std::uint32_t white = 0xFFFFFFFFu;
        glGenTextures(1, &tex_);
        glBindTexture(GL_TEXTURE_2D, tex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        // The default minifying filter wants mipmaps; with level 0 alone the texture would be
        // incomplete and would not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glBindVertexArray(0);
        glGenTextures(1, &target_tex_);
        glBindTexture(GL_TEXTURE_2D, target_tex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 800, 600, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_tex_, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Quads of size x size spread over the frame, drawn and finished.
    void Frame(int quads, float size) {
        const int w = 800, h = 600;
        for (int q = 0; q < quads; ++q) {
            // The strides scatter the quads and wrap at 768 and 568, so quads up to 32 px stay
            // inside the target. For q = 21, x is 777 % 768 = 9.
            const float x = static_cast<float>((q * 37) % (w - 32)), y = static_cast<float>((q * 53) % (h - 32));
            RawVertex* v = &vertices_[static_cast<std::size_t>(q) * 4];
            v[0] = {x, y, 0, 0, 0xFFFFFFFFu};
            v[1] = {x + size, y, 1, 0, 0xFFFFFFFFu};
            v[2] = {x + size, y + size, 1, 1, 0xFFFFFFFFu};
            v[3] = {x, y + size, 0, 1, 0xFFFFFFFFu};
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(prog_);
        // glUniform2f acts on the program in use, so it has to follow glUseProgram.
        glUniform2f(glGetUniformLocation(prog_, "size"), static_cast<float>(w), static_cast<float>(h));
        glBindVertexArray(vao_);
        glBindTexture(GL_TEXTURE_2D, tex_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Uploads the full capacity, not just the quads drawn: with room for 4096 quads that is
        // 4096 * 4 * 20 = 327680 bytes a frame.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(RawVertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glFinish();
    }

private:
    // Turns pixels with y downward into clip space with y upward: (0, 0) becomes (-1, 1) and (800,
    // 600) becomes (1, -1).
    static constexpr const char* kVs = R"(#version 330 core
layout(location = 0) in vec2 pos; layout(location = 1) in vec2 uv; layout(location = 2) in vec4 col;
uniform vec2 size; out vec2 v_uv; out vec4 v_col;
void main() { v_uv = uv; v_col = col; gl_Position = vec4(pos.x / size.x * 2.0 - 1.0, 1.0 - pos.y / size.y * 2.0, 0, 1); })";
    static constexpr const char* kFs = R"(#version 330 core
in vec2 v_uv; in vec4 v_col; uniform sampler2D tex; out vec4 o;
void main() { o = texture(tex, v_uv) * v_col; })";

    static GLuint Compile(GLenum kind, const char* src) {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &src, nullptr);
        glCompileShader(s);
        return s;
    }

    // Four per quad, allocated once and rewritten in place, so no frame pays for an allocation.
    std::vector<RawVertex> vertices_;
    GLuint prog_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, tex_ = 0, target_tex_ = 0, fbo_ = 0;
};

}  // namespace bench
