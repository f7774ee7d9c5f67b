// For tests that read the BMP files the program writes: the header fields
// and the pixels, rows counted from the top of the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

struct BmpFile {
    std::string bytes;

    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    }
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                          (static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    std::int32_t Width() const { return static_cast<std::int32_t>(U32(18)); }
    std::int32_t Height() const { return static_cast<std::int32_t>(U32(22)); }  // positive: rows bottom-up
    std::size_t Stride() const { return (static_cast<std::size_t>(Width()) * 3 + 3) & ~std::size_t{3}; }
    bool Plausible() const {
        return bytes.size() >= 54 && bytes[0] == 'B' && bytes[1] == 'M' && Width() > 0 && Height() > 0 &&
               bytes.size() >= 54 + Stride() * static_cast<std::size_t>(Height());
    }

    struct Rgb {
        int r, g, b;
    };
    // Pixel (x, y) with y from the top, as the picture is seen.
    Rgb At(int x, int y) const {
        const std::size_t row = static_cast<std::size_t>(Height() - 1 - y);
        const std::size_t at = 54 + row * Stride() + static_cast<std::size_t>(x) * 3;
        const auto c = [&](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(bytes[at + i])); };
        return {c(2), c(1), c(0)};  // stored B, G, R
    }
};

}  // namespace testsupport
