// Text from a script or the command line, made safe to echo in a one-line message.
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t kMaxQuotedBytes = 40;  // longer text is cut, with its length added

// The text in single quotes. Printable ASCII stays as it is; a backslash, a quote and every
// other byte become escapes (\\, \', \t, \n, \r, \xNN), so NUL bytes and terminal controls
// never reach the terminal. Text over kMaxQuotedBytes is cut: 'first bytes...' (N bytes).
std::string quoted(const std::string& text);
