// Save-file texts (see a0_save_text.h).
#include "game/shell/a0_save_text.h"

#include <cstdio>
#include <cstring>

std::string a0_lua_string(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (b < 32 || b == 127) {
            // Always three digits, so a digit after it cannot join the escape.
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03u", static_cast<unsigned>(b));
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

void a0_copy_text(char* field, std::size_t size, const std::string& text) {
    if (!field || size == 0) return;
    std::size_t n = std::strlen(text.c_str());  // a text ends at its first zero byte, as in the field
    if (n > size - 1) {
        n = size - 1;
        // Back to the first byte of the character that was cut.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}
