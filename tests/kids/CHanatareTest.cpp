#include "kids/CHanatare.h"

#include <gtest/gtest.h>

#include <vector>

#include "kid_fixture.h"

namespace {

class HanatareTest : public KidTest {
 protected:
  // Restored at spot 0 plus (offsetX, 0): (310, 510) in the shop, (-530, 510) outside.
  std::unique_ptr<CHanatare> Restore(float waitTime, int offsetX = 0, bool inShop = true) {
    ScriptInts({0, 0, 0, offsetX, 0});
    ScriptFloats({8.0f});
    auto kid = std::make_unique<CHanatare>(manager.get(), shop.get(), layer, waitTime, inShop);
    random().ClearScript();
    return kid;
  }
};

TEST_F(HanatareTest, ArrivesHopsInDashesRestsAndLeavesWhenTapped) {
  game().SetSiireType(GameManager::SIIRE_30MIN);
  game().OnSiireFlag();
  game().ResetSireTime();
  engine().clock().advanceSeconds(16);
  // Arrival: shop side, tier 0, HANATARE; kid: base spot, from the left, y 330 + 50,
  // hop (5, 10), gravity 0.5.
  ScriptInts({80, 0, 0, 0, 80, 50, 5, 10});
  ScriptFloats({0.5f});
  RunManager(1);
  ASSERT_EQ(manager->GetGakis().size(), 1u);
  const CGaki& kid = *manager->GetGakis().front();
  EXPECT_EQ(kid.GetPosition().x, -50.0f + 5.0f);
  EXPECT_FALSE(kid.GetIsBad());

  std::vector<GAKI_STATE> states = {kid.GetState()};
  for (int frame = 0; frame < 1200 && kid.GetState() != STATE_STAY; ++frame) {
    EXPECT_EQ(kid.GetSprite()->getGlobalZOrder(), 20.0f);
    RunManager(1);
    if (kid.GetState() != states.back()) states.push_back(kid.GetState());
  }
  EXPECT_EQ(states, (std::vector<GAKI_STATE>{STATE_ENTER, STATE_WALK, STATE_STAY}));
  EXPECT_GE(kid.GetPosition().x, 200.0f);
  EXPECT_LE(kid.GetPosition().x, 500.0f);
  RunManager(200);
  const int money = shop->GetMyMoney();

  manager->OnTouchBegan(kid.GetSprite()->getPosition());

  EXPECT_EQ(kid.GetState(), STATE_GO_OUT);
  EXPECT_EQ(shop->GetMyMoney() - money, 10);
  EXPECT_EQ(game().GetGakiTypeNumNow(CGaki::HANATARE), 0);
  EXPECT_EQ(game().GetGakiShopNumNow(CGaki::HANATARE), 0);
  RunManager(120);
  EXPECT_TRUE(manager->GetGakis().empty());
}

TEST_F(HanatareTest, RestoredKidReachesItsSpotAtOnceAndHopsOnItsFifteenthIdleFrame) {
  game().OnSiireFlag();
  auto kid = Restore(0.0f);
  EXPECT_EQ(kid->GetState(), STATE_STAY);
  for (int frame = 1; frame <= 15; ++frame) {
    kid->Update(kFrame);
    EXPECT_EQ(kid->GetPosition(), engine::point(310.0f, 510.0f)) << frame;
  }
  kid->Update(kFrame);
  EXPECT_EQ(kid->GetPosition().y, 520.0f);
}

TEST_F(HanatareTest, SavedBadKidStartsItsTantrumWithoutRecounting) {
  game().OnSiireFlag();
  auto kid = Restore(CGaki::kBadWaitMarker);
  EXPECT_TRUE(kid->GetIsBad());
  kid->Update(kFrame);  // drops below its spot
  kid->Update(kFrame);
  EXPECT_EQ(kid->GetState(), STATE_BAD);
  const float ground = kid->GetPosition().y;
  kid->Update(kFrame);  // the tantrum's first jump
  EXPECT_GT(kid->GetPosition().y, ground);
  EXPECT_EQ(game().GetGakiNowBad(CGaki::HANATARE), 0);
}

struct TantrumCase {
  const char* name;
  bool inShop;
  engine::point ground;  // where the tantrum starts
};

class HanatareTantrumTest : public HanatareTest,
                            public ::testing::WithParamInterface<TantrumCase> {};

// A saved bad kid drops 1.3 below its spot in its first frame and starts its tantrum in
// the second: in the shop where it stands, on the street set back onto its spot.
TEST_P(HanatareTantrumTest, StartsWhereTheSideSaysAndJumpsEveryTenthFrame) {
  const TantrumCase& c = GetParam();
  game().OnSiireFlag();
  auto kid = Restore(CGaki::kBadWaitMarker, 0, c.inShop);
  kid->Update(kFrame);
  kid->Update(kFrame);
  ASSERT_EQ(kid->GetState(), STATE_BAD);
  EXPECT_NEAR(kid->GetPosition().x, c.ground.x, 1e-3);
  EXPECT_NEAR(kid->GetPosition().y, c.ground.y, 1e-3);

  // Jumps of 13 at frames 0 and 10 of the tantrum, falling 3 more every frame.
  const float heights[] = {13, 23, 30, 34, 35, 33, 28, 20, 9, -5, 8};
  for (float height : heights) {
    kid->Update(kFrame);
    EXPECT_NEAR(kid->GetPosition().y - c.ground.y, height, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, HanatareTantrumTest,
                         ::testing::Values(TantrumCase{"Shop", true, {310.0f, 508.7f}},
                                           TantrumCase{"Street", false, {-530.0f, 510.0f}}),
                         [](const ::testing::TestParamInfo<TantrumCase>& info) {
                           return info.param.name;
                         });

TEST_F(HanatareTest, LeavingKidPassesTheBoundOnItsThirtySeventhFrame) {
  game().OnSiireFlag();
  auto kid = Restore(0.0f, -10);
  CountKid(CGaki::HANATARE, true, false);
  ScriptInts({60});  // to the right
  ScriptFloats({-0.5f});
  kid->SetupGoOUT();
  engine::Sprite* sprite = kid->GetSprite();
  sprite->retain();

  int frames = 0;
  while (!kid->isDelete() && frames < 100) {
    kid->Update(kFrame);
    ++frames;
  }

  EXPECT_EQ(frames, 37);
  EXPECT_GT(kid->GetPosition().x, 840.0f);
  EXPECT_EQ(sprite->getParent(), nullptr);
  kid->Update(kFrame);  // a finished kid no longer touches its sprite
  sprite->release();
}

}  // namespace
