// How much picture data a JPEG held in memory really has, read with libjpeg
// itself. TurboJPEG reports a file cut short after its headers with the same
// warning as one whose last scan is merely short, and a fatal error that
// follows a warning as a warning too; this tells them apart.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jpeg::detail {

enum class ScanData {
    kWhole,   // every scan complete (any warning was of another kind)
    kShort,   // the data ends early, after at least one whole row of blocks
    kNone,    // the data ends before the first row of blocks is complete
    kBroken,  // libjpeg stops with an error
};

ScanData ProbeScanData(const std::uint8_t* data, std::size_t size);

}  // namespace jpeg::detail
