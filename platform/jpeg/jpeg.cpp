// JPEG pictures held in memory, over TurboJPEG (see jpeg.h).
#include "platform/jpeg/jpeg.h"

#include <turbojpeg.h>

#include <climits>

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
    int w = 0, h = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(handle_->tj, data, static_cast<unsigned long>(size), &w, &h, &subsamp, &colorspace) != 0) {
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
                      r.height, TJPF_BGR, flags) != 0 &&
        tjGetErrorCode(handle_->tj) != TJERR_WARNING) {
        // A warning (stray bytes, a short last scan) still leaves a whole picture.
        error_ = tjGetErrorStr2(handle_->tj);
        return false;
    }
    return true;
}

}  // namespace jpeg
