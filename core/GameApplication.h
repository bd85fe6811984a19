// The game's single application object: wires the engine at launch and saves and
// catches up the game state around each stay in the background.
#pragma once

#include "engine/application.h"
#include "engine/jni_types.h"

class GameApplication final : public engine::Application {
 public:
  GameApplication();
  ~GameApplication() override;  // runs the background handler first

  bool applicationDidFinishLaunching() override;
  // Public: the porting module's quit paths run it before ending the loop.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  static GameApplication* getInstance();  // the live application object, or null

 private:
  bool inBackground = false;  // this stay in the background has already been saved
};

// The entry hook the host calls once: makes the application object, which lives until
// the process ends. A further call logs and returns the same object. Exported: the phone
// build's engine start-up reaches it by name.
JNIEXPORT GameApplication* CreateGameApplication();
