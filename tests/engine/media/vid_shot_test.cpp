// JPEG pictures converted to BMP files in the user's folder, and the
// wallpaper set through a desktop that records what it is asked.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/vid_shot.h"
#include "platform/os/desktop.h"
#include "tests/engine/engine_folder.h"
#include "tests/support/bmp_file.h"
#include "tests/support/jpeg_maker.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::BmpFile;
using testsupport::ReadFile;
using testsupport::WriteFile;

struct Rgb {
    int r, g, b;
};

// A JPEG of w x h coloured by `at(x, y)`: colour, one grey channel, or CMYK.
enum class Kind { kColour, kGrey, kCmyk };
// Fills a tightly packed pixel buffer from the callback and compresses it with TurboJPEG. The
// caller gets the whole file as a byte string, which tests can write out, cut short or patch.
std::string MakeJpeg(int w, int h, Kind kind, const std::function<Rgb(int, int)>& at) {
    // Grey pictures are fed in as RGB too. It is the subsampling chosen below that makes the
    // encoder drop the colour.
    const int channels = kind == Kind::kCmyk ? 4 : 3;
    // The cast makes the product size_t from the start, so a large picture does not overflow int.
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = at(x, y);
            unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * channels];
            if (kind == Kind::kCmyk) {
                // CMY is the inverse of RGB with no black: Rgb{0, 128, 255} becomes 255, 127, 0,
                // 0.
                p[0] = static_cast<unsigned char>(255 - c.r), p[1] = static_cast<unsigned char>(255 - c.g);
                p[2] = static_cast<unsigned char>(255 - c.b), p[3] = 0;
            } else {
                p[0] = static_cast<unsigned char>(c.r), p[1] = static_cast<unsigned char>(c.g);
                p[2] = static_cast<unsigned char>(c.b);
            }
        }
    // The handle is destroyed on return. It must still be alive when tjGetErrorStr2 asks it for
    // the message.
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitCompress(), tjDestroy);
    // Starting from null lets TurboJPEG allocate the output buffer itself, which is why it has to
    // be released with tjFree and not with free or delete.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With 4:4:4 every pixel keeps its own chroma, and together with quality 95 this keeps the
    // decoded colours within the small tolerances used below.
    const int samp = kind == Kind::kGrey ? TJSAMP_GRAY : TJSAMP_444;
    const int rc = tjCompress2(tj.get(), px.data(), w, 0, h, kind == Kind::kCmyk ? TJPF_CMYK : TJPF_RGB, &out, &size,
                               samp, 95, 0);
    EXPECT_EQ(rc, 0) << tjGetErrorStr2(tj.get());
    // The bytes are copied out before the buffer they came from is freed.
    std::string jpeg(reinterpret_cast<const char*>(out), size);
    tjFree(out);
    return jpeg;
}

// The string is raw, so Lua sees the doubled backslash and turns it into one. The key "missing"
// has an entry here but never gets a file, which is a different case from a key that is not in the
// table at all.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = {
  wide = "pics\\wide.jpg",
  grey = "pics\\grey.jpg",
  cmyk = "pics\\cmyk.jpg",
  huge = "pics\\huge.jpg",
  odd = "pics\\odd.jpg",
  cut = "pics\\cut.jpg",
  header_only = "pics\\header_only.jpg",
  not_jpeg = "pics\\not_jpeg.jpg",
  missing = "pics\\missing.jpg",
} }
)";

