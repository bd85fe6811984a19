// A table case's name for test listings, made from the words that describe it.
#pragma once

#include <cctype>
#include <string>

// "left 600 s ago" -> "Left600SAgo", "siireCount -5" -> "SiireCountMinus5": every run of
// letters and digits starts with a capital, a minus before a digit becomes "Minus", and
// everything else is dropped, so the name is one a parameterised test accepts.
inline std::string CaseName(const std::string& words) {
  std::string name;
  bool wordStart = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(words[i]);
    if (std::isalnum(c)) {
      name += static_cast<char>(wordStart ? std::toupper(c) : c);
      wordStart = false;
      continue;
    }
    if (c == '-' && i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1])))
      name += "Minus";
    wordStart = true;
  }
  return name;
}
