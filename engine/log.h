// printf-style log lines: stderr by default, a capture in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go; null restores stderr. A sink runs under the log lock and must not log.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

// Collects lines for a test's lifetime, then puts the previous sink back.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& text) const;  // any line containing text

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace engine
