// How much picture data a JPEG has, read with libjpeg (see scan_probe.h).
#include "platform/jpeg/scan_probe.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace jpeg::detail {

namespace {

// libjpeg hands the error manager back to the callbacks: it comes first,
// so the callbacks reach the rest. Plain data only, since an error leaves
// by longjmp.
struct Probe {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool ran_out;           // the data ended (or broke off) inside a scan
    int scan;               // the scan it happened in, from 1
    JDIMENSION rows_done;   // whole rows of blocks of that scan read before
};

[[noreturn]] void OnError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<Probe*>(cinfo->err)->jump, 1); }

void OnMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;  // trace messages
    auto* probe = reinterpret_cast<Probe*>(cinfo->err);
    const int code = cinfo->err->msg_code;
    if (probe->ran_out || (code != JWRN_JPEG_EOF && code != JWRN_HIT_MARKER)) return;
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    probe->ran_out = true;
    probe->scan = d->input_scan_number;
    probe->rows_done = d->input_iMCU_row;
}

void Quiet(j_common_ptr) {}  // libjpeg would print to stderr

}  // namespace

ScanData ProbeScanData(const std::uint8_t* data, std::size_t size) {
    if (!data || size == 0) return ScanData::kBroken;
    // Zeroed, so a failure inside jpeg_create_decompress leaves nothing for
    // jpeg_destroy_decompress to free.
    jpeg_decompress_struct d{};
    Probe probe{};
    d.err = jpeg_std_error(&probe.mgr);
    probe.mgr.error_exit = OnError;
    probe.mgr.emit_message = OnMessage;
    probe.mgr.output_message = Quiet;
    if (setjmp(probe.jump)) {
        jpeg_destroy_decompress(&d);
        return ScanData::kBroken;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d, TRUE);
    // The coefficients of every scan, without turning them into pixels.
    jpeg_read_coefficients(&d);
    jpeg_destroy_decompress(&d);
    if (!probe.ran_out) return ScanData::kWhole;
    return probe.scan <= 1 && probe.rows_done == 0 ? ScanData::kNone : ScanData::kShort;
}

}  // namespace jpeg::detail
