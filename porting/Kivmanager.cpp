/*
 * Connects the game with its Java host and carries the video-reward cooldown across restarts.
 * Commands leave as strings through a static Java method; numeric codes come back through the
 * exported native function to the registered manager, which turns them into flags or a quit posted
 * to the main thread. The cooldown is stored as a single wall-clock second, from which the time
 * left is worked out and handed to updateNode. The scene must set gameLayer and updateNode first:
 * without them the button, layer and cooldown calls log a line and return.
 */
#include "porting/Kivmanager.h"

#include <algorithm>
#include <new>

#include "porting/KivADVideoBTN.h"
#include "porting/KivADVideoLayer.h"
#include "porting/KivUpdateNode.h"

namespace {
// The exported function's name further down spells this same class path with underscores, as JNI's
// name lookup requires, so the two must change together.
constexpr const char* kHostClass = "morvo/zorbet/VeltaMainActivity";
constexpr const char* kHostMethod = "KivCallJava";
constexpr const char* kHostSignature = "(Ljava/lang/String;)V";
constexpr const char* kCooldownKey = "VeltaCDtime";
constexpr const char* kGameTimeKey = "GameTime";
constexpr unsigned kFirstButtonDelaySeconds = 30;
// Far beyond the starts of any game; the count stops there instead of overflowing.
constexpr int kMaxGameStarts = 1000000;
// 1000 over 999 keeps the offer layer in front of the button when both are out.
constexpr float kVideoButtonZ = 999.0f;
constexpr float kVideoLayerZ = 1000.0f;

// The numbers are an agreement with the host, which sends them as plain ints; a code not listed
// here is logged and ignored.
constexpr int kCodeVideoWatched = 1;
constexpr int kCodeQuit = 50;
constexpr int kCodeShowNorvixButton = 98;
constexpr int kCodeHostTakesBackKey = 99;
constexpr int kCodeFlag100 = 100;
}  // namespace

Kivmanager* mKivmanager = nullptr;

void initKivmanager(Kivmanager* manager) {
  mKivmanager = manager;
}

void KivCallJava(const char* command) {
  // A null command goes out as an empty string, so neither the log calls nor newStringUTF receive
  // a null pointer.
  const char* text = command ? command : "";
  engine::JavaMethodInfo info;
  if (!engine::java::getStaticMethodInfo(info, kHostClass, kHostMethod, kHostSignature)) {
    engine::log("Kiv ------ C++ call java %s faild!", text);
    return;
  }
  engine::log("Kiv ------ C++ call java %s", text);
  const engine::JavaRef argument = engine::java::newStringUTF(text);
  engine::java::callStaticVoidMethod(info, {argument});
  // JNI frees local references by itself only when a native call returns to Java. Without these
  // two deletes, a thread that stays in native code would pile up two references per command.
  engine::java::deleteLocalRef(argument);
  engine::java::deleteLocalRef(info.classRef);
}

extern "C" JNIEXPORT void JNICALL Java_morvo_zorbet_VeltaMainActivity_KivCallC(JNIEnv*, jobject,
                                                                               jint code) {
  // A code that arrives before initJni has registered a manager is logged and dropped.
  if (mKivmanager) {
    mKivmanager->JavaCallBack(code);
  } else {
    engine::log("Kiv ------ Java call C %d faild!", static_cast<int>(code));
  }
}

Kivmanager* Kivmanager::getInstance() {
  static Kivmanager* instance = new Kivmanager();
  return instance;
}

void Kivmanager::ResetForTests() {
  // Rebuilt in place: pointers to the instance stay valid. As in a fresh process, no
  // manager is registered for host callbacks until initJni runs again.
  Kivmanager* manager = getInstance();
  manager->~Kivmanager();
  new (manager) Kivmanager();
  initKivmanager(nullptr);
}

void Kivmanager::initJni() {
  // Registration comes before "start", so a code the host sends in answer already finds a manager.
  initKivmanager(getInstance());
  KivCallJava("start");
  engine::log("Kiv ------ Kivmanager::initJni");
}

void Kivmanager::KivManagerCallJni(const char* command) {
  KivCallJava(command);
}

