// JPEG pictures held in memory, over TurboJPEG (see jpeg.h).
#include "platform/jpeg/jpeg.h"

#include <turbojpeg.h>

#include <climits>
#include <cstring>

#include "platform/jpeg/scan_probe.h"

namespace jpeg {

struct Decoder::Handle {
    tjhandle tj = nullptr;
    ~Handle() {
        if (tj) tjDestroy(tj);
    }
};

ColorModel ModelOfChannels(int channels) {
    if (channels == 1) return ColorModel::kGrey;
    if (channels == 3) return ColorModel::kYCbCr;
    return ColorModel::kOther;
}

Decoder::Decoder() = default;
Decoder::~Decoder() = default;

bool Decoder::Init() {
    auto h = std::make_unique<Handle>();
    h->tj = tjInitDecompress();
    if (!h->tj) {
        error_ = tjGetErrorStr2(nullptr);
        return false;
    }
    handle_ = std::move(h);
    return true;
}

void Decoder::Free() { handle_.reset(); }

bool Decoder::ReadParams(const std::uint8_t* data, std::size_t size, Params* out) {
    *out = Params();
    if (!handle_ || !data || size == 0) {
        error_ = "no decoder or no data";
        return false;
    }
    int w = 0, h = 0, subsamp = -1, colorspace = -1;
    if (tjDecompressHeader3(handle_->tj, data, static_cast<unsigned long>(size), &w, &h, &subsamp, &colorspace) != 0 &&
        (w < 1 || h < 1 || colorspace < 0)) {
        // TurboJPEG also fails a picture whose sampling it has no name for
        // (4:1:0, 3x1, ...), but only once the size and the colour space are
        // read; its decoder takes such a picture, so it is not refused here.
        error_ = tjGetErrorStr2(handle_->tj);
        return false;
    }
    out->width = w;
    out->height = h;
    switch (colorspace) {
        case TJCS_GRAY: out->channels = 1; break;
        case TJCS_CMYK:
        case TJCS_YCCK: out->channels = 4; break;
        default: out->channels = 3; break;
    }
    return true;
}

bool Decoder::ReadImage(const std::uint8_t* data, std::size_t size, const Request& r) {
    warning_.clear();
    Params p;
    if (!handle_) {
        error_ = "no decoder";
        return false;
    }
    if (!ReadParams(data, size, &p)) return false;
    if (r.jpeg_color == ColorModel::kOther || ModelOfChannels(p.channels) == ColorModel::kOther) {
        error_ = "the picture's colours cannot be given as BGR";
        return false;
    }
    if (r.width != p.width || r.height != p.height || r.width <= 0 || r.height <= 0 || r.pad < 0) {
        error_ = "the request does not fit the picture";
        return false;
    }
    // Row by row in size_t: the block must hold every padded row.
    const std::size_t stride = static_cast<std::size_t>(r.width) * 3 + static_cast<std::size_t>(r.pad);
    if (!r.pixels || stride > INT_MAX || r.size / stride < static_cast<std::size_t>(r.height)) {
        error_ = "the request does not fit the picture";
        return false;
    }
    const int flags = r.bottom_up ? TJFLAG_BOTTOMUP : 0;
    if (tjDecompress2(handle_->tj, data, static_cast<unsigned long>(size), r.pixels, r.width, static_cast<int>(stride),
                      r.height, TJPF_BGR, flags) != 0) {
        const std::string why = tjGetErrorStr2(handle_->tj);
        if (tjGetErrorCode(handle_->tj) != TJERR_WARNING) {
            error_ = why;
            return false;
        }
        // A warning may be stray bytes or a short last scan, which still
        // leave a picture, or a file with no picture data at all (or an
        // error after a warning): libjpeg tells which.
        switch (detail::ProbeScanData(data, size)) {
            case detail::ScanData::kWhole:
            case detail::ScanData::kShort: warning_ = why; break;
            case detail::ScanData::kNone: error_ = "the file holds no picture data: " + why; return false;
            case detail::ScanData::kBroken: error_ = "the file is broken: " + why; return false;
        }
    }
    // The decoder leaves the padding as it found it; the rows go to files.
    if (r.pad > 0)
        for (int y = 0; y < r.height; ++y)
            std::memset(r.pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(r.width) * 3, 0,
                        static_cast<std::size_t>(r.pad));
    return true;
}

}  // namespace jpeg
