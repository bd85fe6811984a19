/*
 * Checks the per-frame UI helpers on plain vectors of sprites and effects, without a game window
 * around them. The digit tests draw a number into part of a sprite row and read back which places
 * are visible. The effect tests count updates, so they depend on how many update calls a glow
 * lasts.
 */
#include "ui/UiSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CEffect.h"
#include "support/game_fixture.h"
#include "ui_scene.h"

namespace {

struct DigitsCase {
  int value;
  const char* shown;  // the visible places, high to low
};

class DigitsTest : public UiSceneTest, public ::testing::WithParamInterface<DigitsCase> {};

TEST_P(DigitsTest, ShowsTheLowPlacesTheValueNeeds) {
  std::vector<engine::Sprite*> sprites;
  for (int i = 0; i < 8; ++i) {
    sprites.push_back(engine::Sprite::createWithSpriteFrameName("UI_Others_17_0.png"));
  }
  // The places start at index 2, so sprites 2 to 7 give six places: 1000005 keeps only its low six
  // digits, "000005", while 7 shows a single place.
  uisteps::DrawDigits(sprites, 2, GetParam().value);
  EXPECT_EQ(Digits({sprites.begin() + 2, sprites.end()}), GetParam().shown);
  EXPECT_TRUE(sprites[0]->isVisible() && sprites[1]->isVisible());  // outside the places
}

INSTANTIATE_TEST_SUITE_P(Values, DigitsTest,
                         ::testing::Values(DigitsCase{0, "0"}, DigitsCase{7, "7"},
                                           DigitsCase{10, "10"}, DigitsCase{99999, "99999"},
                                           DigitsCase{100000, "100000"},
                                           DigitsCase{999999, "999999"},
                                           DigitsCase{1000005, "000005"}, DigitsCase{-250, "0"}),
                         [](const auto& info) {
                           const int value = info.param.value;
                           // Test names may not contain a minus sign, so -250 becomes
                           // "ValueMinus250".
                           return std::string(value < 0 ? "ValueMinus" : "Value") +
                                  std::to_string(value < 0 ? -value : value);
                         });

TEST(DigitsGuardTest, TooFewSpritesIsLoggedAndLeftAlone) {
  // With no fixture here, the test starts its own engine before it creates a sprite.
  engine::testing::TestEngine testEngine;
  engine::LogCapture log;
  std::vector<engine::Sprite*> sprites{engine::Sprite::create()};
  uisteps::DrawDigits(sprites, 0, 5);
  EXPECT_TRUE(log.contains("ui: no digit places"));
}

class EffectsTest : public GameTest {
 protected:
  EffectsTest() {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine().runFrames(1);
  }
  // The tests never delete a glow themselves; each one ends up in a list given to UpdateEffects or
  // DeleteEffects.
  static CIconTouchEffect* Glow() {
    return new CIconTouchEffect(CIconTouchEffect::TEXTURE_BUY, 1.0f, 1.0f, {100, 100});
  }
};

TEST_F(EffectsTest, FinishedEffectsAreUpdatedThenDroppedKeepingTheOthersInOrder) {
  std::vector<CIconTouchEffect*> early{Glow()};
  // Five updates' head start: after the 12 shared ones below, this glow has had 17 and the others
  // 12.
  for (int i = 0; i < 5; ++i) uisteps::UpdateEffects(early);
  CIconTouchEffect* first = Glow();
  CIconTouchEffect* last = Glow();
  std::vector<CIconTouchEffect*> effects{first, early.front(), last, Glow()};
  for (int i = 0; i < 12; ++i) uisteps::UpdateEffects(effects);
  ASSERT_EQ(effects.size(), 4u);
  uisteps::UpdateEffects(effects);  // the early glow's 18th update
  EXPECT_EQ(effects, (std::vector<CIconTouchEffect*>{first, last, effects[2]}));
  // The remaining three had 13 updates, so these four bring them to 17, one short of finishing.
  for (int i = 0; i < 4; ++i) uisteps::UpdateEffects(effects);
  ASSERT_EQ(effects.size(), 3u);
  uisteps::UpdateEffects(effects);  // three finish in the same call
  EXPECT_TRUE(effects.empty());
}

TEST_F(EffectsTest, DeleteEffectsEmptiesTheList) {
  std::vector<CIconTouchEffect*> effects{Glow(), Glow()};
  uisteps::DeleteEffects(effects);
  EXPECT_TRUE(effects.empty());
}

}  // namespace