::testing::AssertionResult Near(const BmpFile::Rgb& got, const Rgb& want, int tolerance = 8) {
    // JPEG is lossy, so each channel may be off by the tolerance, limit included. With 8 allowed,
    // 247 passes for 255 and 246 does not.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << "), want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

// The bytes after each row's last pixel, which no reader looks at but a
// file holds: they must not carry whatever the memory held before.
::testing::AssertionResult PaddingIsZero(const BmpFile& bmp) {
    // A row 101 pixels wide uses 303 bytes of a 304-byte stride, so only the byte at index 303 is
    // checked. Rows start right after the 54 bytes of headers.
    const std::size_t used = static_cast<std::size_t>(bmp.Width()) * 3;
    for (std::size_t row = 0; row < static_cast<std::size_t>(bmp.Height()); ++row)
        for (std::size_t at = used; at < bmp.Stride(); ++at)
            if (bmp.bytes[54 + row * bmp.Stride() + at] != 0)
                return ::testing::AssertionFailure() << "row " << row << ", byte " << at << " is not 0";
    return ::testing::AssertionSuccess();
}

// A test writes a JPEG to pics, converts it by its key in the texture table, and reads the result
// from the user folder. The captured log shows how far the conversion got.
class Jpg2Bmp : public testsupport::EngineFolderTest {
protected:
    // The pictures need not exist yet. The table only names them, and each test writes those it
    // uses after the settings are loaded.
    void SetUp() override {
        UseFreshParams("user");
        testsupport::MakeDirs(game / "user");
        testsupport::MakeDirs(game / "pics");
        StartSettings(kData);
    }
    // Tests pass the output name without an extension, and the converter adds ".bmp", as this
    // helper does.
    BmpFile Bmp(const std::string& name) { return BmpFile{ReadFile(game / ("user/" + name + ".bmp"))}; }
    // How often the conversion logged anything at all.
    std::size_t ConversionLines() {
        const std::string text = log.Text();
        std::size_t n = 0;
        // Stepping one past each match keeps find from returning the same place for ever. Progress
        // markers, warnings and errors all carry this prefix, so all of them count.
        for (std::size_t at = 0; (at = text.find("Q_VID.VID_ConvertJpg2Bmp:", at)) != std::string::npos; ++at) ++n;
        return n;
    }
};

TEST_F(Jpg2Bmp, A101PixelWidePictureGivesPaddedBottomUpBgrRows) {
    // Top half red, bottom half blue; the output file exists already and is longer.
    WriteFile(game / "pics/wide.jpg",
              MakeJpeg(101, 40, Kind::kColour, [](int, int y) { return y < 20 ? Rgb{255, 0, 0} : Rgb{0, 0, 255}; }));
    // The new file needs only 54 + 40 * 304 = 12214 bytes. If the old 100000 were not cut off, the
    // size check below would fail.
    WriteFile(game / "user/out.bmp", std::string(100000, 'x'));
    ASSERT_EQ(VID_ConvertJpg2Bmp("wide", "out"), 1) << log.Text();

    const BmpFile bmp = Bmp("out");
    // 101 pixels of 3 bytes make 303, rounded up to the next multiple of four: 304 bytes a row.
    ASSERT_EQ(bmp.bytes.size(), 54u + 40u * 304u);
    EXPECT_EQ(bmp.bytes.substr(0, 2), "BM");
    EXPECT_EQ(bmp.U32(2), 54u + 40u * 304u);  // file size
    EXPECT_EQ(bmp.U32(6), 0u);                // two reserved words
    EXPECT_EQ(bmp.U32(10), 54u);              // pixel offset
    EXPECT_EQ(bmp.U32(14), 40u);              // information header size
    EXPECT_EQ(bmp.Width(), 101);
    EXPECT_EQ(bmp.Height(), 40);  // positive: bottom-up rows
    EXPECT_EQ(bmp.U16(26), 1);    // planes
    EXPECT_EQ(bmp.U16(28), 24);   // bits per pixel
    // The six 32-bit fields from offset 30 to 50 are expected to be zero: compression, image size,
    // the two resolutions and the two colour counts. A BMP without compression may leave its image
    // size at 0.
    for (std::size_t at = 30; at < 54; at += 4) EXPECT_EQ(bmp.U32(at), 0u) << "field at " << at;
    EXPECT_EQ(bmp.Stride(), 304u);
    EXPECT_TRUE(PaddingIsZero(bmp));

    // The first row in the file is the picture's bottom row: blue, stored B, G, R.
    EXPECT_GT(static_cast<unsigned char>(bmp.bytes[54]), 240) << "blue first";
    // Byte 56 is the red of the same pixel. It would be high if the channels were written in RGB
    // order.
    EXPECT_LT(static_cast<unsigned char>(bmp.bytes[56]), 16);
    // The first, middle and last columns are sampled, since an error in the stride shows up as a
    // sideways drift. Rows 2 and 37 keep clear of the 8 x 8 blocks around row 20, where
    // compression blurs the colour edge.
    for (int x : {0, 50, 100}) {
        EXPECT_TRUE(Near(bmp.At(x, 2), {255, 0, 0})) << "top, x " << x;
        EXPECT_TRUE(Near(bmp.At(x, 37), {0, 0, 255})) << "bottom, x " << x;
    }

    // The progress markers, in order.
    const std::string text = log.Text();
    std::size_t at = 0;
    for (int n = 1; n <= 16; ++n) {
        // Each search starts from the previous match, which enforces the order. The newline in the
        // pattern keeps step 1 from matching step 10.
        at = text.find("[ :) ] Q_VID.VID_ConvertJpg2Bmp: " + std::to_string(n) + "\n", at);
        ASSERT_NE(at, std::string::npos) << "step " << n << "\n" << text;
    }
}

TEST_F(Jpg2Bmp, SamplingWithoutATurboJpegNameConvertsWithZeroPadding) {
    // 4:1:0: luma 4 x 2 over each chroma sample. Left half green, right half magenta.
    const auto at = [](int x, int) {
        return x < 50 ? testsupport::JpegRgb{0, 200, 0} : testsupport::JpegRgb{200, 0, 200};
    };
    // The first triple holds the horizontal factors and the second the vertical ones, for luma and
    // then the two chroma channels. TurboJPEG has no subsampling constant for this layout, so
    // MakeJpeg could not produce it.
    WriteFile(game / "pics/odd.jpg", testsupport::MakeSampledJpeg(101, 16, {{4, 1, 1}, {2, 1, 1}}, at));
    ASSERT_EQ(VID_ConvertJpg2Bmp("odd", "odd_out"), 1) << log.Text();
    const BmpFile bmp = Bmp("odd_out");
    ASSERT_TRUE(bmp.Plausible());
    ASSERT_EQ(bmp.Width(), 101);
    // Columns 10 and 90 lie far from the colour change at x 50, which the coarse chroma smears.
    // The tolerance is wider than usual for the same reason.
    EXPECT_TRUE(Near(bmp.At(10, 8), {0, 200, 0}, 12));
    EXPECT_TRUE(Near(bmp.At(90, 8), {200, 0, 200}, 12));
    EXPECT_TRUE(PaddingIsZero(bmp));
}

TEST_F(Jpg2Bmp, APictureCutShortInItsScanConvertsWithAWarning) {
    // A busy pattern compresses badly, so the scan data far outweighs the headers and half of the
    // file ends inside the scan.
    const std::string whole = testsupport::MakeSampledJpeg(64, 64, testsupport::kSampling444, [](int x, int y) {
        return testsupport::JpegRgb{(x * 37 + y * 11) & 255, (x * y) & 255, ((x ^ y) * 5) & 255};
    });
    WriteFile(game / "pics/cut.jpg", whole.substr(0, whole.size() / 2));
    // A partly decoded picture still counts as a success and is written. Compare the header_only
    // case below, where no scan data at all is a failure.
    ASSERT_EQ(VID_ConvertJpg2Bmp("cut", "cut_out"), 1) << log.Text();
    EXPECT_TRUE(Bmp("cut_out").Plausible());
    EXPECT_NE(log.Text().find("[ WARNING :| ] Q_VID.VID_ConvertJpg2Bmp: jpg has been converted with a warning: "),
              std::string::npos)
        << log.Text();
}

TEST_F(Jpg2Bmp, AGreyPictureBecomesEqualChannels) {
    // The 64 columns give the greys 0, 4, 8 up to 252, so no value leaves the byte range.
    WriteFile(game / "pics/grey.jpg", MakeJpeg(64, 32, Kind::kGrey, [](int x, int) { return Rgb{x * 4, x * 4, x * 4}; }));
    ASSERT_EQ(VID_ConvertJpg2Bmp("grey", "grey_out"), 1) << log.Text();
    const BmpFile bmp = Bmp("grey_out");
    ASSERT_TRUE(bmp.Plausible());
    ASSERT_EQ(bmp.U16(28), 24);
    for (int y = 0; y < 32; y += 7)
        for (int x = 0; x < 64; ++x) {
            const BmpFile::Rgb c = bmp.At(x, y);
            // The channels must be exactly equal, not just near. Decoding a single grey channel to
            // BGR copies one value three times, so any difference would mean colour had crept in.
            ASSERT_TRUE(c.r == c.g && c.g == c.b) << x << "," << y;
        }
    // Column 2 was written as 2 * 4 = 8 and column 60 as 60 * 4 = 240. The margin of 6 is for
    // compression loss.
    EXPECT_NEAR(bmp.At(2, 10).r, 8, 6);
    EXPECT_NEAR(bmp.At(60, 10).r, 240, 6);
}

TEST_F(Jpg2Bmp, FailuresAnswerZeroWithTheirWordsAndLeaveNoFile) {
    std::string huge = MakeJpeg(16, 16, Kind::kColour, [](int, int) { return Rgb{9, 9, 9}; });
    // An absurd size in the frame header: 65280 x 65280 would need about 12 GB of rows.
    const std::size_t sof = huge.find("\xFF\xC0", 2);
    ASSERT_NE(sof, std::string::npos);
    // Five bytes past the marker, after a two-byte length and one byte of precision, come the
    // height and width, two bytes each with the high byte first. The explicit length 4 is needed
    // because the string contains zero bytes.
    huge.replace(sof + 5, 4, std::string("\xFF\x00\xFF\x00", 4));
    WriteFile(game / "pics/huge.jpg", huge);
    // Its headers are valid, so it gets past the header check and fails only in decoding, as
    // TurboJPEG does not convert CMYK pictures to RGB.
    WriteFile(game / "pics/cmyk.jpg", MakeJpeg(8, 8, Kind::kCmyk, [](int, int) { return Rgb{0, 128, 255}; }));
    WriteFile(game / "pics/not_jpeg.jpg", "this is no picture at all");
    // Every header of a large picture and none of its data.
    const std::string large =
        MakeJpeg(640, 400, Kind::kColour, [](int x, int y) { return Rgb{x & 255, y & 255, 90}; });
    WriteFile(game / "pics/header_only.jpg", large.substr(0, testsupport::FirstScanData(large)));

    // The cases fail at different stages: the lookup of the key, the JPEG header, the memory for
    // the rows and the decoding itself.
    const struct {
        const char* texture;
        const char* words;
    } cases[] = {
        {"nowhere", "texture desc was not found for \"nowhere\""},
        {"not_jpeg", "jpg parameters has not been readed"},
        {"huge", "memory for bmp has not been allocated"},
        {"cmyk", "jpg has not been converted to bmp"},
        {"header_only", "jpg has not been converted to bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texture);
        EXPECT_EQ(VID_ConvertJpg2Bmp(c.texture, "out"), 0);
        const std::string want = std::string("[ ERROR :( ] Q_VID.VID_ConvertJpg2Bmp: ") + c.words;
        EXPECT_NE(log.Text().find(want), std::string::npos) << log.Text();
        // A failure at any of these stages must leave no empty or half-written BMP behind.
        EXPECT_FALSE(testsupport::Exists(game / "user/out.bmp"));
    }
}

TEST_F(Jpg2Bmp, AMissingPictureAnswersZeroSilently) {
    EXPECT_EQ(VID_ConvertJpg2Bmp("missing", "out"), 0);
    // Not even a progress marker may appear. An absent picture is treated as an ordinary state and
    // not as an error, unlike a key missing from the table.
    EXPECT_EQ(ConversionLines(), 0u) << log.Text();
}

TEST_F(Jpg2Bmp, TheOutputNameMustBeAPlainFileName) {
    // The picture is a good one, so only the output name can be the reason for a refusal.
    WriteFile(game / "pics/wide.jpg", MakeJpeg(8, 8, Kind::kColour, [](int, int) { return Rgb{1, 2, 3}; }));
    // Both kinds of slash count as separators whatever the platform, and ".." and the empty name
    // are refused as well.
    for (const char* name : {"../escaped", "sub/out", "sub\\out", "..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VID_ConvertJpg2Bmp("wide", name), 0);
        EXPECT_NE(log.Text().find("Q_VID.VID_ConvertJpg2Bmp: \"" + std::string(name) + "\" is not a plain file name"),
                  std::string::npos);
    }
    // From the user folder, "../escaped" would have landed here, in the game folder.
    EXPECT_FALSE(testsupport::Exists(game / "escaped.bmp"));
    // One refusal for each of the five names. A single progress marker would raise the count, so
    // this shows that the name is checked before any other step.
    EXPECT_EQ(ConversionLines(), 5u) << "nothing past the name was tried";
}

TEST_F(Jpg2Bmp, AFolderThatCannotTakeTheFileIsReported) {
    WriteFile(game / "pics/wide.jpg", MakeJpeg(8, 8, Kind::kColour, [](int, int) { return Rgb{1, 2, 3}; }));
    // The picture is already written when the parameters are pointed at a user folder that no one
    // creates.
    UseFreshParams("no_such_folder");
    EXPECT_EQ(VID_ConvertJpg2Bmp("wide", "out"), 0);
    // The message quotes the path as the engine builds it, with a backslash between the folder and
    // the file name.
    EXPECT_NE(log.Text().find("[ ERROR :( ] Q_VID.VID_ConvertJpg2Bmp: bmp file \"" + game.path() +
                              "/no_such_folder\\out.bmp\" has not been created"),
              std::string::npos)
        << log.Text();
}

// Runs over the real game data without a fixture, so it makes its own user folder, log and working
// directory. Locals are destroyed in reverse order, so the working directory is restored first and
// the folder holding the log is removed last.
TEST(SampleWallpapers, EveryWallpaperOfTheDataSetConvertsUnderItsFileName) {
    testsupport::TempDir user;
    testsupport::LogCapture log{user / "test.log"};
    testsupport::ScopedCwd cwd{OLTRAVIA_GAME_DIR};
    MAIN_ResetParams();
    // The user folder is set after MAIN_ResetParams, which would otherwise put back the default.
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user.path().c_str());
    INI_Init();
    ASSERT_FALSE(INI_Failed()) << log.Text();
    char name[200];
    INI_GetStr(name, "gui_static_text", "DATA", "a21_wallpaper_name", 0, 0);
    ASSERT_FALSE(INI_Failed());
    // In release mode a snapshot is saved in the user folder under the application's name, so a
    // wallpaper of the same name would be overwritten by it.
    EXPECT_STRNE(name, "Oltravia") << "the release screenshot's file";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // All five pictures go to the same output name, each replacing the last, so the result has
        // to be checked inside the loop.
        ASSERT_EQ(VID_ConvertJpg2Bmp(("w_" + std::to_string(i)).c_str(), name), 1) << log.Text();
        const BmpFile bmp{ReadFile(user / (std::string(name) + ".bmp"))};
        ASSERT_TRUE(bmp.Plausible());
        EXPECT_EQ(bmp.Width(), 800);
        EXPECT_EQ(bmp.Height(), 600);
        int coloured = 0;
        // Every tenth pixel both ways gives 80 * 60 = 4800 samples. More than 1000 coloured ones
        // is over a fifth of them.
        for (int y = 0; y < 600; y += 10)
            for (int x = 0; x < 800; x += 10) {
                const BmpFile::Rgb c = bmp.At(x, y);
                coloured += c.r != c.g || c.g != c.b;
            }
        if (i == 4)
            EXPECT_EQ(coloured, 0) << "w_4 is the grey one";
        else
            EXPECT_GT(coloured, 1000);
    }
    INI_Close();
}

// A desktop that records every call and fails where it is told to.
class FakeDesktop : public os::DesktopSettings {
public:
    // The list belongs to the fixture and is only borrowed, so it must outlive this object.
    explicit FakeDesktop(std::vector<std::string>* calls) : calls_(calls) {}
    std::string fail_open;  // a key that will not open
    std::string fail_set;   // a value that will not be stored
    os::WallpaperApplied answer = os::WallpaperApplied::kApplied;

    bool OpenKey(const std::string& key) override {
        // The call is recorded before its result is decided, so attempts that fail show up in the
        // list as well.
        calls_->push_back("open " + key);
        return key != fail_open;
    }
    void CloseKey(const std::string& key) override { calls_->push_back("close " + key); }
    bool SetText(const std::string& key, const std::string& name, const std::string& value) override {
        calls_->push_back("set " + key + " " + name + "=" + value);
        // Only the value's name decides whether it fails, not the key it is stored under.
        return name != fail_set;
    }
    os::WallpaperApplied ApplyWallpaper(const std::string& picture) override {
        calls_->push_back("apply " + picture);
        return answer;
    }

private:
    std::vector<std::string>* calls_;
};

// The engine gets a FakeDesktop in place of the real one, and the tests compare the exact list of
// calls it received.
class Wallpaper : public testsupport::EngineFolderTest {
protected:
    std::vector<std::string> calls;
    // A borrowed pointer for changing the fake's answers in mid-test. It is valid only while
    // os::SetDesktop holds the object.
    FakeDesktop* desktop = nullptr;

    void SetUp() override {
        UseFreshParams("user");
        auto fake = std::make_unique<FakeDesktop>(&calls);
        // The pointer must be taken before the move, which leaves fake null.
        desktop = fake.get();
        os::SetDesktop(std::move(fake));
    }
    void TearDown() override {
        // The fake has to go before the fixture does, since it writes to the fixture's calls list.
        os::SetDesktop(nullptr);
        EngineFolderTest::TearDown();
    }
    std::string Picture(const std::string& name) const { return game.path() + "/user/" + name + ".bmp"; }
};

TEST_F(Wallpaper, TheStyleIsRecordedAsTheDesktopReadsItThenThePictureApplied) {
    const struct {
        int style;
        const char* tile;
        const char* wallpaper_style;
    } cases[] = {{0, "0", "2"}, {1, "0", "0"}, {2, "1", "0"}};  // stretched, centred, tiled
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        calls.clear();
        ASSERT_EQ(VID_SetWallpaper("paper", c.style), 1);
        // The outer key is opened first and closed last, and both are closed before the picture is
        // applied. Comparing whole lists also rules out extra calls.
        const std::vector<std::string> want = {
            "open Control Panel",
            "open Control Panel\\Desktop",
            std::string("set Control Panel\\Desktop TileWallpaper=") + c.tile,
            std::string("set Control Panel\\Desktop WallpaperStyle=") + c.wallpaper_style,
            "close Control Panel\\Desktop",
            "close Control Panel",
            "apply " + Picture("paper"),
        };
        EXPECT_EQ(calls, want);
    }
    const std::string text = log.Text();
    for (const char* n : {"1", "2", "3"})
        EXPECT_NE(text.find(std::string("[ :) ] Q_VID.VID_SetWallpaper: ") + n + "\n"), std::string::npos) << n;
}

