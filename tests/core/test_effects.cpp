/*
 * Checks the life of short-lived effect sprites, from the state their constructors set to their
 * removal from the scene. A fixture runs a scene, each effect adds its sprite to it, and the tests
 * read that sprite back and compare opacity, scale, position and blending after each update.
 * Frames must be registered and random draws scripted before an effect is constructed, since the
 * constructor uses both. The last test runs without a scene and expects the effect to be finished
 * from the start.
 */
#include <cmath>
#include <memory>
#include <string>

#include "core/CEffect.h"
#include "support/draw_script.h"
#include "support/game_fixture.h"

namespace {

constexpr int kLifeUpdates = 18;  // 255, 240, ..., 15, 0

struct GlowCase {
  CIconTouchEffect::TEXTURE_TYPE type;
  const char* frame;
  // True means both axes grow by 1.025 per update and x follows the game's horizontal offset.
  // False means growth of 1.008 in x and 1.02 in y at a fixed place.
  bool swell;
  // True expects additive blending from the first update on; false expects the blend function the
  // sprite was created with to stay.
  bool additive;
};

class EffectTest : public GameTest {
 protected:
  EffectTest() {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::SpriteFrameCache::getInstance()->registerFrame("UI_Others_16_coin.png",
                                                           engine::Size(30, 30));
  }

  // The sprite an effect just put into the scene, kept alive past its removal.
  engine::Sprite* LastSprite() {
    // The newest child is last, so call this right after constructing the effect, before anything
    // else joins the scene. The cast is unchecked.
    auto* sprite = static_cast<engine::Sprite*>(scene->getChildren().back());
    held = std::make_unique<engine::RefGuard>(sprite);
    return sprite;
  }

  engine::Scene* scene = nullptr;
  // Holds one sprite at a time: the next LastSprite call replaces the guard and lets go of the
  // earlier sprite.
  std::unique_ptr<engine::RefGuard> held;
};

class GlowTest : public EffectTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(GlowTest, FadesGrowsAndFinishesOnTheEighteenthUpdate) {
  const GlowCase& c = GetParam();
  engine::SpriteFrameCache::getInstance()->registerFrame(c.frame, engine::Size(80, 40));
  game().SetOffsetPositionX(40.0f);
  CIconTouchEffect effect(c.type, 1.5f, 0.5f, engine::point(100.0f, 200.0f));
  engine::Sprite* sprite = LastSprite();
  // Without this check, a failed lookup on both sides would make the next comparison pass as null
  // equals null.
  ASSERT_NE(sprite->getSpriteFrame(), nullptr);
  EXPECT_EQ(sprite->getSpriteFrame(),
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame));
  EXPECT_FLOAT_EQ(sprite->getGlobalZOrder(), 400.0f);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.5f);  // over the button at once
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
  EXPECT_EQ(sprite->getPosition(), engine::point(100.0f, 200.0f));
  // Taken before the first update, so the loop can tell an untouched blend function from a changed
  // one.
  const engine::BlendFunc created = sprite->getBlendFunc();

  const float growX = c.swell ? 1.025f : 1.008f;
  const float growY = c.swell ? 1.025f : 1.02f;
  for (int call = 1; call <= kLifeUpdates; ++call) {
    // The offset moves before each update, so a swelling glow must read it anew each time: x is
    // 141 after call 1 and 158 after call 18.
    game().SetOffsetPositionX(40.0f + static_cast<float>(call));
    effect.Update();
    EXPECT_EQ(effect.GetCanDelete(), call == kLifeUpdates) << "call " << call;
    EXPECT_EQ(sprite->getOpacity(), 255 - 15 * (call - 1)) << "call " << call;
    // The first update still shows the starting size, hence call - 1. After call 18 a swelling
    // glow is 1.5 * 1.025^17, about 2.282 wide, the others about 1.718.
    EXPECT_NEAR(sprite->getScaleX(), 1.5f * std::pow(growX, call - 1), 1e-4) << "call " << call;
    EXPECT_NEAR(sprite->getScaleY(), 0.5f * std::pow(growY, call - 1), 1e-4) << "call " << call;
    EXPECT_EQ(sprite->getBlendFunc(), c.additive ? engine::kBlendAdditive : created);
    const float expectedX = c.swell ? 40.0f + static_cast<float>(call) + 100.0f : 100.0f;
    EXPECT_FLOAT_EQ(sprite->getPositionX(), expectedX);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 200.0f);
  }
  // Reading the sprite after its removal relies on the reference held since LastSprite.
  EXPECT_EQ(sprite->getParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, GlowTest,
    ::testing::Values(
        GlowCase{CIconTouchEffect::TEXTURE_LVUP_OKASHI, "UI_button_03_LVUPokashi_on.png", false,
                 false},
        GlowCase{CIconTouchEffect::TEXTURE_LVUP_OMOTYA, "UI_button_04_LVUPomocha_on.png", false,
                 false},
        GlowCase{CIconTouchEffect::TEXTURE_LVUP_SOUZI, "UI_button_02_LVUPsouji_on.png", false,
                 false},
        GlowCase{CIconTouchEffect::TEXTURE_BACK, "UI_button_01_back_on.png", false, false},
        GlowCase{CIconTouchEffect::TEXTURE_BUY, "UI_button_05_buy_on.png", false, false},
        GlowCase{CIconTouchEffect::TEXTURE_STAR, "UI_Others_14_star_on.png", false, true},
        GlowCase{CIconTouchEffect::TEXTURE_URAGUCHI, "UI_button_06_uraguchi.png", true, false},
        GlowCase{CIconTouchEffect::TEXTURE_SHOUMEN, "UI_button_07_shoumen.png", true, false},
        GlowCase{CIconTouchEffect::TEXTURE_OPTION_ON, "UI_button_09_option_on.png", false, true},
        GlowCase{CIconTouchEffect::TEXTURE_OPTION_OFF, "UI_button_09_option_off.png", false, true},
        GlowCase{CIconTouchEffect::TEXTURE_OPTION_MIRU, "UI_button_10_option_miru.png", false,
                 true},
        GlowCase{CIconTouchEffect::TEXTURE_OPTION_TOJIRU, "UI_button_11_option_tojiru.png", false,
                 true}),
    [](const ::testing::TestParamInfo<GlowCase>& info) {
      // "UI_button_03_LVUPokashi_on.png" names its case "UI_button_03_LVUPokashi_on".
      const std::string frame = info.param.frame;
      // Test names allow only letters, digits and underscores, so the dot must go. They must also
      // be unique, so no two cases may share a frame.
      return frame.substr(0, frame.size() - 4);
    });

