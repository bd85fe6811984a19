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
  // Runs the manager until its first coin arrives; returns that frame's coin position.
  engine::point RunToArrival() {
    for (int frame = 0; frame < 600; ++frame) {
      RunManager(1);
      const CCoin& coin = *manager->GetCoins().front();
      if (coin.GetIsArrived()) return coin.GetPosition();
    }
    ADD_FAILURE() << "the coin never arrived";
    return {};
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
  const engine::point arrived = RunToArrival();
  const engine::point counter(350.0f - c.offset, 940.0f);
  EXPECT_LT(arrived.distance(counter), 120.0f);
  EXPECT_EQ(shop->GetDummyMoney() - shown, 10);
  engine::Sprite* sprite = manager->GetCoins().front()->GetSprite();
  sprite->retain();
  RunManager(30);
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

TEST_F(CoinTest, BouncesLowerUntilASlowBounceStartsTheFlight) {
  ScriptFloats({0.0f, 0.12f / 0.7f});
  manager->createCoin(layer, {300.0f, 400.0f}, 10);
  const CCoin& coin = *manager->GetCoins().front();
  int landings = 0;
  bool wasBelow = false;
  while (!coin.GetIsFly() && landings < 5) {
    manager->Update(shop.get(), layer, kFrame);
    const bool below = coin.GetPosition().y < 380.0f;
    if (below && !wasBelow) ++landings;
    wasBelow = below;
  }
  // 0.1714 lands and bounces at 0.12; that lands and bounces at 0.084, below 0.1.
  EXPECT_TRUE(coin.GetIsFly());
  EXPECT_EQ(landings, 1);
}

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
