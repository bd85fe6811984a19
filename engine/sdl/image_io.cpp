/*
 * Loads PNG and JPEG files into RGBA images and saves them, picking the loader by the file's first
 * bytes, not its name. Failures come back as a default Image or false. The PNG paths use libpng's
 * simplified API, which reports errors by return value. The JPEG paths share JpegErrors, which
 * turns libjpeg's fatal errors into a longjmp, and JpegRows, which holds their buffers.
 */
#include "engine/sdl/image_io.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <png.h>

namespace engine::sdl {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// base must stay the first member, because jpegFail() casts libjpeg's pointer to it back to the
// whole struct.
struct JpegErrors {
  jpeg_error_mgr base{};
  std::jmp_buf jump{};
};

// libjpeg does not expect error_exit to return, so control has to leave by a jump.
void jpegFail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}
void jpegQuiet(j_common_ptr) {}

// libjpeg's errors jump back to the caller's setjmp; its messages are dropped.
jpeg_error_mgr* quietJumpingErrors(JpegErrors& errors) {
  jpeg_error_mgr* manager = jpeg_std_error(&errors.base);
  manager->error_exit = jpegFail;
  manager->output_message = jpegQuiet;
  return manager;
}

Image loadPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Reading the header first supplies the width and height needed to allocate the image before any
  // pixels are decoded.
  if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    return {};
  }
  return image;
}

// Everything that lives across setjmp sits on the heap: libjpeg reports errors by longjmp.
struct JpegRows {
  Image image;
  std::vector<JSAMPLE> row;
};

Image loadJpeg(std::FILE* file) {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  // Set before the decompressor is created, since creation can itself report an error.
  info.err = quietJumpingErrors(errors);
  const auto work = std::make_unique<JpegRows>();
  // Gives 0 when first passed and 1 when jpegFail() jumps back. info was zeroed at its
  // declaration, so destroying it works even if creation failed.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  work->image = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  work->row.resize(static_cast<std::size_t>(info.output_width) * 3);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[] = {work->row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < work->image.width; ++x) {
      // Widens three bytes to four: pixel 2 is read from byte 6 of the row and written with full
      // alpha, as JPEG stores none.
      std::uint8_t* out = work->image.pixel(x, y);
      std::memcpy(out, &work->row[static_cast<std::size_t>(x) * 3], 3);
      out[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return std::move(work->image);
}

}  // namespace

Image loadImage(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return {};
  unsigned char head[8] = {};
  const std::size_t length = std::fread(head, 1, sizeof head, file.get());
  // loadJpeg() reads on from this same handle and needs the signature bytes again, while loadPng()
  // reopens the path.
  std::rewind(file.get());
  if (length == sizeof head && png_sig_cmp(head, 0, sizeof head) == 0) return loadPng(path);
  if (length >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) {
    return loadJpeg(file.get());
  }
  return {};
}

bool savePng(const std::string& path, const Image& image) {
  if (image.empty()) return false;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const bool ok =
      png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return ok;
}

bool saveJpeg(const std::string& path, const Image& image, int quality) {
  if (image.empty()) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  jpeg_compress_struct info{};
  JpegErrors errors;
  info.err = quietJumpingErrors(errors);
  const auto work = std::make_unique<JpegRows>();
  work->row.resize(static_cast<std::size_t>(image.width) * 3);
  // Write errors reported by libjpeg's stdio destination also land here.
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that must be set earlier, and they would overwrite a
  // quality chosen before them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < image.width; ++x) {
      // Copies only the colour bytes; alpha is dropped without blending.
      std::memcpy(&work->row[static_cast<std::size_t>(x) * 3], image.pixel(x, y), 3);
    }
    JSAMPROW rows[] = {work->row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace engine::sdl
