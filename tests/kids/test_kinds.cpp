// Every kind of child: its constructors, entry points, price, coins and patience, and a
// whole visit from arrival to leaving, made through the kid factory.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kid_fixture.h"
#include "kids/GakiFactory.h"

namespace {

struct KindRow {
  const char* name;
  CGaki::CHARA_TYPE kind;
  float shopRightX;      // entry x at the shop's right end
  bool rightWithScroll;  // that x is taken with the scroll offset
  float entryY;          // with an entry height draw of 20 where the kind draws one
  GAKI_STATE firstState;
  int price;
  int coins;
  int patience;  // seconds at sweets level 1
};

const KindRow kKinds[] = {
    {"Hanatare", CGaki::HANATARE, 610, true, 350, STATE_ENTER, 10, 1, 28800},
    {"Okame", CGaki::OKAME, 610, false, 350, STATE_ENTER, 5, 1, 28800},
    {"Shusai", CGaki::SHUSAI, 620, true, 330, STATE_ENTER, 10, 1, 28800},
    {"Debchin", CGaki::DEBCHIN, 610, true, 350, STATE_ENTER, 10, 1, 28800},
    {"Deko", CGaki::DEKO, 610, true, 350, STATE_WALK, 10, 1, 28800},
    {"Taisho", CGaki::TAISHO, 610, true, 330, STATE_WALK, 40, 2, 28800},
    {"Reman", CGaki::REMAN, 610, true, 350, STATE_ENTER, 100, 2, 28800},
    {"Shacyo", CGaki::SHACYO, 620, true, 340, STATE_ENTER, 150, 2, 21600},
    {"MushiSenshi", CGaki::MUSHISENSHI, 620, true, 340, STATE_ENTER, 5, 1, 21600},
    {"Shougakusei", CGaki::SHOUGAKUSEI, 620, true, 340, STATE_ENTER, 50, 2, 21600},
    {"Kumicho", CGaki::KUMICHO, 610, true, 330, STATE_ENTER, 300, 5, 14400},
    {"Warashi", CGaki::WARASHI, 620, true, 530, STATE_ENTER, 150, 3, 14400},
};

std::string RowName(const ::testing::TestParamInfo<KindRow>& info) {
  return info.param.name;
}

constexpr float kBackYardOffset = 640.0f;

class KindTableTest : public KidTest, public ::testing::WithParamInterface<KindRow> {
 protected:
  // Entry draws: the base's spot, the side (80: from the left, unless the back yard in
  // view forces the right in the shop), the entry height.
  std::unique_ptr<CGaki> Enter(bool inShop, int sideDraw = 80) {
    ScriptInts({0, sideDraw, 20});
    auto kid = CreateEnteringGaki(GetParam().kind, manager.get(), shop.get(), layer, inShop);
    random().ClearScript();
    return kid;
  }
  // Restored at spot 4 plus (10, -20).
  std::unique_ptr<CGaki> Restore(float waitTime, bool inShop = true) {
    ScriptInts({0, 0, 4, 10, -20});
    ScriptFloats({1.0f});
    auto kid =
        CreateRestoringGaki(GetParam().kind, manager.get(), shop.get(), layer, waitTime, inShop);
    random().ClearScript();
    return kid;
  }
};

TEST_P(KindTableTest, EntersAtTheEndOfItsArea) {
  const KindRow& row = GetParam();
  auto fromLeft = Enter(true);
  EXPECT_EQ(fromLeft->GetCharaType(), row.kind);
  EXPECT_EQ(fromLeft->GetPosition(), engine::point(-50.0f, row.entryY));
  EXPECT_EQ(fromLeft->GetState(), row.firstState);
  EXPECT_EQ(fromLeft->GetPrice(), row.price);
  EXPECT_FALSE(fromLeft->GetIsBad());
  EXPECT_EQ(fromLeft->GetWaitTime(), 0.0f);
  EXPECT_EQ(fromLeft->GetSprite()->getParent(), engine::Director::getInstance()->getRunningScene());
  EXPECT_EQ(fromLeft->GetSprite()->getGlobalZOrder(), 15.0f);
  EXPECT_EQ(fromLeft->GetSprite()->getScale(), 1.0f);

  EXPECT_EQ(Enter(false)->GetPosition(), engine::point(-620.0f, row.entryY));

  game().OffShopFocus();
  game().SetOffsetPositionX(kBackYardOffset);
  const float right = (row.rightWithScroll ? kBackYardOffset : 0.0f) + row.shopRightX;
  EXPECT_EQ(Enter(true)->GetPosition(), engine::point(right, row.entryY));
  EXPECT_EQ(Enter(false)->GetPosition(), engine::point(50.0f, row.entryY));
  EXPECT_EQ(Enter(false, 20)->GetPosition(), engine::point(-620.0f, row.entryY));
}

TEST_P(KindTableTest, RestoresRestingOnItsSpot) {
  auto inShop = Restore(0.0f);
  EXPECT_EQ(inShop->GetCharaType(), GetParam().kind);
  EXPECT_EQ(inShop->GetState(), STATE_STAY);
  EXPECT_EQ(inShop->GetPosition(), engine::point(340.0f, 490.0f));
  EXPECT_EQ(inShop->GetSprite()->getParent(), layer);
  EXPECT_FALSE(inShop->GetIsBad());

  auto onStreet = Restore(0.0f, false);
  EXPECT_EQ(onStreet->GetPosition(), engine::point(-440.0f, 410.0f));

  auto savedBad = Restore(CGaki::kBadWaitMarker);
  EXPECT_TRUE(savedBad->GetIsBad());
  EXPECT_EQ(game().GetGakiNowBad(GetParam().kind), 0);  // the loaded counters count it
}

TEST_P(KindTableTest, TurnsBadOnceItsPatienceIsSpent) {
  const float patience = static_cast<float>(GetParam().patience);
  auto patient = Restore(patience);
  auto spent = Restore(patience + 1.0f);

  patient->Update(kFrame);
  spent->Update(kFrame);

  EXPECT_FALSE(patient->GetIsBad());
  EXPECT_TRUE(spent->GetIsBad());
  EXPECT_EQ(game().GetGakiNowBad(GetParam().kind), 1);
  EXPECT_EQ(game().GetShopGakiNowBad(GetParam().kind), 1);
}

TEST_P(KindTableTest, PaysItsPriceInItsCoins) {
  const KindRow& row = GetParam();
  auto kid = Restore(0.0f);
  CountKid(row.kind, true, false);
  const int money = shop->GetMyMoney();
  const int shown = shop->GetDummyMoney();

  kid->OnTouchBegan(kid->GetSprite()->getPosition());

  EXPECT_EQ(kid->GetState(), STATE_GO_OUT);
  EXPECT_EQ(shop->GetMyMoney() - money, row.price);
  EXPECT_EQ(manager->GetCoins().size(), static_cast<size_t>(row.coins));
  RunManager(900);
  EXPECT_TRUE(manager->GetCoins().empty());
  EXPECT_EQ(shop->GetDummyMoney() - shown, row.price);
}

// Standing exactly on its spot and its table entry, every step toward either is a
// zero vector: the kid stays put instead of moving to NaN.
TEST_P(KindTableTest, RestoredOnItsBareSpotNeverLeavesTheNumbers) {
  ScriptInts({0, 0, 4, 0, 0});
  ScriptFloats({1.0f});
  auto kid = CreateRestoringGaki(GetParam().kind, manager.get(), shop.get(), layer, 0.0f, true);
  random().ClearScript();
  for (int frame = 0; frame < 600; ++frame) {
    kid->Update(kFrame);
    ASSERT_TRUE(std::isfinite(kid->GetPosition().x) && std::isfinite(kid->GetPosition().y))
        << frame;
    ASSERT_TRUE(std::isfinite(kid->GetSprite()->getScale())) << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindTableTest, ::testing::ValuesIn(kKinds), RowName);

// --- a whole visit ------------------------------------------------------------------

struct VisitCase {
  KindRow row;
  bool inShop;
};

std::vector<VisitCase> AllVisits() {
  std::vector<VisitCase> visits;
  for (const KindRow& row : kKinds) {
    visits.push_back({row, true});
    visits.push_back({row, false});
  }
  return visits;
}

std::string VisitName(const ::testing::TestParamInfo<VisitCase>& info) {
  return std::string(info.param.row.name) + (info.param.inShop ? "InShop" : "OnStreet");
}

class KindVisitTest : public KidTest, public ::testing::WithParamInterface<VisitCase> {
 protected:
  // Runs the kid until done(), at most maxFrames frames; false if it never was.
  template <class Done>
  bool RunUntil(CGaki& kid, int maxFrames, Done done) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      kid.Update(kFrame);
      const engine::point p = kid.GetPosition();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "frame " << frame;
      if (done()) return true;
    }
    return false;
  }