TEST_F(EffectTest, CoinSparkleIgnoresItsPositionAndDrawsAdditively) {
  DrawScript script(random());
  script.Push({Int(330, 370, 345), Int(920, 970, 961)});  // x, then y
  CCoinEffect effect(engine::point(10.0f, 10.0f), 0.8f);
  script.ExpectTaken();
  engine::Sprite* sprite = LastSprite();
  EXPECT_EQ(sprite->getSpriteFrame(),
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("UI_Others_16_coin.png"));
  EXPECT_EQ(sprite->getPosition(), engine::point(345.0f, 961.0f));
  EXPECT_FLOAT_EQ(sprite->getGlobalZOrder(), 30.0f);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.8f);
  for (int call = 1; call <= kLifeUpdates; ++call) {
    effect.Update();
    EXPECT_EQ(effect.GetCanDelete(), call == kLifeUpdates);
    EXPECT_EQ(sprite->getOpacity(), 255 - 15 * (call - 1)) << "call " << call;
    EXPECT_EQ(sprite->getBlendFunc(), engine::kBlendAdditive);
    EXPECT_NEAR(sprite->getScaleX(), 0.8f * std::pow(1.05f, call - 1), 1e-4);
    EXPECT_NEAR(sprite->getScaleY(), 0.8f * std::pow(1.05f, call - 1), 1e-4);
  }
  EXPECT_EQ(sprite->getParent(), nullptr);
}

TEST_F(EffectTest, CoinSparkleLandsAroundTheCounter) {
  DrawScript script(random());
  for (int i = 0; i < 50; ++i) {
    // A coordinate of 0 would fail the range checks below.
    script.Allow({Int(330, 370, 0), Int(920, 970, 0)});
    CCoinEffect effect(engine::point(-500.0f, -500.0f), 1.0f);
    script.ExpectTaken();
    const engine::point p = LastSprite()->getPosition();
    EXPECT_GE(p.x, 330.0f);
    EXPECT_LE(p.x, 370.0f);
    EXPECT_GE(p.y, 920.0f);
    EXPECT_LE(p.y, 970.0f);
  }
}

TEST(EffectWithoutSceneTest, EndsAtOnceWithALogLine) {
  engine::testing::TestEngine testEngine;
  // The game state is a singleton, so it is reset here and again at the end to keep tests
  // independent.
  GameManager::ResetInstance();
  engine::LogCapture log;
  CIconTouchEffect effect(CIconTouchEffect::TEXTURE_BUY, 1.0f, 1.0f, engine::point(1.0f, 1.0f));
  EXPECT_TRUE(effect.GetCanDelete());
  // Updating an effect that has already ended must do no harm, even with no scene.
  effect.Update();
  EXPECT_TRUE(log.contains("effect: no running scene"));
  GameManager::ResetInstance();
}

}  // namespace
