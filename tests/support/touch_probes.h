// Touch listeners at fixed priorities that note which of them a touch reached and claim
// nothing. Registered before a scene's own listener, a probe at the scene's priority is
// asked before the scene.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/engine.h"

inline void AddTouchProbes(std::vector<int>& asked, std::initializer_list<int> priorities) {
  for (int priority : priorities) {
    auto* probe = engine::EventListenerTouchOneByOne::create();
    probe->onTouchBegan = [&asked, priority](engine::Touch*, engine::Event*) {
      asked.push_back(priority);
      return false;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        probe, priority);
  }
}
