// The JPEG decoder on pictures written by libjpeg: sampling factors
// TurboJPEG has no name for, the padding after each row, and files cut
// short at and after their headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/jpeg/jpeg.h"
#include "tests/support/jpeg_maker.h"

namespace {

using testsupport::JpegRgb;
using testsupport::JpegSampling;
using testsupport::MakeSampledJpeg;

// Makes JPEG files in memory, decodes them through Decode() and checks pixels, row padding and how
// damaged files are reported. Decode() reads the parameters first, since they give the size of the
// block that ReadImage then fills, and gathers the outcome in a Decoded. If the parameters cannot
// be read, ok stays false and pixels stays empty. Warning and error are kept apart, because a file
// cut short can still give a picture together with a warning.
struct Decoded {
    bool ok = false;
    jpeg::Params params;
    std::vector<std::uint8_t> pixels;  // bottom-up BGR rows with their padding
    std::string warning;
    std::string error;
};

// Reads the parameters, then the whole picture into a block that held
// `fill` before, rows padded to four bytes as a BMP wants them.
Decoded Decode(const std::string& file, std::uint8_t fill = 0xAB) {
    Decoded d;
    jpeg::Decoder decoder;
    const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
    if (!decoder.Init() || !decoder.ReadParams(data, file.size(), &d.params)) {
        d.error = decoder.Error();
        return d;
    }
    const int w = d.params.width;
    // Rounds the row up to a multiple of four bytes: width 101 takes 303 bytes, so the stride is
    // 304 and the padding 1.
    const int stride = (w * 3 + 3) & ~3;
    d.pixels.assign(static_cast<std::size_t>(stride) * d.params.height, fill);
    jpeg::Request r;
    r.pixels = d.pixels.data();
    r.size = d.pixels.size();
    r.width = w;
    r.height = d.params.height;
    r.pad = stride - w * 3;
    r.jpeg_color = jpeg::ModelOfChannels(d.params.channels);
    d.ok = decoder.ReadImage(data, file.size(), r);
    d.warning = decoder.Warning();
    d.error = decoder.Error();
    return d;
}

// Smooth colours, so that sharing chroma between pixels changes them little.
JpegRgb Smooth(int x, int y) { return {40 + x * 3 / 2, 30 + y * 4, 200 - x}; }

// Detail everywhere, so that every row of blocks takes many bytes.
JpegRgb Busy(int x, int y) { return {(x * 37 + y * 11) & 255, (x * y) & 255, ((x ^ y) * 5) & 255}; }

TEST(JpegDecoder, SamplingWithoutATurboJpegNameDecodesToThePixelsOfAPlainPicture) {
    // 101 x 37 is no multiple of the block sizes used here, so the right and bottom edges are cut
    // through blocks as well.
    const Decoded plain = Decode(MakeSampledJpeg(101, 37, testsupport::kSampling444, Smooth));
    ASSERT_TRUE(plain.ok) << plain.error;
    // The first list holds the horizontal factors of the three components and the second the
    // vertical ones, so {4, 1, 1}, {2, 1, 1} means 4x2, 1x1, 1x1.
    const struct {
        const char* name;
        JpegSampling sampling;
    } cases[] = {
        {"4:1:0 (4x2,1x1,1x1)", {{4, 1, 1}, {2, 1, 1}}},
        {"2x2,1x2,1x1", {{2, 1, 1}, {2, 2, 1}}},
        {"3x1,1x1,1x1", {{3, 1, 1}, {1, 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded odd = Decode(MakeSampledJpeg(101, 37, c.sampling, Smooth));
        ASSERT_TRUE(odd.ok) << odd.error;
        EXPECT_EQ(odd.params.width, 101);
        EXPECT_EQ(odd.params.height, 37);
        EXPECT_EQ(odd.params.channels, 3);
        EXPECT_EQ(odd.warning, "");
        // Has to stop the test on a mismatch, because the loop below indexes both blocks by the
        // size of one.
        ASSERT_EQ(odd.pixels.size(), plain.pixels.size());
        int worst = 0;
        for (std::size_t i = 0; i < odd.pixels.size(); ++i)
            worst = std::max(worst, std::abs(odd.pixels[i] - plain.pixels[i]));
        // Shared chroma and lossy coding shift the values a little, so the largest difference is
        // bounded instead of asking for equal bytes.
        EXPECT_LE(worst, 12);
    }
}

TEST(JpegDecoder, ThePaddingAfterEachRowIsZeroWhateverTheBlockHeld) {
    // These widths need 1, 2 and 3 bytes of padding: 303 to 304, 306 to 308 and 309 to 312.
    for (int w : {101, 102, 103}) {
        SCOPED_TRACE(w);
        const Decoded d = Decode(MakeSampledJpeg(w, 9, testsupport::kSampling444, Busy), 0xAB);
        ASSERT_TRUE(d.ok) << d.error;
        const std::size_t stride = d.pixels.size() / 9;
        for (std::size_t row = 0; row < 9; ++row)
            for (std::size_t at = static_cast<std::size_t>(w) * 3; at < stride; ++at)
                ASSERT_EQ(d.pixels[row * stride + at], 0) << "row " << row << ", byte " << at;
    }
}

TEST(JpegDecoder, AFileCutShortFailsWhenNoRowOfPictureDataIsLeft) {
    const std::string sequential = MakeSampledJpeg(256, 256, {{2, 1, 1}, {2, 1, 1}}, Busy);
    const std::string progressive = MakeSampledJpeg(256, 256, {{2, 1, 1}, {2, 1, 1}}, Busy, true);
    const std::size_t scan = testsupport::FirstScanData(sequential);
    const std::size_t progressive_scan = testsupport::FirstScanData(progressive);
    // Without the scan start the cuts below would be wrong: substr(0, npos) keeps the whole file,
    // and npos + 16 wraps round to 15.
    ASSERT_NE(scan, std::string::npos);
    ASSERT_NE(progressive_scan, std::string::npos);
    // Sixteen bytes of scan data do not complete a row of blocks in so busy a picture, so that
    // file fails like one with none. Half a file does give rows and counts as decoded, but with a
    // warning.
    const struct {
        const char* name;
        std::string file;
        bool ok;
        bool warning;
    } cases[] = {
        {"whole", sequential, true, false},
        {"every header, no scan data", sequential.substr(0, scan), false, false},
        {"a few bytes of the first row", sequential.substr(0, scan + 16), false, false},
        {"half the scan", sequential.substr(0, sequential.size() / 2), true, true},
        {"progressive, whole", progressive, true, false},
        {"progressive, no scan data", progressive.substr(0, progressive_scan), false, false},
        {"progressive, half its scans", progressive.substr(0, progressive.size() / 2), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = Decode(c.file);
        EXPECT_EQ(d.params.width, 256) << "the header is whole in every case";
        EXPECT_EQ(d.ok, c.ok) << d.error;
        EXPECT_EQ(!d.warning.empty(), c.warning) << d.warning;
        if (!c.ok) {
            EXPECT_NE(d.error, "");
        }
    }
}

}  // namespace
