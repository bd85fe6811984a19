// A fresh folder under the test temp dir, with a trailing '/'.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

inline std::string MakeTempDir(const char* prefix) {
  std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
  return std::string(mkdtemp(pattern.data())) + "/";
}
