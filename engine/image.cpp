/*
 * Copies checked raw RGBA pixels into the image and writes them out as an 8-bit PNG, one row at a
 * time through libpng. After a successful init the buffer holds exactly width x height x 4 bytes,
 * and the writer indexes it on that basis without further checks. A refused init leaves earlier
 * pixels and sizes as they were.
 */
#include "engine/image.h"

#include <cstdio>
#include <memory>

#include <png.h>

#include "engine/log.h"

namespace engine {

namespace {

constexpr int kChannelsRGBA = 4;

// Only text is lowered, and only its ASCII letters, so tail must be given in lower case:
// "SHOT.PNG" matches ".png".
bool endsWith(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    const char c = text[text.size() - tail.size() + i];
    if (static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != tail[i]) return false;
  }
  return true;
}

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              bool toRGB) {
  // Closes the file on every return, including the one reached through longjmp.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  const int channels = toRGB ? 3 : kChannelsRGBA;
  // Made before setjmp: a longjmp past an object created after it would skip the destructor, which
  // is undefined behaviour in C++.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * channels);
  // libpng reports errors by jumping back here with a nonzero value, which is why the png calls
  // below have no checks of their own.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, toRGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // The cast comes first so that the product is computed in size_t; row 10000 of a 60000 pixel
    // wide image starts at byte 2400000000, beyond a 32-bit int.
    const std::uint8_t* source = &rgba[static_cast<std::size_t>(y) * width * kChannelsRGBA];
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) row[x * channels + c] = source[x * kChannelsRGBA + c];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Forces buffered bytes out so that a full disk is reported; the result of the later fclose is
  // discarded.
  return std::fflush(file.get()) == 0;
}

}  // namespace

bool Image::initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height,
                            int bitsPerComponent, bool preMultiplied) {
  (void)preMultiplied;  // the pixels are kept as given
  // Sizes are tested before the cast, as a negative one would turn into a huge unsigned number. A
  // 2x3 image needs 24 bytes; longer data is accepted and the excess ignored.
  const std::size_t needed =
      width > 0 && height > 0 ? static_cast<std::size_t>(width) * height * kChannelsRGBA : 0;
  if (!data || needed == 0 || length < needed || bitsPerComponent != 8) {
    log("image: raw data refused (%dx%d, %zu bytes, %d bits)", width, height, length,
        bitsPerComponent);
    return false;
  }
  rgba_.assign(data, data + needed);
  width_ = width;
  height_ = height;
  return true;
}

bool Image::saveToFile(const std::string& path, bool toRGB) const {
  if (rgba_.empty()) {
    log("image: nothing to save to %s", path.c_str());
    return false;
  }
  if (!endsWith(path, ".png")) {
    log("image: %s: only PNG files are written", path.c_str());
    return false;
  }
  if (!writePng(path, rgba_, width_, height_, toRGB)) {
    log("image: cannot write %s", path.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