void Kivmanager::JavaCallBack(int code) {
  engine::log("Kiv ------ C call C++ %d", code);
  switch (code) {
    case kCodeVideoWatched:
      getInstance()->isVideoBonus = true;
      break;
    case kCodeQuit:
      // The host may call from its own thread, and the handler touches the game state.
      engine::Director::getInstance()->getScheduler()->performInMainThread(&Kivmanager::QuitGame);
      break;
    case kCodeShowNorvixButton:
      isShowNorvixButton = true;
      break;
    case kCodeHostTakesBackKey:
      useEscLayer = false;
      break;
    case kCodeFlag100:
      javaFlag100 = true;
      break;
    default:
      break;
  }
}

void Kivmanager::QuitGame() {
  if (engine::Application* application = engine::Application::getInstance()) {
    application->applicationDidEnterBackground();
  } else {
    engine::log("Kiv ------ no application to save before quitting");
  }
  engine::Director::getInstance()->end();
}

void Kivmanager::CreatADVideoBTN() {
  if (!gameLayer) {
    engine::log("Kiv ------ no game layer for the video button");
    return;
  }
  KivADVideoBTN* button = KivADVideoBTN::create();
  button->setGlobalZOrder(kVideoButtonZ);
  gameLayer->addChild(button);
}

void Kivmanager::CreatADVideoLayer() {
  if (!gameLayer) {
    engine::log("Kiv ------ no game layer for the video offer");
    return;
  }
  KivADVideoLayer* layer = KivADVideoLayer::create();
  layer->setGlobalZOrder(kVideoLayerZ);
  gameLayer->addChild(layer);
}

bool Kivmanager::HasUpdateNode() const {
  if (!updateNode) engine::log("Kiv ------ no cooldown node");
  return updateNode != nullptr;
}

void Kivmanager::reStartCD() {
  if (!HasUpdateNode()) return;
  updateNode->reStartCD();
  SavaCDDB();
}

void Kivmanager::setCD() {
  if (!HasUpdateNode()) return;
  // Unsigned on purpose: a clock set back before cdSaveTime wraps to a huge elapsed
  // time, which ends the cooldown at once.
  const unsigned elapsed = getNowTime() - static_cast<unsigned>(cdSaveTime);
  // Stamped at 1000 and read at 1040, 150 - 40 leaves 110 s. After 200 s the result is -50, held
  // at 0, and the node puts the button out on its next tick.
  float remaining = cdTime - static_cast<float>(elapsed);
  if (remaining <= 0.0f) {
    remaining = 0.0f;
  } else if (remaining >= cdTime) {
    remaining = cdTime;
  }
  updateNode->SetCD(remaining);
}

void Kivmanager::LoadCDDB() {
  cdSaveTime = engine::UserDefault::getInstance()->getIntegerForKey(kCooldownKey, 0);
}

void Kivmanager::SavaCDDB() {
  cdSaveTime = static_cast<int>(getNowTime());
  engine::UserDefault::getInstance()->setIntegerForKey(kCooldownKey, cdSaveTime);
}

void Kivmanager::LoadDBAndSetCD() {
  if (!HasUpdateNode()) return;
  // getGameTime also counts this start, so it is called once per scene start, and after the node
  // check: a start without a node is not counted.
  if (getGameTime() != 0) {
    LoadCDDB();
    setCD();
    return;
  }
  // First start ever: stamp the restart as if it had been cdTime - 30 s ago, in whole
  // seconds, so the first button comes after 30 s and a restart resumes the same count.
  const unsigned lead = static_cast<unsigned>(cdTime) - kFirstButtonDelaySeconds;
  cdSaveTime = static_cast<int>(getNowTime() - lead);
  engine::UserDefault::getInstance()->setIntegerForKey(kCooldownKey, cdSaveTime);
  updateNode->SetCD(static_cast<float>(kFirstButtonDelaySeconds));
}

int Kivmanager::getGameTime() {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  const int stored = settings->getIntegerForKey(kGameTimeKey, 0);
  const int starts = std::clamp(stored, 0, kMaxGameStarts);
  if (starts != stored) {
    engine::log("Kiv ------ stored \"%s\" = %d is out of range 0..%d, using %d", kGameTimeKey,
                stored, kMaxGameStarts, starts);
  }
  // The count rises from the clamped value: a stored -5 returns 0 and becomes 1, while 1000000
  // returns itself and stays.
  settings->setIntegerForKey(kGameTimeKey, std::min(starts + 1, kMaxGameStarts));
  return starts;
}

unsigned Kivmanager::getNowTime() {
  return static_cast<unsigned>(engine::clock::nowSeconds());
}

void Kivmanager::TesTjl() {}

void Kivmanager::SetNeetCreateTiming() {}
