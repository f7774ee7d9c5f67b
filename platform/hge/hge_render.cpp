// Drawing: quads batched into one vertex buffer and drawn by one small
// shader into the frame target, the scene transform, and textures loaded
// from pictures.
#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/hge/hge_internal.h"
#include "platform/os/os.h"

namespace {

// Quads collect in a CPU-side batch until something forces them out to OpenGL. Gfx_RenderQuad
// turns a texture handle into a GL name and Add queues the corners; a new texture, blend or
// transform, a full batch, a frame read or the freeing of the queued texture then makes Flush
// upload and draw them. The batch therefore shares one texture, blend and transform, and Flush has
// to run before any of these changes. Create must have succeeded before Flush draws anything, and
// the GL work needs a current context.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_col;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_col;
void main() {
    gl_Position = u_matrix * vec4(a_pos, 0.0, 1.0);
    v_uv = a_uv;
    v_col = a_col;
}
)";

// Colour-add adds the vertex colour to the texel and clamps; otherwise the
// two multiply. Alpha multiplies either way.
const char* const kFragmentShader = R"(#version 330 core
in vec2 v_uv;
in vec4 v_col;
uniform sampler2D u_tex;
uniform bool u_add;
out vec4 o_col;
void main() {
    vec4 t = texture(u_tex, v_uv);
    o_col = u_add ? vec4(min(t.rgb + v_col.rgb, vec3(1.0)), t.a * v_col.a) : t * v_col;
}
)";

// Returns an empty object on failure, with the driver's log in *error, so callers test get()
// rather than a separate flag.
GlObject Compile(GLenum type, const char* source, std::string* error) {
    GlObject shader(GlObject::Kind::kShader, glCreateShader(type));
    glShaderSource(shader.get(), 1, &source, nullptr);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader.get(), sizeof log, nullptr, log);
    *error = std::string("can't compile the quad shader: ") + log;
    return {};
}

GlObject Link(std::string* error) {
    GlObject vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs.get()) return {};
    GlObject fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs.get()) return {};
    GlObject program(GlObject::Kind::kProgram, glCreateProgram());
    // The program keeps attached shaders usable even once they are deleted: GL only marks them and
    // frees them when they are detached or the program goes.
    glAttachShader(program.get(), vs.get());
    glAttachShader(program.get(), fs.get());
    glLinkProgram(program.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok) return program;
    char log[1024] = {};
    glGetProgramInfoLog(program.get(), sizeof log, nullptr, log);
    *error = std::string("can't link the quad shader: ") + log;
    return {};
}

GlObject NewBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return GlObject(GlObject::Kind::kBuffer, name);
}

// An RGBA8 texture of w x h from rows top first, so texture v = 0 is the
// picture's top.
GlObject NewTexture(int w, int h, const void* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    GlObject tex(GlObject::Kind::kTexture, name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed. With an alignment of 8 left by other code, a picture 3 pixels wide
    // (12-byte rows) would be read in steps of 16 bytes and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at the border from mixing in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

bool ReadWholeFile(const char* file, std::vector<unsigned char>* data) {
    std::unique_ptr<std::FILE, FileCloser> f(os::FileOpen(file, "rb"));
    if (!f) return false;
    unsigned char buf[65536];
    // fread returns 0 at the end of the file and on an error alike, so ferror decides afterwards;
    // on failure *data may hold part of the file.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) data->insert(data->end(), buf, buf + n);
    return !std::ferror(f.get());
}

}  // namespace

// Name 0 means empty, so a second call does nothing. The kind selects the matching delete call,
// since GL names of different kinds may be equal.
void GlObject::Reset() {
    if (!name_) return;
    switch (kind_) {
        case Kind::kTexture: glDeleteTextures(1, &name_); break;
        case Kind::kBuffer: glDeleteBuffers(1, &name_); break;
        case Kind::kVertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::kShader: glDeleteShader(name_); break;
        case Kind::kProgram: glDeleteProgram(name_); break;
    }
    name_ = 0;
}

// Builds x' = a*x + b*y + c, y' = d*x + e*y + f: scale, then rotation about the pivot (x, y), then
// a shift by (dx, dy). All arguments zero return the default Affine; computed literally, zero
// scales would collapse the scene to a point.
Affine SceneTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
    Affine t;
    if (x == 0 && y == 0 && dx == 0 && dy == 0 && rot == 0 && hscale == 0 && vscale == 0) return t;
    // y runs down, so this rotation turns clockwise on screen.
    const float cs = std::cos(rot), sn = std::sin(rot);
    t.a = cs * hscale;
    t.b = -sn * vscale;
    t.d = sn * hscale;
    t.e = cs * vscale;
    // Chosen so that the pivot lands on (x + dx, y + dy). For pivot (100, 50), dx 10, dy 0, no
    // rotation and scale 2: c = 110 - 200 = -90 and f = 50 - 100 = -50, which takes (100, 50) to
    // (110, 50).
    t.c = x + dx - (t.a * x + t.b * y);
    t.f = y + dy - (t.d * x + t.e * y);
    return t;
}

