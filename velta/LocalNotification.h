// Local notifications posted and cancelled by the host; the numbers are the host's.
#pragma once

#include <string>

class LocalNotification final {
 public:
  LocalNotification() = delete;
  static void show(const std::string& text, int a, int b);
  static void cancel(int a);
};
