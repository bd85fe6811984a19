// Test base for game code: a headless engine (virtual clock, in-memory settings, audio
// recorder) and a fresh GameManager whose random source is seeded and scriptable.
// Parameterised tests derive from GameTest and ::testing::WithParamInterface<T>.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/GameManager.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/testing.h"

class GameTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kSeed = 12345u;

  // The engine is reset before GameManager is made, so its creation time is on the
  // virtual clock.
  explicit GameTest(std::int64_t startSeconds = 1800000000) : testEngine(startSeconds) {
    GameManager::ResetInstance();
    random().Seed(kSeed);
  }
  ~GameTest() override { GameManager::ResetInstance(); }

  engine::testing::TestEngine& engine() { return testEngine; }
  GameManager& game() { return *GameManager::GetInstance(); }
  CRandom& random() { return game().GetRandomSource(); }

  // The next int (float) draws return these values, in order, before the generator.
  void ScriptInts(std::initializer_list<int> values) {
    for (int v : values) random().PushInt(v);
  }
  void ScriptFloats(std::initializer_list<float> values) {
    for (float v : values) random().PushFloat(v);
  }

  // How many times an effect whose path contains file was played.
  int EffectPlays(const char* file) {
    int count = 0;
    for (const auto& call : testEngine.audio().callsOf("playEffect")) {
      if (call.path.find(file) != std::string::npos) ++count;
    }
    return count;
  }

  // The last child of parent that shows this sprite frame, or null.
  static engine::Node* ChildWithFrame(engine::Node* parent, const char* frame) {
    const engine::SpriteFrame* shown =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    engine::Node* found = nullptr;
    for (engine::Node* child : parent->getChildren()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->getSpriteFrame() == shown) found = child;
    }
    return found;
  }

 private:
  engine::testing::TestEngine testEngine;
};
