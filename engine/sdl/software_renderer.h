// Draws the frame's DrawItem list into an RGBA canvas of the design size, one pixel a
// design unit, on the CPU: anchor, scale, rotation, skew, flip, opacity, colour and the
// blend func of each sprite, rotated and trimmed atlas frames too. Needs no window, so
// headless runs take screenshots with it; the window shows its canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render.h"
#include "engine/sdl/band_workers.h"
#include "engine/sdl/image_io.h"

namespace engine {
class Texture2D;
}

namespace engine::sdl {

class SoftwareRenderer final : public RenderBackend {
 public:
  // fast: the premultiplied blend a row span at a time, from frames copied out of their
  // atlases, unturned quads through one table of texel columns; the same pixels as
  // generalOnly, which draws every pixel through the blend factors (the benchmark's
  // baseline) and is what fast falls back on for the other blend funcs.
  enum class Paths { fast, generalOnly };
  // The canvas in design units. threads draw bands of rows side by side, the same pixels
  // with any count; 0 takes the cores there are, up to 4.
  SoftwareRenderer(int width, int height, Paths paths = Paths::fast, int threads = 0);
  void render(const std::vector<DrawItem>& items) override;

  const Image& canvas() const { return canvas_; }      // premultiplied, opaque
  bool saveScreenshot(const std::string& path) const;  // PNG; false (and one log line) on failure
  // The canvas as the view's frame shows it (Renderer's pixel source): device pixels, rows
  // bottom to top, RGBA; the letterbox bars and anything outside the frame read opaque black.
  void readFramePixels(int x, int y, int width, int height, std::uint8_t* out) const;

 private:
  const Image* pixelsOf(const Texture2D* texture);  // null when unreadable (logged once)
  // The frame's texels on their own, upright; the atlas itself when the frame is all of it
  // unturned, null when the frame leaves the atlas.
  const Image* frameCopy(const Image* atlas, const Rect& rect, bool rotated);

  Image canvas_;
  Paths paths_;
  int threads_;
  std::map<std::string, Image> textures_;  // premultiplied pixels by texture path
  std::set<std::string> unreadable_;
  // Frame copies by atlas, frame corner, size and turn.
  std::map<std::tuple<const Image*, int, int, int, int, bool>, Image> frames_;
  BandWorkers workers_;
};

}  // namespace engine::sdl
