/*
 * Sets up the engine for a desktop run and then passes it events from outside. The constructor
 * must run before launch(), because it sets the asset and save folders, the command printer, the
 * clock and the seed that the game may use from its first call. In a headless run clock_ is set
 * and time moves only when runFrame() or advanceClock() pushes it; in a windowed run clock_ stays
 * null and those steps do nothing. The destructor takes down what still points at this object.
 */
#include "desktop/DesktopHost.h"

#include <filesystem>

#include "core/GameApplication.h"
#include "core/GameManager.h"
#include "engine/engine.h"
#include "engine/java_bridge.h"
#include "porting/Kivmanager.h"

#ifndef CANDYSHOP_ASSET_DIR
#error "the build passes the generated asset folder as CANDYSHOP_ASSET_DIR"
#endif

namespace {

constexpr const char* kHostClass = "morvo/zorbet/VeltaMainActivity";
constexpr const char* kCommandMethod = "KivCallJava";
constexpr const char* kCommandSignature = "(Ljava/lang/String;)V";
constexpr std::int64_t kMicrosPerSecond = 1000000;

// Tries each handled type in turn. Floats go through std::to_string, so 1.5 prints as 1.500000; a
// value of another type gives empty text.
std::string argumentText(const engine::JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* number = std::get_if<float>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return "";
}

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options, std::ostream& out) : out_(out) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (!std::filesystem::is_directory(CANDYSHOP_ASSET_DIR)) {
    engine::log("desktop: asset folder %s not found; the game runs without pictures or sounds",
                CANDYSHOP_ASSET_DIR);
  }
  files->setAssetRoot(CANDYSHOP_ASSET_DIR);
  if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);

  auto registry = std::make_unique<engine::JavaRegistry>();
  // The handler captures this and writes to out_, so it may be called only while the host lives. A
  // command with the text abc prints "host: KivCallJava abc".
  registry->registerStaticMethod(
      kHostClass, kCommandMethod, kCommandSignature,
      [this](const std::vector<engine::JavaValue>& args) -> engine::JavaValue {
        std::string line = std::string("host: ") + kCommandMethod;
        for (const engine::JavaValue& arg : args) line += " " + argumentText(arg);
        out_ << line << std::endl;  // flushed, so it interleaves with the log in order
        return {};
      });
  engine::java::setBackend(std::move(registry));

  if (options.headless) {
    // Without --clock the run starts at the engine's current time, which is read before the
    // virtual clock replaces the source.
    const std::int64_t start = options.clock ? *options.clock : engine::clock::nowSeconds();
    clock_ = std::make_shared<engine::VirtualClock>(start * kMicrosPerSecond);
    engine::clock::setSource(clock_);
    // Loads complete in request order at the next frame: a run replays exactly.
    engine::TextureCache::getInstance()->setManualAsync(true);
  }
  if (options.seed) GameManager::GetInstance()->GetRandomSource().Seed(*options.seed);
}

DesktopHost::~DesktopHost() {
  // The registered handler holds a pointer to this host, so it has to go before the host does.
  engine::java::setBackend(nullptr);
  engine::setLogSink(nullptr);
}

void DesktopHost::launch() {
  application_ = CreateGameApplication();
  application_->applicationDidFinishLaunching();
}

void DesktopHost::runFrame() {
  // The count is read again after each completion, so a load requested by a completion finishes
  // before this same frame too.
  engine::TextureCache* textures = engine::TextureCache::getInstance();
  while (textures->pendingAsyncCount() > 0) textures->completeAsync(0);
  engine::Director* director = engine::Director::getInstance();
  const double interval = director->getAnimationInterval();
  // The clock moves before the main loop, so the frame sees its own time. Adding 0.5 rounds to the
  // nearest microsecond: an interval of 1/60 s gives 16666.67, stored as 16667.
  if (clock_) clock_->advanceMicros(static_cast<std::int64_t>(interval * kMicrosPerSecond + 0.5));
  director->mainLoop(static_cast<float>(interval));
}

void DesktopHost::advanceClock(double seconds) {
  if (clock_) clock_->advanceSeconds(seconds);
}

bool DesktopHost::canAdvanceClock(double seconds) const {
  if (!clock_) return true;
  // Exact in double: the limit in microseconds is below 2^53.
  const double limit = static_cast<double>(kClockLimitSeconds * kMicrosPerSecond);
  // Landing exactly on the limit is still allowed.
  return static_cast<double>(clock_->nowMicros()) + seconds * kMicrosPerSecond <= limit;
}

void DesktopHost::deliverHostCode(int code) {
  // A Java VM would supply the first two arguments; here they are null and only the code carries
  // information.
  Java_morvo_zorbet_VeltaMainActivity_KivCallC(nullptr, nullptr, code);
}

void DesktopHost::dumpSettings() {
  for (const auto& [key, value] : engine::UserDefault::getInstance()->snapshot()) {
    out_ << key << '=' << value << '\n';
  }
  out_.flush();
}

bool DesktopHost::ended() const {
  return engine::Director::getInstance()->isEnded();
}
