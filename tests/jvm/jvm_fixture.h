// Test base for the JVM tests: the headless engine and fresh game state of GameTest, the
// process's JVM with the library loaded into it, and the doubles' record started afresh.
#pragma once

#include <string>
#include <vector>

#include "engine/director.h"
#include "jvm_host.h"
#include "support/game_fixture.h"
#include "support/velta_reset.h"

// Strings as the host meets them: Japanese text, and empty ones.
inline constexpr const char* kText = "駄菓子屋のおばあちゃん";
inline constexpr const char* kImage = "/sdcard/写真/きなこ棒.png";

class JvmTest : public GameTest {
 protected:
  JvmTest() {
    resetVeltaState();
    jvm.takeCalls();
  }
  ~JvmTest() override {
    EXPECT_FALSE(jvm.exceptionPending());
    resetVeltaState();
  }

  std::vector<std::string> Calls() { return jvm.takeCalls(); }
  static void SetFrameSize(float width, float height) {
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(width, height);
  }

  JvmHost& jvm = JvmHost::get();
};

using Lines = std::vector<std::string>;
