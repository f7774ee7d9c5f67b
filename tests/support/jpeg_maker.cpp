// JPEG files for tests, written with libjpeg (see jpeg_maker.h).
#include "tests/support/jpeg_maker.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace testsupport {

namespace {

// Encodes a picture, asked for pixel by pixel, into a JPEG held in memory, and finds where its
// first scan's data starts so that a test can cut the file there. The encoder hands libjpeg its
// rows from top to bottom. Any libjpeg error ends the process through the handler below, so the
// encoder has no failure result to check.
[[noreturn]] void Fail(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    // Every call here is given sound parameters; a failure is a broken test.
    std::fprintf(stderr, "jpeg_maker: %s\n", text);
    std::abort();
}

}  // namespace

std::string MakeSampledJpeg(int w, int h, const JpegSampling& sampling, const std::function<JpegRgb(int, int)>& at,
                            bool progressive) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    // Replaces libjpeg's default handler, which would exit; it must be in place before
    // jpeg_create_compress, which can already report errors.
    err.error_exit = Fail;
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and reset the sampling factors, so the colour space is
    // set before this call and the factors after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    for (int i = 0; i < 3; ++i) {
        c.comp_info[i].h_samp_factor = sampling.h[i];
        c.comp_info[i].v_samp_factor = sampling.v[i];
    }
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const JpegRgb p = at(x, y);
            row[x * 3] = static_cast<JSAMPLE>(p.r);
            row[x * 3 + 1] = static_cast<JSAMPLE>(p.g);
            row[x * 3 + 2] = static_cast<JSAMPLE>(p.b);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    std::string jpeg(reinterpret_cast<const char*>(out), size);
    // With out null at the start, libjpeg allocated this buffer with malloc and left freeing it to
    // the caller; the string already holds a copy.
    std::free(out);
    jpeg_destroy_compress(&c);
    return jpeg;
}

std::size_t FirstScanData(const std::string& jpeg) {
    // Marker segments after SOI: FF, code, a 16-bit length that counts itself.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        if (static_cast<unsigned char>(jpeg[at]) != 0xFF) return std::string::npos;
        const unsigned code = static_cast<unsigned char>(jpeg[at + 1]);
        const std::size_t length = static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2])) << 8 |
                                   static_cast<unsigned char>(jpeg[at + 3]);
        // The length leaves out the two marker bytes: a first segment of length 16 moves from 2 to
        // 20.
        at += 2 + length;
        if (code == 0xDA) return at <= jpeg.size() ? at : std::string::npos;
    }
    return std::string::npos;
}

}  // namespace testsupport
