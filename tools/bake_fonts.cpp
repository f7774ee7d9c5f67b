// Bakes the bitmap fonts of the data set from the DejaVu faces with FreeType.
// Usage: bake_fonts GAME_FOLDER [DEJAVU_FOLDER]
// Each font becomes one picture fonts/<name>.png of 16 x 16 glyph cells, the
// cell of glyph n at column n % 16, row n / 16, which is how the sprite layer
// steps through the frames of an animation. fonts/fonts.lua describes them all:
// the glyph widths, kernings and character map the printer reads from
// fonts.FONTS, plus the texture and sprite rows of each picture.
//
// The printer draws glyph g at the pen minus k[g] and then moves the pen by
// w[g], so a line is the sum of w[g] - k[g] wide. Each glyph sits in its cell
// with its pen origin k[g] pixels from the cell's left edge (room for ink
// left of the origin) on a baseline row shared by the whole font; w[g] is the
// glyph's advance plus k[g].
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int kSymbols = 256;
constexpr int kColumns = 16;
constexpr int kUnmappedGlyph = 255;  // what every unit the map does not name prints as
constexpr char32_t kUnmappedMark = 0x25A1;  // WHITE SQUARE: a hollow box
constexpr int kPad = 1;  // clear pixels around the ink, so filtering never reaches the next cell

struct Rgb {
    unsigned char r, g, b;
};

struct FontSpec {
    const char* name;  // font, texture and sprite name
    const char* face;  // file in the DejaVu folder
    int pixels;        // pixel size of the em
    Rgb fill;
    int outline;       // width of the dark outline in pixels, 0 for none
    Rgb outline_colour;
};

// The fonts of the data set. White fonts stay pure white so that the
// printer's font colour can tint them.
constexpr FontSpec kFonts[] = {
    {"font_small_white", "DejaVuSans.ttf", 13, {255, 255, 255}, 0, {0, 0, 0}},
    {"font_medium_white", "DejaVuSans-Bold.ttf", 18, {255, 255, 255}, 0, {0, 0, 0}},
    {"font_medium_gold", "DejaVuSans-Bold.ttf", 18, {240, 196, 82}, 0, {0, 0, 0}},
    {"font_medium_dark", "DejaVuSans-Bold.ttf", 18, {72, 44, 20}, 0, {0, 0, 0}},
    // Headings on parchment, where the bright gold fades into the paper.
    {"font_medium_bronze", "DejaVuSans-Bold.ttf", 18, {150, 96, 16}, 0, {0, 0, 0}},
    {"font_big", "DejaVuSerif-Bold.ttf", 32, {246, 204, 84}, 2, {42, 22, 6}},
};

// The character each glyph shows, glyph number = index. Glyph 0 is the space.
std::vector<char32_t> GlyphChars() {
    std::vector<char32_t> chars;
    for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
    for (char32_t c = 0xA1; c <= 0xFF; ++c) chars.push_back(c);  // no-break space shares glyph 0
    for (char32_t c = 0x391; c <= 0x3A9; ++c)
        if (c != 0x3A2) chars.push_back(c);  // U+03A2 is unassigned
    for (char32_t c = 0x3B1; c <= 0x3C9; ++c) chars.push_back(c);
    // The letters with tonos, then punctuation, as long as slots remain.
    for (char32_t c : {0x386, 0x388, 0x389, 0x38A, 0x38C, 0x38E, 0x38F, 0x3AC, 0x3AD, 0x3AE, 0x3AF, 0x3CC, 0x3CD,
                       0x3CE, 0x2026, 0x2014}) {
        if (chars.size() >= kUnmappedGlyph) break;
        chars.push_back(c);
    }
    return chars;
}

// UTF-16 code unit -> glyph. Besides each glyph's own character, the
// no-break space prints as the space, and the Greek question mark and ano
// teleia print as the semicolon and middle dot they are equivalent to.
std::map<unsigned, int> CharMap(const std::vector<char32_t>& chars) {
    std::map<unsigned, int> map;
    for (std::size_t g = 0; g < chars.size(); ++g) map[static_cast<unsigned>(chars[g])] = static_cast<int>(g);
    const std::pair<unsigned, unsigned> aliases[] = {{0xA0, 0x20}, {0x37E, 0x3B}, {0x387, 0xB7}};
    for (const auto& [unit, same] : aliases) map[unit] = map.at(same);
    return map;
}

