// JPEG pictures held in memory, over TurboJPEG: a decoder that is set up,
// reads a picture's parameters, decodes the whole picture into rows of BGR
// the caller laid out, and is freed with its owner. libjpeg itself is asked
// how much picture data a file that TurboJPEG warns about really holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace jpeg {

// The picture's colour model as its channel count gives it.
enum class ColorModel { kGrey, kYCbCr, kOther };

struct Params {
    int width = 0;
    int height = 0;
    int channels = 0;  // 1 grey, 3 colour, 4 CMYK
};

// Where and how the decoded picture goes: 3 channels in the order B, G, R.
struct Request {
    std::uint8_t* pixels = nullptr;
    std::size_t size = 0;       // bytes at pixels
    int width = 0;              // must be the picture's own size
    int height = 0;
    int pad = 0;                // bytes after each row of width x 3
    bool bottom_up = true;      // the last row of the picture first
    ColorModel jpeg_color = ColorModel::kOther;  // kOther is refused
};

ColorModel ModelOfChannels(int channels);

class Decoder {
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool Init();
    bool ReadParams(const std::uint8_t* data, std::size_t size, Params* out);
    // Decodes the whole picture and zeroes the padding; false when it is
    // broken, holds no whole row of picture data, when the request does not
    // fit it, or when its colours cannot be given as BGR. A picture whose
    // data ends early after that still decodes, with a Warning().
    bool ReadImage(const std::uint8_t* data, std::size_t size, const Request& request);
    // Frees what Init took; a freed decoder reads nothing until Init again.
    void Free();
    // Why the last call failed.
    const std::string& Error() const { return error_; }
    // What was wrong with the last picture that still decoded; empty when nothing.
    const std::string& Warning() const { return warning_; }

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::string error_;
    std::string warning_;
};

}  // namespace jpeg