// Starts from Destroy, so it can be called again for another frame size. Sizes below 1 become 1
// because Flush divides by them. On a failed link it returns with no program, which Flush checks
// for.
bool Renderer::Create(int frame_w, int frame_h, std::string* error) {
    Destroy();
    frame_w_ = frame_w > 0 ? frame_w : 1;
    frame_h_ = frame_h > 0 ? frame_h : 1;
    program_ = Link(error);
    if (!program_.get()) return false;
    u_matrix_ = glGetUniformLocation(program_.get(), "u_matrix");
    u_add_ = glGetUniformLocation(program_.get(), "u_add");
    // glUniform calls act on the program in use, so this comes first. Sampler unit 0 matches the
    // GL_TEXTURE0 that Flush binds to.
    glUseProgram(program_.get());
    glUniform1i(glGetUniformLocation(program_.get(), "u_tex"), 0);

    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    vao_ = GlObject(GlObject::Kind::kVertexArray, vao);
    glBindVertexArray(vao);
    vbo_ = NewBuffer();
    // glVertexAttribPointer records the buffer bound at the time of the call, so the vertex buffer
    // must be bound before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised: bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, rgba)));

    // Two triangles per quad over its corners TL, TR, BR, BL; the indices
    // never change, so they are made once.
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    // Quad 2 gets 8, 9, 10, 8, 10, 11. Indices are 16 bits wide, so kMaxQuads must not go above
    // 16384, whose last vertex is 65535.
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto v = static_cast<std::uint16_t>(q * 4);
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(v + i));
    }
    ibo_ = NewBuffer();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.get());  // recorded in the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    // Unbound so that a later element buffer binding does not replace the one just recorded.
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Stands in for "no texture": multiplying by white leaves the vertex colour as it is, so one
    // shader serves plain quads too.
    white_ = NewTexture(1, 1, white);
    batch_.reserve(kMaxQuads * 4);
    return true;
}

// Quads still queued are dropped, not drawn.
void Renderer::Destroy() {
    batch_.clear();
    white_.Reset();
    ibo_.Reset();
    vbo_.Reset();
    vao_.Reset();
    program_.Reset();
}

// The transform can be set directly, without a Flush, because the batch has just been emptied.
void Renderer::BeginScene() {
    batch_.clear();
    transform_ = Affine();
}

void Renderer::Add(const HgeQuad& quad, unsigned texture) {
    // Must come before texture_ and blend_ are overwritten, as Flush draws the waiting quads with
    // those two.
    if (!batch_.empty() && (texture != texture_ || quad.blend != blend_)) Flush();
    if (batch_.size() >= kMaxQuads * 4) Flush();
    texture_ = texture;
    blend_ = quad.blend;
    for (const HgeVertex& v : quad.v) {
        Vertex out{v.x, v.y, v.tx, v.ty, {}};
        // Colours are packed as 0xAARRGGBB while the shader takes r, g, b, a: 0x80FF4000 becomes
        // 255, 64, 0, 128.
        out.rgba[0] = static_cast<std::uint8_t>(v.col >> 16);
        out.rgba[1] = static_cast<std::uint8_t>(v.col >> 8);
        out.rgba[2] = static_cast<std::uint8_t>(v.col);
        out.rgba[3] = static_cast<std::uint8_t>(v.col >> 24);
        batch_.push_back(out);
    }
}

void Renderer::SetTransform(const Affine& t) {
    // An equal transform keeps the batch whole and saves a draw call.
    if (t == transform_) return;
    Flush();  // what is queued was placed under the old transform
    transform_ = t;
}