struct LibraryDeleter {
    void operator()(FT_Library l) const { FT_Done_FreeType(l); }
};
struct FaceDeleter {
    void operator()(FT_Face f) const { FT_Done_Face(f); }
};
struct StrokerDeleter {
    void operator()(FT_Stroker s) const { FT_Stroker_Done(s); }
};
struct GlyphDeleter {
    void operator()(FT_Glyph g) const { FT_Done_Glyph(g); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;
using Stroker = std::unique_ptr<std::remove_pointer_t<FT_Stroker>, StrokerDeleter>;
using Glyph = std::unique_ptr<std::remove_pointer_t<FT_Glyph>, GlyphDeleter>;

void Check(FT_Error error, const std::string& what) {
    if (error) throw std::runtime_error(what + " (FreeType error " + std::to_string(error) + ")");
}

// Anti-aliased coverage relative to the pen origin on the baseline: column 0
// is `left` pixels right of the origin, row 0 is `top` pixels above the baseline.
struct Coverage {
    int left = 0, top = 0, w = 0, h = 0;
    std::vector<unsigned char> a;
    unsigned char At(int x, int y) const {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : a[static_cast<std::size_t>(y) * w + x];
    }
};

struct RenderedGlyph {
    Coverage fill, outline;
    int advance = 0;
    // Ink bounds over fill and outline, relative to the pen origin (x right, y up).
    int ink_left = 0, ink_right = 0, ink_top = 0, ink_bottom = 0;
    bool ink = false;
};

Coverage ToCoverage(Glyph glyph, const std::string& what) {
    FT_Glyph g = glyph.release();
    const FT_Error error = FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1);
    glyph.reset(g);  // on success g is the new bitmap glyph, the old one destroyed
    Check(error, "cannot render " + what);
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(g);
    const FT_Bitmap& b = bitmap->bitmap;
    if (b.pixel_mode != FT_PIXEL_MODE_GRAY && b.rows > 0)
        throw std::runtime_error(what + ": not a grey bitmap");
    Coverage c;
    c.left = bitmap->left;
    c.top = bitmap->top;
    c.w = static_cast<int>(b.width);
    c.h = static_cast<int>(b.rows);
    c.a.resize(static_cast<std::size_t>(c.w) * c.h);
    for (int y = 0; y < c.h; ++y)
        std::memcpy(&c.a[static_cast<std::size_t>(y) * c.w], b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch,
                    static_cast<std::size_t>(c.w));
    return c;
}

RenderedGlyph Render(FT_Face face, FT_Stroker stroker, char32_t c, const FontSpec& spec) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    const std::string what = std::string(spec.name) + " " + code;
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (index == 0) throw std::runtime_error(std::string(spec.face) + " has no glyph for " + code);
    Check(FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP), "cannot load " + what);

    RenderedGlyph r;
    r.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    FT_Glyph raw = nullptr;
    Check(FT_Get_Glyph(face->glyph, &raw), "cannot take " + what);
    Glyph fill(raw);
    if (stroker) {
        FT_Glyph copy = nullptr;
        Check(FT_Glyph_Copy(fill.get(), &copy), "cannot copy " + what);
        Glyph stroked(copy);
        copy = stroked.release();
        const FT_Error error = FT_Glyph_Stroke(&copy, stroker, 1);
        stroked.reset(copy);
        Check(error, "cannot stroke " + what);
        r.outline = ToCoverage(std::move(stroked), what);
    }
    r.fill = ToCoverage(std::move(fill), what);

    for (const Coverage* cov : {&r.fill, &r.outline}) {
        if (cov->w == 0 || cov->h == 0) continue;
        const int left = cov->left, right = cov->left + cov->w, top = cov->top, bottom = cov->h - cov->top;
        if (!r.ink) {
            r.ink_left = left, r.ink_right = right, r.ink_top = top, r.ink_bottom = bottom;
            r.ink = true;
        } else {
            r.ink_left = std::min(r.ink_left, left), r.ink_right = std::max(r.ink_right, right);
            r.ink_top = std::max(r.ink_top, top), r.ink_bottom = std::max(r.ink_bottom, bottom);
        }
    }
    return r;
}

