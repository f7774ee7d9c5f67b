// Texts in the player's save files: written as Lua string literals that read
// back byte for byte, and copied into the fixed text fields when read.
#pragma once

#include <cstddef>
#include <string>

// The text between double quotes, with quotes, backslashes, line breaks and
// other control bytes escaped; bytes from 128 up (UTF-8) stay as they are.
std::string a0_lua_string(const std::string& text);

// Copies a text into a field of `size` bytes; a text too long is cut before
// the character that does not fit whole.
void a0_copy_text(char* field, std::size_t size, const std::string& text);
template <std::size_t N>
void a0_copy_text(char (&field)[N], const std::string& text) {
    a0_copy_text(field, N, text);
}
