// Pixel images in memory and their files: PNG and JPEG decoding to RGBA, PNG and
// JPEG writing. Used by the software renderer, the screenshots and the asset generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel, straight alpha

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// An empty image when the file is missing or not a readable PNG or JPEG (the caller logs).
Image loadImage(const std::string& path);
bool savePng(const std::string& path, const Image& image);                // false on failure
bool saveJpeg(const std::string& path, const Image& image, int quality);  // alpha dropped

}  // namespace engine::sdl
