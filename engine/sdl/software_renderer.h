// Draws the frame's DrawItem list into an RGBA canvas of the design size, one pixel a
// design unit, on the CPU: anchor, scale, rotation, skew, flip, opacity, colour and the
// blend func of each sprite, rotated and trimmed atlas frames too. Needs no window, so
// headless runs take screenshots with it; the window shows its canvas.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/sdl/image_io.h"

namespace engine {
class Texture2D;
}

namespace engine::sdl {

class SoftwareRenderer final : public RenderBackend {
 public:
  SoftwareRenderer(int width, int height);  // the canvas, in design units
  void render(const std::vector<DrawItem>& items) override;

  const Image& canvas() const { return canvas_; }      // premultiplied, opaque
  bool saveScreenshot(const std::string& path) const;  // PNG; false (and one log line) on failure
  // The canvas as the view's frame shows it (Renderer's pixel source): device pixels, rows
  // bottom to top, RGBA; the letterbox bars and anything outside the frame read opaque black.
  void readFramePixels(int x, int y, int width, int height, std::uint8_t* out) const;

 private:
  struct Quad;
  const Image* pixelsOf(const Texture2D* texture);  // null when unreadable (logged once)
  void drawQuad(const Quad& quad);

  Image canvas_;
  std::map<std::string, Image> textures_;  // premultiplied pixels by texture path
  std::set<std::string> unreadable_;
};

}  // namespace engine::sdl
