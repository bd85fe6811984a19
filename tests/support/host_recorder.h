// Stands in for the host: records every command the game sends it, in order, for as long
// as the recorder lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/java_bridge.h"

class HostRecorder {
 public:
  HostRecorder() {
    auto registry = std::make_unique<engine::JavaRegistry>();
    registry->registerStaticMethod("morvo/zorbet/VeltaMainActivity", "KivCallJava",
                                   "(Ljava/lang/String;)V",
                                   [this](const std::vector<engine::JavaValue>& args) {
                                     commands.push_back(std::get<std::string>(args.at(0)));
                                     if (onCommand) onCommand(commands.back());
                                     return engine::JavaValue{};
                                   });
    engine::java::setBackend(std::move(registry));
  }
  ~HostRecorder() { engine::java::setBackend(nullptr); }
  HostRecorder(const HostRecorder&) = delete;
  HostRecorder& operator=(const HostRecorder&) = delete;

  std::vector<std::string> commands;
  std::function<void(const std::string&)> onCommand;  // called as each command arrives
};
