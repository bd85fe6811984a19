/*
 * Builds the quoted text one byte at a time, so a multi-byte character comes out as several
 * escapes. The length limit counts input bytes, not the longer escaped output.
 */
#include "desktop/Quoted.h"

#include <cstdio>

std::string quoted(const std::string& text) {
  const bool cut = text.size() > kMaxQuotedBytes;
  const std::size_t shown = cut ? kMaxQuotedBytes : text.size();
  std::string out = "'";
  for (std::size_t i = 0; i < shown; ++i) {
    // Where char is signed, byte 0xe9 would be negative and print as ffffffe9.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\'':
        out += "\\'";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c >= 0x20 && c < 0x7f) {
          out += static_cast<char>(c);
        } else {
          // Backslash, x, two digits and the closing NUL.
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", c);
          out += escape;
        }
    }
  }
  out += cut ? "...'" : "'";
  if (cut) out += " (" + std::to_string(text.size()) + " bytes)";
  return out;
}