struct BakedFont {
    int fw = 0, fh = 0, dh = 0;
    std::vector<int> w, k;
};

int Round26_6(FT_Pos v) { return static_cast<int>((v >= 0 ? v + 32 : v - 32) / 64); }

// Renders the font's glyphs into the picture and returns its metrics.
BakedFont Bake(FT_Library library, const std::string& dejavu, const std::string& out_png, const FontSpec& spec,
               const std::vector<char32_t>& chars) {
    const std::string path = dejavu + "/" + spec.face;
    FT_Face raw_face = nullptr;
    Check(FT_New_Face(library, path.c_str(), 0, &raw_face), "cannot open " + path);
    Face face(raw_face);
    Check(FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(spec.pixels)), "cannot size " + path);
    Stroker stroker;
    if (spec.outline > 0) {
        FT_Stroker raw = nullptr;
        Check(FT_Stroker_New(library, &raw), "cannot make a stroker");
        stroker.reset(raw);
        FT_Stroker_Set(raw, spec.outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }

    // Glyph 0, the space, is never drawn: it only advances.
    std::vector<RenderedGlyph> glyphs(kSymbols);
    glyphs[0].advance = Render(face.get(), stroker.get(), chars[0], spec).advance;
    for (int g = 1; g < kSymbols; ++g) {
        const char32_t c = g == kUnmappedGlyph ? kUnmappedMark : chars.at(static_cast<std::size_t>(g));
        glyphs[g] = Render(face.get(), stroker.get(), c, spec);
    }

    // The cell: the pen origin of glyph g sits k[g] pixels in, the baseline a
    // fixed number of rows down; the cell is as wide and high as the inkiest
    // glyph needs, and at least as high as the font's own line metrics.
    const FT_Size_Metrics& m = face->size->metrics;
    int above = Round26_6(m.ascender), below = -Round26_6(m.descender);
    BakedFont font;
    font.dh = Round26_6(m.height);
    font.w.assign(kSymbols, 0);
    font.k.assign(kSymbols, 0);
    font.w[0] = glyphs[0].advance;
    int right = 0;
    for (int g = 1; g < kSymbols; ++g) {
        const RenderedGlyph& r = glyphs[g];
        font.k[g] = kPad + std::max(0, r.ink ? -r.ink_left : 0);
        font.w[g] = r.advance + font.k[g];
        if (!r.ink) continue;
        right = std::max(right, font.k[g] + r.ink_right);
        above = std::max(above, r.ink_top);
        below = std::max(below, r.ink_bottom);
    }
    font.fw = right + kPad;
    const int baseline = kPad + above;
    font.fh = baseline + below + kPad;

    // Straight alpha over a clear picture that already has the glyphs' colour,
    // so that filtering at the ink's edge never pulls in black.
    const int pw = kColumns * font.fw, ph = (kSymbols / kColumns) * font.fh;
    const Rgb back = spec.outline > 0 ? spec.outline_colour : spec.fill;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(pw) * ph * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = back.r, rgba[i + 1] = back.g, rgba[i + 2] = back.b;
    for (int g = 1; g < kSymbols; ++g) {
        const RenderedGlyph& r = glyphs[g];
        if (!r.ink) continue;
        const int cx = (g % kColumns) * font.fw, cy = (g / kColumns) * font.fh;
        const int ox = font.k[g], oy = baseline;  // pen origin within the cell
        // Never trust the sums above with a glyph's ink: it must lie in its own cell.
        if (ox + r.ink_left < kPad || ox + r.ink_right > font.fw - kPad || oy - r.ink_top < kPad ||
            oy + r.ink_bottom > font.fh - kPad)
            throw std::runtime_error(std::string(spec.name) + ": glyph " + std::to_string(g) + " leaves its cell");
        for (int y = kPad; y < font.fh - kPad; ++y)
            for (int x = kPad; x < font.fw - kPad; ++x) {
                const int gx = x - ox, gy = oy - y;  // right of and above the origin
                const double f = r.fill.At(gx - r.fill.left, r.fill.top - gy) / 255.0;
                const double o = r.outline.At(gx - r.outline.left, r.outline.top - gy) / 255.0;
                const double a = f + o * (1.0 - f);
                if (a <= 0.0) continue;
                auto mix = [&](unsigned char fc, unsigned char oc) {
                    return static_cast<unsigned char>((fc * f + oc * o * (1.0 - f)) / a + 0.5);
                };
                unsigned char* p = &rgba[(static_cast<std::size_t>(cy + y) * pw + cx + x) * 4];
                p[0] = mix(spec.fill.r, spec.outline_colour.r);
                p[1] = mix(spec.fill.g, spec.outline_colour.g);
                p[2] = mix(spec.fill.b, spec.outline_colour.b);
                p[3] = static_cast<unsigned char>(a * 255.0 + 0.5);
            }
    }
    if (!stbi_write_png(out_png.c_str(), pw, ph, 4, rgba.data(), pw * 4))
        throw std::runtime_error("cannot write " + out_png);
    return font;
}

