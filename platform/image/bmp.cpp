// 24-bit BMP files (see bmp.h).
#include "platform/image/bmp.h"

#include "platform/os/os.h"

namespace bmp {

namespace {

// Low byte first on any host, so 0x1234 is stored as 34 12. Higher bits are cut off, which Put32
// relies on for its lower half.
void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

}  // namespace

// Adding 3 and clearing the two low bits rounds up: w = 5 gives 15, then 18, then 16, while w = 4
// stays at 12.
std::size_t Stride(int w) { return w <= 0 ? 0 : (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3}; }

bool PixelBytes(int w, int h, std::size_t* bytes) {
    *bytes = 0;
    if (w <= 0 || h <= 0) return false;
    // The limit is tested by division: a stride of 3000 allows 268435456 / 3000 = 89478 rows.
    const std::size_t stride = Stride(w);
    // Both factors are below 2^33, so the test is made before anything can wrap.
    if (stride > kMaxPixelBytes || static_cast<std::size_t>(h) > kMaxPixelBytes / stride) return false;
    *bytes = stride * static_cast<std::size_t>(h);
    return true;
}

std::vector<std::uint8_t> BgrRowsFromRgba(const std::uint8_t* rgba, int w, int h) {
    std::size_t bytes = 0;
    if (!PixelBytes(w, h, &bytes)) return {};
    const std::size_t stride = Stride(w);
    // The zero fill supplies the row padding, as the loop writes only the w * 3 colour bytes.
    std::vector<std::uint8_t> out(bytes, 0);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = rgba + static_cast<std::size_t>(y) * w * 4;
        // Flips the rows: with h = 3, source rows 0, 1, 2 land in rows 2, 1, 0. Alpha is dropped.
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x, src += 4, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return out;
}

Writer::Writer(int w, int h) {
    size_ok_ = PixelBytes(w, h, &pixel_bytes_);
    std::uint8_t* f = file_header_;
    f[0] = 'B';
    f[1] = 'M';
    // A 2 x 2 picture has a stride of 8 and 16 pixel bytes, so the file size is 54 + 16 = 70.
    Put32(f + 2, static_cast<std::uint32_t>(kPixelOffset + pixel_bytes_));
    Put32(f + 10, static_cast<std::uint32_t>(kPixelOffset));
    std::uint8_t* i = info_header_;
    Put32(i, static_cast<std::uint32_t>(kInfoHeaderSize));
    Put32(i + 4, static_cast<std::uint32_t>(size_ok_ ? w : 0));
    Put32(i + 8, static_cast<std::uint32_t>(size_ok_ ? h : 0));  // positive: the rows run bottom-up
    Put16(i + 12, 1);
    Put16(i + 14, 24);
    // Compression, image size, both resolutions and both colour counts stay 0.
}

Writer::~Writer() { Discard(); }

bool Writer::Create(const std::string& path) {
    // An unfinished earlier file is removed first, even if this call then fails.
    Discard();
    if (!size_ok_) return false;
    file_.reset(os::FileOpen(path, "wb"));
    if (!file_) return false;
    path_ = path;
    return true;
}

bool Writer::WriteFileHeader() {
    return file_ && std::fwrite(file_header_, 1, kFileHeaderSize, file_.get()) == kFileHeaderSize;
}

bool Writer::WriteInfoHeader() {
    return file_ && std::fwrite(info_header_, 1, kInfoHeaderSize, file_.get()) == kInfoHeaderSize;
}

bool Writer::WritePixels(const std::uint8_t* pixels, std::size_t bytes) {
    // The count must match the size given to the constructor, or the file would disagree with its
    // header.
    return file_ && pixels && bytes == pixel_bytes_ && std::fwrite(pixels, 1, bytes, file_.get()) == bytes;
}

bool Writer::Close() {
    if (!file_) return false;
    const bool ok = std::fflush(file_.get()) == 0 && !std::ferror(file_.get());
    // release() gives up ownership, so the deleter cannot close the file a second time. The close
    // runs even after a failed flush.
    const bool closed = std::fclose(file_.release()) == 0;
    if (ok && closed) {
        path_.clear();
        return true;
    }
    os::RemoveFile(path_);  // a short file is no picture
    path_.clear();
    return false;
}

void Writer::Discard() {
    if (!file_) return;
    // Closed before removal, since some systems refuse to delete an open file.
    file_.reset();
    os::RemoveFile(path_);
    path_.clear();
}

bool Write(const std::string& path, int w, int h, const std::uint8_t* pixels, std::size_t bytes) {
    Writer out(w, h);
    // The chain stops at the first failed step, and the writer's destructor then removes what was
    // begun.
    return out.Create(path) && out.WriteFileHeader() && out.WriteInfoHeader() && out.WritePixels(pixels, bytes) &&
           out.Close();
}

}  // namespace bmp
