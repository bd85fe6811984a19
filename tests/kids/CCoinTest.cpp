#include "kids/CCoin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kid_fixture.h"
#include "kids/CHanatare.h"

namespace {

class CoinTest : public KidTest {
 protected:
  void SetView(bool shopFront, float offset) {
    if (shopFront) {
      game().OnShopFocus();
    } else {
      game().OffShopFocus();
    }
    game().SetOffsetPositionX(offset);
  }
  // Where the first coin stood at the end of the two frames before the one it arrived on.
  struct BeforeArrival {
    engine::point twoBefore;
    engine::point oneBefore;  // where the arrival frame starts
  };
  BeforeArrival RunToArrival() {
    BeforeArrival seen{};
    for (int frame = 0; frame < 600; ++frame) {
      const CCoin& coin = *manager->GetCoins().front();
      seen.twoBefore = seen.oneBefore;
      seen.oneBefore = coin.GetPosition();
      RunManager(1);
      if (coin.GetIsArrived()) return seen;
    }
    ADD_FAILURE() << "the coin never arrived";
    return seen;
  }
};

struct ViewCase {
  const char* name;
  bool shopFront;
  float offset;
};

class CoinViewTest : public CoinTest, public ::testing::WithParamInterface<ViewCase> {};

// The focus flag flips 21 frames before the scroll ends: start and target follow the
// offset itself.
TEST_P(CoinViewTest, StartsAtTheKidAndFliesToTheCounterInWorldSpace) {
  const ViewCase& c = GetParam();
  game().OnSiireFlag();
  // Restored on the street at spot 9 (-130, 430) with offset (0, 0).
  ScriptInts({0, 0, 9, 0, 0});
  ScriptFloats({8.0f});
  CHanatare kid(manager.get(), shop.get(), layer, 0.0f, false);
  CountKid(CGaki::HANATARE, false, false);
  SetView(c.shopFront, c.offset);
  kid.Update(kFrame);  // drawn with the scroll
  random().ClearScript();
  const int shown = shop->GetDummyMoney();

  kid.OnTouchBegan(kid.GetSprite()->getPosition());

  ASSERT_EQ(manager->GetCoins().size(), 1u);
  EXPECT_EQ(manager->GetCoins().front()->GetPosition(), kid.GetPosition());
  // A flying coin is pulled 4.5 units toward the counter before the arrival test at 60
  // units: it arrives on the first frame that starts within 64.5 units.
  const BeforeArrival seen = RunToArrival();
  const engine::point counter(350.0f - c.offset, 940.0f);
  EXPECT_LT(seen.oneBefore.distance(counter), 64.5f);
  EXPECT_GE(seen.twoBefore.distance(counter), 64.5f);
  EXPECT_EQ(shop->GetDummyMoney() - shown, 10);
  EXPECT_THAT(PlayedEffects(), ::testing::Contains(::testing::EndsWith("SYS_013.mp3")).Times(1));
  EXPECT_EQ(game().GetIsCoinSE(), c.shopFront);  // the back yard leaves the throttle alone
  // The sparkle starts at the coin's size: 0.4 x the depth rate 2 of y 430 at base 150.
  const engine::Sprite* sparkle = nullptr;
  for (engine::Node* child : scene->getChildren()) {
    auto* s = dynamic_cast<engine::Sprite*>(child);
    if (s && Shows(s, "UI_Others_16_coin.png")) sparkle = s;
  }
  ASSERT_NE(sparkle, nullptr);
  EXPECT_FLOAT_EQ(sparkle->getScaleX(), 0.8f);
  EXPECT_FLOAT_EQ(sparkle->getScaleY(), 0.8f);
  // The sparkle's first of its 18 steps ran in the arrival frame: the coin goes with the
  // 18th, 17 frames later.
  engine::Sprite* sprite = manager->GetCoins().front()->GetSprite();
  sprite->retain();
  RunManager(16);
  ASSERT_EQ(manager->GetCoins().size(), 1u);
  EXPECT_EQ(sprite->getParent(), layer);
  RunManager(1);
  EXPECT_TRUE(manager->GetCoins().empty());
  EXPECT_EQ(sprite->getParent(), nullptr);
  sprite->release();
  EXPECT_EQ(shop->GetDummyMoney() - shown, 10);
}

INSTANTIATE_TEST_SUITE_P(Views, CoinViewTest,
                         ::testing::Values(ViewCase{"ShopFront", true, 0.0f},
                                           ViewCase{"BackYard", false, 640.0f},
                                           ViewCase{"TurningBackToFront", true, 640.0f},
                                           ViewCase{"MidScroll", false, 320.0f}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                           return info.param.name;
                         });

struct BounceCase {
  const char* name;
  float popSpeed;  // the coin's first upward speed
  int bounces;     // the last of them starts the flight
};

class CoinBounceTest : public CoinTest, public ::testing::WithParamInterface<BounceCase> {};

// Each bounce on the line 20 below the start takes 0.7 of the last bounce's speed, and the
// first one below 0.1 starts the flight; the coin turns by 3 degrees a frame meanwhile.
TEST_P(CoinBounceTest, BouncesLowerUntilABounceBelowOneTenthStartsTheFlight) {
  const BounceCase& c = GetParam();
  ScriptFloats({0.0f, c.popSpeed});
  manager->createCoin(layer, {300.0f, 400.0f}, 10);
  const CCoin& coin = *manager->GetCoins().front();
  // At y 400 the depth rate is 2.15 at base 150 (scale x 0.4) and 3.15 at base 250 (z + 33).
  EXPECT_TRUE(Shows(coin.GetSprite(), "UI_Others_16_coin02.png"));
  EXPECT_FLOAT_EQ(coin.GetSprite()->getScaleX(), 0.86000007f);
  EXPECT_FLOAT_EQ(coin.GetSprite()->getScaleY(), 0.86000007f);
  EXPECT_FLOAT_EQ(coin.GetSprite()->getGlobalZOrder(), 36.15f);
  float speed = c.popSpeed;  // the upward speed of the last bounce
  float lastStep = c.popSpeed;
  float lastY = 400.0f;
  int bounces = 0;
  for (int frame = 1; frame < 1000 && !coin.GetIsFly(); ++frame) {
    const bool belowFloor = coin.GetPosition().y < 380.0f;
    RunManager(1);
    EXPECT_FLOAT_EQ(coin.GetSprite()->getRotationSkewY(), 3.0f * static_cast<float>(frame - 1));
    EXPECT_EQ(coin.GetSprite()->getRotationSkewX(), 0.0f);  // only the vertical axis turns
    if (!belowFloor) {
      EXPECT_NEAR(coin.GetPosition().y - lastY, lastStep - 1.0f, 1e-3f) << frame;
    } else {
      ++bounces;
      speed *= 0.7f;
      EXPECT_EQ(coin.GetIsFly(), speed < 0.1f) << bounces;
      if (!coin.GetIsFly()) {
        EXPECT_NEAR(coin.GetPosition().y - lastY, speed - 1.0f, 1e-3f) << bounces;
      }
    }
    lastStep = coin.GetPosition().y - lastY;
    lastY = coin.GetPosition().y;
  }
  EXPECT_TRUE(coin.GetIsFly());
  EXPECT_EQ(bounces, c.bounces);
  RunManager(1);
  EXPECT_EQ(coin.GetSprite()->getRotationSkewY(), 0.0f);  // flying coins face the player
}

// 20 x 0.7^15 is 0.095; 1/7 bounces at 0.1 exactly (not below it) and then at 0.07.
INSTANTIATE_TEST_SUITE_P(Speeds, CoinBounceTest,
                         ::testing::Values(BounceCase{"Full", 20.0f, 15},
                                           BounceCase{"OneTenthExactly", 1.0f / 7.0f, 2},
                                           BounceCase{"JustUnder", 0.14f, 1}),
                         [](const ::testing::TestParamInfo<BounceCase>& info) {
                           return info.param.name;
                         });

struct ArrivalCase {
  const char* name;
  float distance;  // from the counter at the start of the frame the flight starts on
  bool arrivesThen;
};

class CoinArrivalTest : public CoinTest, public ::testing::WithParamInterface<ArrivalCase> {};

// Popped at speed 0 straight above the counter, the coin falls 1 + 2 + ... + 6 = 21 units
// in 6 frames, past the line 20 below its start; on the 7th it bounces at 0 and flies:
// pulled 4.5 units down, it has arrived if it is then below 60 units from the counter,
// and it moves on by its velocity, 3 toward the counter and 1 of gravity.
TEST_P(CoinArrivalTest, ArrivesBelowSixtyUnitsAfterThePull) {
  const ArrivalCase& c = GetParam();
  ScriptFloats({0.0f, 0.0f});
  shop->AddMoney(100);  // the money owned runs ahead of the counter
  const int shown = shop->GetDummyMoney();
  const float startY = 940.0f + 21.0f + c.distance;
  manager->createCoin(layer, {350.0f, startY}, 10);
  const CCoin& coin = *manager->GetCoins().front();
  RunManager(6);
  ASSERT_FALSE(coin.GetIsFly());
  RunManager(1);
  ASSERT_TRUE(coin.GetIsFly());
  EXPECT_EQ(coin.GetIsArrived(), c.arrivesThen);
  EXPECT_EQ(coin.GetSprite()->isVisible(), !c.arrivesThen);
  EXPECT_EQ(shop->GetDummyMoney() - shown, c.arrivesThen ? 10 : 0);
  EXPECT_FLOAT_EQ(coin.GetPosition().x, 350.0f);
  EXPECT_FLOAT_EQ(coin.GetPosition().y, startY - 21.0f - 4.5f - 4.0f);
  RunManager(1);
  EXPECT_TRUE(coin.GetIsArrived());
  EXPECT_EQ(shop->GetDummyMoney() - shown, 10);
}

INSTANTIATE_TEST_SUITE_P(Distances, CoinArrivalTest,
                         ::testing::Values(ArrivalCase{"Within", 64.4f, true},
                                           ArrivalCase{"SixtyAfterThePull", 64.5f, false},
                                           ArrivalCase{"Beyond", 64.6f, false}),
                         [](const ::testing::TestParamInfo<ArrivalCase>& info) {
                           return info.param.name;
                         });

TEST_F(CoinTest, CoinSoundIsThrottledOnTheShopFrontOnly) {
  for (bool shopFront : {true, false}) {
    SetView(shopFront, shopFront ? 0.0f : 640.0f);
    engine().audio().clear();
    for (int i = 0; i < 2; ++i) {
      ScriptFloats({0.0f, 20.0f});
      manager->createCoin(layer, {-300.0f, 400.0f}, 10);
    }
    RunManager(400);
    EXPECT_TRUE(manager->GetCoins().empty());
    EXPECT_EQ(EffectPlays("SYS_013.mp3"), shopFront ? 1 : 2) << shopFront;
  }
}

}  // namespace
