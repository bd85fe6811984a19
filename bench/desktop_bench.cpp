// The desktop host's frame costs on the game scene with 50 children: the game's own update
// without drawing; the software renderer at 640 x 1136, its fast paths on one thread and as
// the host runs them, after the general per-pixel path as the baseline, with the ratio to
// it; and the whole windowed frame (update, draw and present) on SDL's dummy video driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Common.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/software_renderer.h"
#include "support/fifty_kids_scene.h"

namespace {

using engine::sdl::SoftwareRenderer;

constexpr int kCanvasWidth = static_cast<int>(designWidth);
constexpr int kCanvasHeight = static_cast<int>(designHeight);
constexpr int kIdleWaitMs = 100;  // what the host waits for an event while minimised

double millisecondsToRender(SoftwareRenderer& renderer,
                            const std::vector<engine::DrawItem>& items) {
  const auto start = std::chrono::steady_clock::now();
  renderer.render(items);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_GameSceneFrameWithoutDrawing(benchmark::State& state) {
  FiftyKidsScene scene(CANDYSHOP_ASSET_DIR);
  for (auto _ : state) scene.frame();
  state.counters["kids"] = scene.kids();
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameSceneFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

// The general path's median frame, for the fast paths' ratio: its benchmark runs first.
double gBaselineMedianMs = 0;

double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The scene as it stands drawn again and again, each renderer on its own so its textures
// and canvas stay as warm as in the host. The ratio is of medians: a frame that lost its
// core to another process on this shared machine does not move it.
void BM_SoftwareRendererFrame640x1136(benchmark::State& state, SoftwareRenderer::Paths paths,
                                      int threads) {
  FiftyKidsScene scene(CANDYSHOP_ASSET_DIR);
  SoftwareRenderer renderer(kCanvasWidth, kCanvasHeight, paths, threads);
  const std::vector<engine::DrawItem> items = engine::buildDrawList(scene.scene());
  renderer.render(items);  // decodes the atlases once
  std::vector<double> frameMs;
  for (auto _ : state) {
    frameMs.push_back(millisecondsToRender(renderer, items));
    state.SetIterationTime(frameMs.back() / 1000);
  }
  const double medianMs = median(frameMs);
  state.counters["median_ms"] = medianMs;
  if (paths == SoftwareRenderer::Paths::generalOnly) {
    gBaselineMedianMs = medianMs;
  } else if (gBaselineMedianMs > 0) {
    state.counters["ratio"] = gBaselineMedianMs / medianMs;  // times faster than the baseline
  }
  state.counters["kids"] = scene.kids();
}
BENCHMARK_CAPTURE(BM_SoftwareRendererFrame640x1136, baseline_general_path_1_thread,
                  SoftwareRenderer::Paths::generalOnly, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareRendererFrame640x1136, fast_1_thread, SoftwareRenderer::Paths::fast, 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SoftwareRendererFrame640x1136, fast_as_the_host, SoftwareRenderer::Paths::fast,
                  0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The windowed host's frame as SdlWindow::runFrame makes it: events, the game's update,
// the draw and the present. SDL_VIDEODRIVER may name another driver, offscreen say.
void BM_WindowedFrame640x1136(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  FiftyKidsScene scene(CANDYSHOP_ASSET_DIR);
  std::string error;
  auto window = engine::sdl::SdlWindow::open("desktop_bench", kCanvasWidth, kCanvasHeight, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  SoftwareRenderer renderer(kCanvasWidth, kCanvasHeight);
  window->runFrame(renderer, kIdleWaitMs);  // decodes the atlases once
  int shown = 0;
  for (auto _ : state) {
    scene.advanceClock();
    window->pollEvents();
    shown += window->runFrame(renderer, kIdleWaitMs) ? 1 : 0;
  }
  engine::Director::getInstance()->setRenderBackend(nullptr);
  state.counters["shown"] = shown;
  state.counters["kids"] = scene.kids();
}
BENCHMARK(BM_WindowedFrame640x1136)->Unit(benchmark::kMillisecond);

}  // namespace