// Only keys that did open are closed, in reverse order. The first failure ends the work: after
// TileWallpaper fails, WallpaperStyle is not tried, and in no case is the picture applied.
TEST_F(Wallpaper, AKeyOrValueThatFailsClosesWhatWasOpenAndAnswersZero) {
    const struct {
        const char* fail_open;
        const char* fail_set;
        const char* words;
        std::vector<std::string> calls;
    } cases[] = {
        {"Control Panel", "", "reg key \"Control Panel\" has not been opened", {"open Control Panel"}},
        {"Control Panel\\Desktop", "", "reg key \"Control Panel\\Desktop\" has not been opened",
         {"open Control Panel", "open Control Panel\\Desktop", "close Control Panel"}},
        {"", "TileWallpaper", "reg key \"Control Panel\\Desktop\\TileWallpaper\" has not been changed",
         {"open Control Panel", "open Control Panel\\Desktop", "set Control Panel\\Desktop TileWallpaper=0",
          "close Control Panel\\Desktop", "close Control Panel"}},
        {"", "WallpaperStyle", "reg key \"Control Panel\\Desktop\\WallpaperStyle\" has not been changed",
         {"open Control Panel", "open Control Panel\\Desktop", "set Control Panel\\Desktop TileWallpaper=0",
          "set Control Panel\\Desktop WallpaperStyle=2", "close Control Panel\\Desktop", "close Control Panel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        calls.clear();
        // Both fields are set in every round, so the failure chosen for one case does not linger
        // into the next.
        desktop->fail_open = c.fail_open;
        desktop->fail_set = c.fail_set;
        EXPECT_EQ(VID_SetWallpaper("paper", 0), 0);
        EXPECT_EQ(calls, c.calls);
        EXPECT_NE(log.Text().find(std::string("[ ERROR :( ] Q_VID.VID_SetWallpaper: ") + c.words), std::string::npos)
            << log.Text();
    }
}

TEST_F(Wallpaper, ADesktopWithoutASettingsToolIsLoggedAndTheCallAnswersZero) {
    // Unlike a failed key, this comes after both values have been stored, hence the wording
    // "stored but not shown".
    desktop->answer = os::WallpaperApplied::kNoDesktopTool;
    EXPECT_EQ(VID_SetWallpaper("paper", 1), 0);
    EXPECT_NE(log.Text().find("[ WARNING :| ] Q_VID.VID_SetWallpaper: no desktop settings tool was found, the "
                              "wallpaper \"" +
                              Picture("paper") + "\" is stored but not shown"),
              std::string::npos)
        << log.Text();
    // Progress marker 3 is logged all the same, although the call answers 0.
    EXPECT_NE(log.Text().find("Q_VID.VID_SetWallpaper: 3\n"), std::string::npos);
    desktop->answer = os::WallpaperApplied::kToolFailed;
    EXPECT_EQ(VID_SetWallpaper("paper", 1), 0) << "a desktop that refuses the picture";
}

TEST_F(Wallpaper, ANameThatIsNoPlainFileNameTouchesNothing) {
    EXPECT_EQ(VID_SetWallpaper("../../etc/paper", 0), 0);
    // The name is checked before the first key is opened, so a refused name leaves the user's
    // desktop settings as they were.
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(log.Text().find("Q_VID.VID_SetWallpaper: \"../../etc/paper\" is not a plain file name"),
              std::string::npos);
}

}  // namespace
