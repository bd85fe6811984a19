#include <cmath>
#include <memory>

#include "core/CEffect.h"
#include "core/Common.h"
#include "support/game_fixture.h"

namespace {

constexpr int kLifeUpdates = 18;  // 255, 240, ..., 15, 0

struct GlowCase {
  CIconTouchEffect::TEXTURE_TYPE type;
  bool swell;
  bool additive;
};

class EffectTest : public GameTest {
 protected:
  EffectTest() {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    for (const char* frame : iconTexture) {
      engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(80, 40));
    }
  }

  // The sprite an effect just put into the scene, kept alive past its removal.
  engine::Sprite* LastSprite() {
    auto* sprite = static_cast<engine::Sprite*>(scene->getChildren().back());
    held = std::make_unique<engine::RefGuard>(sprite);
    return sprite;
  }

  engine::Scene* scene = nullptr;
  std::unique_ptr<engine::RefGuard> held;
};

class GlowTest : public EffectTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(GlowTest, FadesGrowsAndFinishesOnTheEighteenthUpdate) {
  const GlowCase& c = GetParam();
  game().SetOffsetPositionX(40.0f);
  CIconTouchEffect effect(c.type, 1.5f, 0.5f, engine::point(100.0f, 200.0f));
  engine::Sprite* sprite = LastSprite();
  ASSERT_NE(sprite->getSpriteFrame(), nullptr);
  EXPECT_EQ(sprite->getSpriteFrame(),
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(iconTexture[c.type]));
  EXPECT_FLOAT_EQ(sprite->getGlobalZOrder(), 400.0f);
  const engine::BlendFunc created = sprite->getBlendFunc();

  const float growX = c.swell ? 1.025f : 1.008f;
  const float growY = c.swell ? 1.025f : 1.02f;
  for (int call = 1; call <= kLifeUpdates; ++call) {
    game().SetOffsetPositionX(40.0f + static_cast<float>(call));
    effect.Update();
    EXPECT_EQ(effect.GetCanDelete(), call == kLifeUpdates) << "call " << call;
    EXPECT_EQ(sprite->getOpacity(), 255 - 15 * (call - 1)) << "call " << call;
    EXPECT_NEAR(sprite->getScaleX(), 1.5f * std::pow(growX, call - 1), 1e-4) << "call " << call;
    EXPECT_NEAR(sprite->getScaleY(), 0.5f * std::pow(growY, call - 1), 1e-4) << "call " << call;
    EXPECT_EQ(sprite->getBlendFunc(), c.additive ? engine::kBlendAdditive : created);
    const float expectedX = c.swell ? 40.0f + static_cast<float>(call) + 100.0f : 100.0f;
    EXPECT_FLOAT_EQ(sprite->getPositionX(), expectedX);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), 200.0f);
  }
  EXPECT_EQ(sprite->getParent(), nullptr);
}

const char* const kTypeNames[] = {"LvupOkashi", "LvupOmotya", "LvupSouzi",  "Back",
                                  "Buy",        "Star",       "Uraguchi",   "Shoumen",
                                  "OptionOn",   "OptionOff",  "OptionMiru", "OptionTojiru"};

INSTANTIATE_TEST_SUITE_P(
    AllTypes, GlowTest,
    ::testing::Values(GlowCase{CIconTouchEffect::TEXTURE_LVUP_OKASHI, false, false},
                      GlowCase{CIconTouchEffect::TEXTURE_LVUP_OMOTYA, false, false},
                      GlowCase{CIconTouchEffect::TEXTURE_LVUP_SOUZI, false, false},
                      GlowCase{CIconTouchEffect::TEXTURE_BACK, false, false},
                      GlowCase{CIconTouchEffect::TEXTURE_BUY, false, false},
                      GlowCase{CIconTouchEffect::TEXTURE_STAR, false, true},
                      GlowCase{CIconTouchEffect::TEXTURE_URAGUCHI, true, false},
                      GlowCase{CIconTouchEffect::TEXTURE_SHOUMEN, true, false},
                      GlowCase{CIconTouchEffect::TEXTURE_OPTION_ON, false, true},
                      GlowCase{CIconTouchEffect::TEXTURE_OPTION_OFF, false, true},
                      GlowCase{CIconTouchEffect::TEXTURE_OPTION_MIRU, false, true},
                      GlowCase{CIconTouchEffect::TEXTURE_OPTION_TOJIRU, false, true}),
    [](const auto& info) { return std::string(kTypeNames[info.param.type]); });

TEST_F(EffectTest, CoinSparkleIgnoresItsPositionAndDrawsAdditively) {
  ScriptInts({345, 961});
  CCoinEffect effect(engine::point(10.0f, 10.0f), 0.8f);
  engine::Sprite* sprite = LastSprite();
  EXPECT_EQ(sprite->getPosition(), engine::point(345.0f, 961.0f));
  EXPECT_FLOAT_EQ(sprite->getGlobalZOrder(), 30.0f);
  for (int call = 1; call <= kLifeUpdates; ++call) {
    effect.Update();
    EXPECT_EQ(effect.GetCanDelete(), call == kLifeUpdates);
    EXPECT_EQ(sprite->getBlendFunc(), engine::kBlendAdditive);
    EXPECT_NEAR(sprite->getScaleX(), 0.8f * std::pow(1.05f, call - 1), 1e-4);
  }
  EXPECT_EQ(sprite->getParent(), nullptr);
}

TEST_F(EffectTest, CoinSparkleLandsAroundTheCounter) {
  for (int i = 0; i < 50; ++i) {
    CCoinEffect effect(engine::point(-500.0f, -500.0f), 1.0f);
    const engine::point p = LastSprite()->getPosition();
    EXPECT_GE(p.x, 330.0f);
    EXPECT_LE(p.x, 370.0f);
    EXPECT_GE(p.y, 920.0f);
    EXPECT_LE(p.y, 970.0f);
  }
}

TEST(EffectWithoutSceneTest, EndsAtOnceWithALogLine) {
  engine::testing::TestEngine testEngine;
  GameManager::ResetInstance();
  engine::LogCapture log;
  CIconTouchEffect effect(CIconTouchEffect::TEXTURE_BUY, 1.0f, 1.0f, engine::point(1.0f, 1.0f));
  EXPECT_TRUE(effect.GetCanDelete());
  effect.Update();
  EXPECT_TRUE(log.contains("effect: no running scene"));
  GameManager::ResetInstance();
}

}  // namespace