void Renderer::Flush() {
    if (batch_.empty() || !program_.get()) return;
    glUseProgram(program_.get());
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
    // A fresh store each time spares waiting on the draw that used the last.
    glBufferData(GL_ARRAY_BUFFER, kMaxQuads * 4 * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, batch_.size() * sizeof(Vertex), batch_.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_.get());

    // The frame's own alpha is left as cleared, so it stays opaque for
    // snapshots and presentation.
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // With the flag the source covers the target in proportion to its alpha; without it the source
    // is added on top, which only brightens.
    if (blend_ & HGE_BLEND_ALPHA_BLEND)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    glUniform1i(u_add_, (blend_ & HGE_BLEND_COLOR_ADD) ? 1 : 0);

    // The transform, then frame pixels (origin top-left, y down) to clip space.
    const float sx = 2.0f / frame_w_, sy = -2.0f / frame_h_;
    const Affine& t = transform_;
    // Stored column by column, as GL expects, hence GL_FALSE for transpose below. In an 800 x 600
    // frame with no transform, (0, 0) goes to (-1, 1) and (800, 600) to (1, -1).
    const float m[16] = {
        sx * t.a, sy * t.d, 0, 0,                // column 0
        sx * t.b, sy * t.e, 0, 0,                // column 1
        0, 0, 1, 0,                              // column 2
        sx * t.c - 1.0f, sy * t.f + 1.0f, 0, 1,  // column 3
    };
    glUniformMatrix4fv(u_matrix_, 1, GL_FALSE, m);

    // Four vertices make six indices: 10 quads are 40 vertices and 60 indices. The null pointer is
    // offset 0 in the index buffer held by the vertex array.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    batch_.clear();
}

// Ignored outside a scene. The counter counts quads accepted, not draw calls.
void HGE::Gfx_RenderQuad(const HgeQuad* quad) {
    Impl& s = *impl_;
    if (!quad || !s.in_scene) return;
    unsigned texture = 0;  // none, or a handle no longer loaded: plain white
    if (quad->tex) {
        const auto it = s.textures.find(quad->tex);
        if (it != s.textures.end()) texture = it->second.gl.get();
    }
    s.render.Add(*quad, texture);
    ++s.scene_quads;
}

int HGE::Gfx_GetSceneQuads() const { return impl_->scene_quads; }

void HGE::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
    impl_->render.SetTransform(SceneTransform(x, y, dx, dy, rot, hscale, vscale));
}

bool HGE::Gfx_ReadFrame(std::string* rgba) {
    Impl& s = *impl_;
    if (!s.initiated || !rgba) return false;
    // Queued quads are not in the frame yet, so without this the picture would lack the latest
    // ones.
    if (s.in_scene) s.render.Flush();
    return s.frame.Read(rgba);
}

// Returns 0 on any failure, and the two unnamed parameters have no effect. The size is checked
// against INT_MAX because stb_image takes the length as an int.
HgeTexture HGE::Texture_Load(const char* file, std::uint32_t, bool) {
    Impl& s = *impl_;
    if (!s.initiated || !file) return 0;
    std::vector<unsigned char> data;
    if (!ReadWholeFile(file, &data) || data.empty() || data.size() > INT_MAX) return 0;
    int w = 0, h = 0, channels = 0;
    // stb_image tells the formats apart by their first bytes, not by the name.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4), stbi_image_free);
    if (!pixels) return 0;
    // Handles are counted up separately from GL names, which GL may reuse after a delete; a handle
    // kept after Texture_Free is then not found, and quads using it draw white.
    const HgeTexture handle = s.next_texture++;
    s.textures[handle] = Texture{NewTexture(w, h, pixels.get()), w, h};
    return handle;
}

// An unknown or already freed handle is ignored.
void HGE::Texture_Free(HgeTexture tex) {
    Impl& s = *impl_;
    const auto it = s.textures.find(tex);
    if (it == s.textures.end()) return;
    // Quads already queued with it are drawn before it goes.
    if (s.in_scene && s.render.queued_texture() == it->second.gl.get()) s.render.Flush();
    s.textures.erase(it);
}

// The width of the picture as decoded, or 0 for an unknown handle; the bool makes no difference.
int HGE::Texture_GetWidth(HgeTexture tex, bool) const {
    const auto it = impl_->textures.find(tex);
    return it == impl_->textures.end() ? 0 : it->second.w;
}

int HGE::Texture_GetHeight(HgeTexture tex, bool) const {
    const auto it = impl_->textures.find(tex);
    return it == impl_->textures.end() ? 0 : it->second.h;
}