  // Taps the kid and runs it until it is finished and its sprite has left the scene.
  void TapAndLeave(CGaki& kid) {
    engine::Sprite* sprite = kid.GetSprite();
    sprite->retain();
    kid.OnTouchBegan(sprite->getPosition());
    EXPECT_EQ(kid.GetState(), STATE_GO_OUT);
    EXPECT_TRUE(RunUntil(kid, 3000, [&] { return kid.isDelete(); }));
    EXPECT_EQ(sprite->getParent(), nullptr);
    sprite->release();
  }
};

TEST_P(KindVisitTest, ArrivesRestsAndLeavesWhenTapped) {
  const VisitCase& c = GetParam();
  game().OnSiireFlag();
  auto kid = CreateEnteringGaki(c.row.kind, manager.get(), shop.get(), layer, c.inShop);
  CountKid(c.row.kind, c.inShop, false);

  std::vector<GAKI_STATE> states = {kid->GetState()};
  ASSERT_TRUE(RunUntil(*kid, 6000, [&] {
    if (kid->GetState() != states.back()) states.push_back(kid->GetState());
    return kid->GetState() == STATE_STAY;
  }));
  std::vector<GAKI_STATE> expected = {STATE_ENTER, STATE_WALK, STATE_STAY};
  if (c.row.firstState == STATE_WALK) expected.erase(expected.begin());
  EXPECT_EQ(states, expected);

  // Resting and wandering keep it among the spots of its side.
  const float low = c.inShop ? 150.0f : -640.0f;
  const float high = c.inShop ? 520.0f : -20.0f;
  for (int frame = 0; frame < 600; ++frame) {
    kid->Update(kFrame);
    ASSERT_EQ(kid->GetState(), STATE_STAY);
    ASSERT_GE(kid->GetPosition().x, low) << frame;
    ASSERT_LE(kid->GetPosition().x, high) << frame;
  }

  TapAndLeave(*kid);
  EXPECT_EQ(game().GetGakiTypeNumNow(c.row.kind), 0);
}

TEST_P(KindVisitTest, SavedBadKidThrowsItsTantrumAndLeavesWhenTapped) {
  const VisitCase& c = GetParam();
  auto kid = CreateRestoringGaki(c.row.kind, manager.get(), shop.get(), layer,
                                 CGaki::kBadWaitMarker, c.inShop);
  CountKid(c.row.kind, c.inShop, true);

  ASSERT_TRUE(RunUntil(*kid, 3000, [&] { return kid->GetState() == STATE_BAD; }));
  // The tantrum lasts until the kid is tapped.
  EXPECT_FALSE(RunUntil(*kid, 200, [&] { return kid->GetState() != STATE_BAD; }));
  const int money = shop->GetMyMoney();

  TapAndLeave(*kid);
  EXPECT_EQ(shop->GetMyMoney() - money, 1);
  EXPECT_EQ(game().GetGakiNowBad(c.row.kind), 0);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindVisitTest, ::testing::ValuesIn(AllVisits()), VisitName);

}  // namespace
