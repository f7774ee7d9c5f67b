// 24-bit BMP files: the header layout, rows of BGR bottom-up padded to four
// bytes, and a writer that goes step by step, so a caller can report each
// step. Screenshots and converted pictures are written by the same writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace bmp {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

// The largest pixel block written or decoded for one picture. The file size
// field is 32 bits; well below that, this keeps an absurd picture from
// asking for gigabytes.
constexpr std::size_t kMaxPixelBytes = std::size_t{256} << 20;

// Bytes of one row of w pixels: w x 3 rounded up to a multiple of 4.
std::size_t Stride(int w);
// h x Stride(w) in `bytes`; false for a size of 0 or below, or beyond kMaxPixelBytes.
bool PixelBytes(int w, int h, std::size_t* bytes);

// RGBA rows, top row first, as BGR rows bottom-up with the BMP's padding.
std::vector<std::uint8_t> BgrRowsFromRgba(const std::uint8_t* rgba, int w, int h);

// One file of a picture of w x h, written in order: Create, WriteFileHeader,
// WriteInfoHeader, WritePixels, Close. A writer dropped before Close removes
// its unfinished file.
class Writer {
public:
    Writer(int w, int h);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The header fields: "BM", file size, pixel offset; size 40, width, height
    // as +h (bottom-up rows), 1 plane, 24 bits, no compression, the rest 0.
    const std::uint8_t* file_header() const { return file_header_; }
    const std::uint8_t* info_header() const { return info_header_; }
    std::size_t pixel_bytes() const { return pixel_bytes_; }

    // Creates the file, replacing any there (the path helper's separators).
    // False also when the size is not one PixelBytes accepts.
    bool Create(const std::string& path);
    bool WriteFileHeader();
    bool WriteInfoHeader();
    // Exactly pixel_bytes() bytes of bottom-up BGR rows.
    bool WritePixels(const std::uint8_t* pixels, std::size_t bytes);
    // True when everything reached the file.
    bool Close();
    // Closes and removes an unfinished file.
    void Discard();

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::uint8_t file_header_[kFileHeaderSize] = {};
    std::uint8_t info_header_[kInfoHeaderSize] = {};
    std::size_t pixel_bytes_ = 0;
    bool size_ok_ = false;
    std::string path_;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

// All the steps at once; false (and no file left) on any failure.
bool Write(const std::string& path, int w, int h, const std::uint8_t* pixels, std::size_t bytes);

}  // namespace bmp
