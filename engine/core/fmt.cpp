// The checked formatter (see fmt.h).
#include "engine/core/fmt.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace {

// One conversion as written: "%[flags][width][.precision]type".
struct Spec {
    std::string flags;
    // -1 means not written, which differs from 0: "%.0f" drops the decimals while "%f" prints six.
    int width = -1;
    int precision = -1;
    char type = 0;
    std::size_t length = 0;  // characters of the format it took
};

// p points at the percent sign. The result is false for anything not supported, but length is
// still set once the type character is reached, so the caller can copy the whole conversion as
// written.
bool ReadSpec(const char* p, Spec* spec) {
    const char* q = p + 1;
    while (*q && std::strchr("-0 +", *q)) spec->flags += *q++;
    if (std::isdigit(static_cast<unsigned char>(*q))) {
        spec->width = 0;
        while (std::isdigit(static_cast<unsigned char>(*q)) && spec->width < 1000) spec->width = spec->width * 10 + (*q++ - '0');
        if (std::isdigit(static_cast<unsigned char>(*q))) return false;  // no widths past 999
    }
    if (*q == '.') {
        ++q;
        spec->precision = 0;
        while (std::isdigit(static_cast<unsigned char>(*q)) && spec->precision < 100)
            spec->precision = spec->precision * 10 + (*q++ - '0');
        if (std::isdigit(static_cast<unsigned char>(*q))) return false;
    }
    spec->type = *q;
    // The terminator is not counted: a format ending in "%5" gives length 2, and the caller stops
    // at the end of the string.
    spec->length = static_cast<std::size_t>(q - p) + (*q ? 1 : 0);
    // Must come before the strchr below, which would also find the terminating zero and accept it
    // as a type.
    if (!*q) return false;
    // A precision goes with %f only; the other types print exactly as given.
    if (spec->precision >= 0 && spec->type != 'f') return false;
    return std::strchr("diuxsf", spec->type) != nullptr;
}

// An integer also fits %f and is converted in Append; a double does not fit the integer types.
bool Matches(const Spec& s, const FMT_Arg& a) {
    switch (s.type) {
        case 'd': case 'i': case 'u': case 'x': return a.kind == FMT_INT;
        case 's': return a.kind == FMT_TEXT;
        case 'f': return a.kind == FMT_DOUBLE || a.kind == FMT_INT;
        default: return false;
    }
}

// Rebuilds the conversion for snprintf with the length modifier that matches the stored argument:
// "%05d" becomes "%05lld".
void Append(std::string* out, const Spec& s, const FMT_Arg& a) {
    std::string f = "%" + s.flags;
    if (s.width >= 0) f += std::to_string(s.width);
    if (s.precision >= 0) f += "." + std::to_string(s.precision);
    char buf[1200];
    switch (s.type) {
        case 'd': case 'i':
            std::snprintf(buf, sizeof buf, (f + "lld").c_str(), a.i);
            break;
        case 'u': case 'x':
            // Keeps the low 32 bits, so -1 prints as 4294967295 with %u and as ffffffff with %x,
            // not as a 64-bit value.
            std::snprintf(buf, sizeof buf, (f + (s.type == 'u' ? "llu" : "llx")).c_str(),
                          static_cast<unsigned long long>(a.i) & 0xFFFFFFFFull);
            break;
        case 'f':
            std::snprintf(buf, sizeof buf, (f + "f").c_str(), a.kind == FMT_INT ? static_cast<double>(a.i) : a.d);
            break;
        case 's': {
            // A text may be longer than any buffer: pad by hand.
            std::string text = a.s;
            // Only the minus flag matters for text. The width is a minimum counted in bytes;
            // longer text is never cut.
            const bool left = s.flags.find('-') != std::string::npos;
            if (s.width > static_cast<int>(text.size())) {
                const std::string pad(static_cast<std::size_t>(s.width) - text.size(), ' ');
                text = left ? text + pad : pad + text;
            }
            *out += text;
            return;
        }
    }
    *out += buf;
}

}  // namespace

// Copies plain text through and hands out the arguments in order, one per supported conversion. A
// null format gives an empty string, and arguments left over at the end are ignored.
std::string FMT_Format(const char* format, const FMT_Arg* args, int count, const char* who) {
    std::string out;
    if (!format) return out;
    int next = 0;
    // One log entry per call, however many conversions fail.
    bool complained = false;
    for (const char* p = format; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // Handled before ReadSpec, since a doubled percent sign takes no argument.
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        Spec spec;
        const bool known = ReadSpec(p, &spec);
        // ReadSpec leaves length at 0 when it gives up on an oversized number. Taking one
        // character then keeps the loop moving: "%10000d" prints its percent sign here and the
        // rest as plain text.
        const std::size_t length = spec.length ? spec.length : 1;
        if (known && next < count && Matches(spec, args[next])) {
            Append(&out, spec, args[next++]);
        } else {
            const std::string as_written(p, length);
            if (!complained) {
                complained = true;
                LOG_Message(LOG_ERROR, "Q_FNT", who ? who : "FMT_Format",
                            "format \"%s\": \"%s\" does not fit its argument, printed as it stands", format,
                            as_written.c_str());
            }
            out += as_written;
            // Keeps later conversions in step: "%d %s" given the texts a and b prints "%d b". An
            // unsupported conversion uses up no argument.
            if (known && next < count) ++next;  // a wrong argument is used up all the same
        }
        p += length;
    }
    return out;
}
