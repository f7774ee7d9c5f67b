// For tests that need JPEG files TurboJPEG cannot write: any sampling
// factors per component, progressive files, and files cut short at a chosen
// point. Written with libjpeg itself.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace testsupport {

struct JpegRgb {
    int r, g, b;
};

// Horizontal and vertical sampling factors (1..4) of Y, Cb and Cr.
struct JpegSampling {
    int h[3];
    int v[3];
};

constexpr JpegSampling kSampling444 = {{1, 1, 1}, {1, 1, 1}};

// A colour JPEG of w x h at quality 95, coloured by at(x, y).
std::string MakeSampledJpeg(int w, int h, const JpegSampling& sampling, const std::function<JpegRgb(int, int)>& at,
                            bool progressive = false);

// Where the first scan's entropy-coded data begins: a file cut there holds
// every header and no picture data. npos when there is no scan.
std::size_t FirstScanData(const std::string& jpeg);

}  // namespace testsupport
