/*
 * Formats a line, strips its trailing newlines and passes it to the current sink, or to stderr
 * when none is set. One mutex guards both the sink and its use, so lines from several threads
 * don't mix.
 */
#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

std::mutex& sinkMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

LogSink exchangeSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  return std::exchange(currentSink(), std::move(sink));
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up its argument list, so the writing pass needs one of its own.
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
  va_end(args);
  while (!line.empty() && line.back() == '\n') line.pop_back();

  std::lock_guard<std::mutex> lock(sinkMutex());
  if (currentSink()) {
    currentSink()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

void setLogSink(LogSink sink) {
  exchangeSink(std::move(sink));
}

// lines_ is declared before previous_ and so already exists when the sink that fills it is
// installed.
LogCapture::LogCapture()
    : previous_(exchangeSink([this](const std::string& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() {
  exchangeSink(std::move(previous_));
}

bool LogCapture::contains(const std::string& text) const {
  for (const std::string& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
