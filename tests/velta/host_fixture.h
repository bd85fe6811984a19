// Test base for the library's host calls: a headless engine and an in-process host whose
// registered static methods record every call with its arguments.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/director.h"
#include "engine/java_bridge.h"
#include "engine/testing.h"
#include "support/velta_reset.h"

struct HostCallRecord {
  std::string method;
  std::vector<engine::JavaValue> args;
};

class HostTest : public ::testing::Test {
 protected:
  HostTest() {
    resetLibrary();
    auto owned = std::make_unique<engine::JavaRegistry>();
    registry = owned.get();
    engine::java::setBackend(std::move(owned));
  }
  ~HostTest() override {
    engine::java::setBackend(nullptr);
    resetLibrary();
  }

  // Registers classPath.name(signature); it records its calls and answers result.
  void host(const std::string& classPath, const std::string& name, const std::string& signature,
            engine::JavaValue result = {}) {
    registry->registerStaticMethod(classPath, name, signature,
                                   [this, name, result](const std::vector<engine::JavaValue>& a) {
                                     calls.push_back({name, a});
                                     return result;
                                   });
  }
  std::vector<std::string> methodNames() const {
    std::vector<std::string> names;
    for (const HostCallRecord& call : calls) names.push_back(call.method);
    return names;
  }
  void setFrameSize(float width, float height) {
    engine::Director::getInstance()->getOpenGLView()->setFrameSize(width, height);
  }
  // The 640 x 1136 canvas filling the frame, cut where it overflows: the visible size is
  // then smaller than the window size along one side.
  void setNoBorderFrame(float width, float height) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::NO_BORDER);
    view->setFrameSize(width, height);
  }
  int intArg(std::size_t call, std::size_t index) const {
    return std::get<int>(calls.at(call).args.at(index));
  }
  // The library's process-wide state, as a fresh process starts it.
  static void resetLibrary() {
    GameManager::ResetInstance();
    resetVeltaState();
  }

  engine::testing::TestEngine testEngine;
  engine::JavaRegistry* registry = nullptr;
  std::vector<HostCallRecord> calls;
};
