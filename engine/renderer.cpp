/*
 * A renderer created on first use collects borrowed command pointers until render() sorts and runs
 * them, and reads pixels from an installed source or fills in a constant colour. A queued command
 * must stay alive until render() has run it.
 */
#include "engine/renderer.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
Renderer* gRenderer = nullptr;
constexpr std::uint8_t kClearPixel[4] = {0, 0, 0, 255};  // the frame's clear colour, RGBA
}  // namespace

Renderer* Renderer::getInstance() {
  if (!gRenderer) gRenderer = new Renderer();
  return gRenderer;
}

void Renderer::reset() {
  delete gRenderer;
  gRenderer = nullptr;
}

void Renderer::addCommand(CustomCommand* command) {
  if (!command || std::find(queue_.begin(), queue_.end(), command) != queue_.end()) return;
  queue_.push_back(command);
}

void Renderer::render() {
  // Emptying the queue first lets a func queue more commands, its own included, without disturbing
  // this loop.
  std::vector<CustomCommand*> commands;
  commands.swap(queue_);
  std::stable_sort(commands.begin(), commands.end(),
                   [](const CustomCommand* a, const CustomCommand* b) {
                     return a->getGlobalZOrder() < b->getGlobalZOrder();
                   });
  for (CustomCommand* command : commands)
    if (command->func) command->func();
}

void Renderer::readPixels(int x, int y, int width, int height, std::uint8_t* out) const {
  if (!out || width <= 0 || height <= 0) return;
  if (pixelSource_) {
    pixelSource_(x, y, width, height, out);
    return;
  }
  // The caller's buffer must hold four bytes per pixel: a 2 by 3 read writes 24.
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  for (std::size_t i = 0; i < pixels; ++i) std::memcpy(out + i * 4, kClearPixel, 4);
}

}  // namespace engine
