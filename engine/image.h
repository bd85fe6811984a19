// Pixel images made from raw RGBA data and saved to a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Image : public Ref {
 public:
  Image() = default;
  // data: width x height pixels of 4 bytes, rows top to bottom; 8 bits per component only.
  bool initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height,
                       int bitsPerComponent, bool preMultiplied);
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  const std::vector<std::uint8_t>& getData() const { return rgba_; }

  // The format follows the extension; PNG only. toRGB drops the alpha channel.
  // false (one log line) for another extension, an empty image or a write failure.
  bool saveToFile(const std::string& path, bool toRGB) const;

 private:
  std::vector<std::uint8_t> rgba_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
