// A window of the bottom bar driven frame by frame on a shop of its own, with a check of
// the sprites that its Init makes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/CShop.h"
#include "ui/CWindow.h"
#include "ui_scene.h"

// Sprites first to last of a made window, their x stepping by dx from x0.
struct MadeSprites {
  int first, last;
  const char* frame;
  float x0, dx, y, z;
};

class WindowSceneTest : public UiSceneTest {
 protected:
  void SetUp() override {
    StartGame({500, 1, 1, 1});
    shop = std::make_unique<CShop>(gameMainPtr);
    window = MakeWindow(gameMainPtr, shop.get());
    window->Init();
  }
  void TearDown() override {
    window.reset();
    shop.reset();
  }
  virtual std::unique_ptr<CWindow> MakeWindow(CGameMain* main, CShop* shopModel) = 0;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) window->Update(1.0f / 60.0f);
  }
  engine::Sprite* At(int i) { return window->GetSprite(i); }

  // Every sprite hidden, in place, at its z; those from firstLamp on hang from their top edge.
  void ExpectMade(std::initializer_list<MadeSprites> made, int firstLamp) {
    for (const MadeSprites& m : made) {
      for (int i = m.first; i <= m.last; ++i) {
        engine::Sprite* s = At(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(m.frame))
            << i;
        EXPECT_EQ(s->getPosition(), engine::point(m.x0 + m.dx * (i - m.first), m.y)) << i;
        EXPECT_EQ(s->getGlobalZOrder(), m.z) << i;
        EXPECT_FALSE(s->isVisible()) << i;
        EXPECT_EQ(s->getAnchorPoint(),
                  i >= firstLamp ? engine::point(0.5f, 1.0f) : engine::point(0.5f, 0.5f))
            << i;
      }
    }
  }
  // The six money places 9 to 14 under the plate at rest (x 120), and what they show.
  std::string MoneyUnderThePlate() {
    std::vector<engine::Sprite*> places;
    for (int i = 9; i <= 14; ++i) {
      places.push_back(At(i));
      EXPECT_EQ(At(i)->getPosition(), engine::point(70.0f + 25.0f * (i - 9), 850.0f)) << i;
    }
    return Digits(places);
  }

  std::unique_ptr<CShop> shop;
  std::unique_ptr<CWindow> window;
};