void WriteInts(std::ostream& out, const char* key, const std::vector<int>& v) {
    out << "      " << key << " = {";
    for (std::size_t i = 0; i < v.size(); ++i) out << (i % 16 == 0 ? "\n        " : " ") << v[i] << ",";
    out << "\n      },\n";
}

bool MakeDir(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER [DEJAVU_FOLDER]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string dejavu = argc == 3 ? argv[2] : "/usr/share/fonts/truetype/dejavu";
    const std::string folder = game + "/fonts";
    try {
        if (!MakeDir(folder)) throw std::runtime_error("cannot make " + folder);
        FT_Library raw = nullptr;
        Check(FT_Init_FreeType(&raw), "cannot start FreeType");
        Library library(raw);

        const std::vector<char32_t> chars = GlyphChars();
        const std::map<unsigned, int> map = CharMap(chars);
        for (const auto& [unit, glyph] : map)
            if (glyph < 0 || glyph >= kUnmappedGlyph || unit > 0xFFFE)
                throw std::runtime_error("the character map names glyph " + std::to_string(glyph));

        std::ostringstream lua;
        lua << "-- The bitmap fonts, baked from DejaVu by tools/bake_fonts at build time.\n"
               "-- Each font is a 16 x 16 grid of glyph cells in fonts/<name>.png, shown\n"
               "-- through the texture and the 256-frame sprite of the same name.\n";
        std::ostringstream rows;
        for (const FontSpec& spec : kFonts) {
            const BakedFont f = Bake(library.get(), dejavu, folder + "/" + spec.name + ".png", spec, chars);
            lua << "textures.TEXTURES." << spec.name << " = \"fonts\\\\" << spec.name << ".png\"\n";
            lua << "sprites.SPRITES." << spec.name << " = { \"" << spec.name << "\", 0, 0, " << f.fw << ", " << f.fh
                << ", " << kSymbols << ", \"\", 0, 0, 0, \"\", 0, 0 }\n";
            rows << "    " << spec.name << " = {\n"
                 << "      num_symbols = " << kSymbols << ", fw = " << f.fw << ", fh = " << f.fh << ", dh = " << f.dh
                 << ",\n      filename = \"" << spec.name << "\",\n";
            WriteInts(rows, "w", f.w);
            WriteInts(rows, "k", f.k);
            rows << "      char_map = {";
            int n = 0;
            for (const auto& [unit, glyph] : map) rows << (n++ % 8 == 0 ? "\n        " : " ") << "[" << unit << "] = " << glyph << ",";
            rows << "\n      },\n    },\n";
            std::printf("bake_fonts: %s fw %d fh %d dh %d\n", spec.name, f.fw, f.fh, f.dh);
        }
        lua << "fonts = {\n  FONTS = {\n" << rows.str() << "  },\n}\n";

        // Written last and whole, so a table never names pictures that are not there.
        const std::string out = folder + "/fonts.lua", part = out + ".part";
        {
            std::ofstream file(part, std::ios::binary | std::ios::trunc);
            file << lua.str();
            if (!file.flush()) throw std::runtime_error("cannot write " + part);
        }
        if (std::rename(part.c_str(), out.c_str()) != 0) throw std::runtime_error("cannot write " + out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake_fonts: %s\n", e.what());
        return 1;
    }
    return 0;
}
