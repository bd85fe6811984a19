// Every kind of child: its constructors, entry points, price, coins and patience, and a
// whole visit from arrival to leaving, made through the kid factory.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kid_fixture.h"
#include "kid_moments.h"
#include "kids/GakiFactory.h"

namespace {

struct KindRow {
  const char* name;
  CGaki::CHARA_TYPE kind;
  int price;
  int coins;
  int patience;  // seconds at sweets level 1
};

const KindRow kKinds[] = {
    {"Hanatare", CGaki::HANATARE, 10, 1, 28800},
    {"Okame", CGaki::OKAME, 5, 1, 28800},
    {"Shusai", CGaki::SHUSAI, 10, 1, 28800},
    {"Debchin", CGaki::DEBCHIN, 10, 1, 28800},
    {"Deko", CGaki::DEKO, 10, 1, 28800},
    {"Taisho", CGaki::TAISHO, 40, 2, 28800},
    {"Reman", CGaki::REMAN, 100, 2, 28800},
    {"Shacyo", CGaki::SHACYO, 150, 2, 21600},
    {"MushiSenshi", CGaki::MUSHISENSHI, 5, 1, 21600},
    {"Shougakusei", CGaki::SHOUGAKUSEI, 50, 2, 21600},
    {"Kumicho", CGaki::KUMICHO, 300, 5, 14400},
    {"Warashi", CGaki::WARASHI, 150, 3, 14400},
};

std::string RowName(const ::testing::TestParamInfo<KindRow>& info) {
  return info.param.name;
}

// --- where each kind enters ----------------------------------------------------------

using moments::Draw;
using moments::F;
using moments::I;

// How a kind enters: its right end in the shop and whether the scroll is added there,
// its height, its draws after the side and the height (the walk target drawn apart),
// whether its sprite faces the way it goes from the start, and its first state.
struct EntryRow {
  const char* name;
  CGaki::CHARA_TYPE kind;
  float shopRightX;
  bool withScroll;
  float y;                     // with a height draw of 20 where the kind draws one
  std::optional<Draw> height;  // the draw added to the floor line
  bool drawsTarget;            // draws targetX right after the side and height
  std::vector<Draw> draws;
  bool facesItsWay;
  GAKI_STATE state;
};

// clang-format off
const EntryRow kEntries[] = {
    {"Hanatare", CGaki::HANATARE, 610, true, 350, I(5, 80, 20), false,
     {I(5, 6, 5), I(9, 12, 10), F(0.5f, 0.8f, 0.5f)}, false, STATE_ENTER},
    {"Okame", CGaki::OKAME, 610, false, 350, I(5, 80, 20), false,
     {I(3, 5, 4), I(5, 8, 6), F(0.2f, 0.5f, 0.3f)}, true, STATE_ENTER},
    {"Shusai", CGaki::SHUSAI, 620, true, 330, std::nullopt, false, {}, false, STATE_ENTER},
    {"Debchin", CGaki::DEBCHIN, 610, true, 350, I(5, 80, 20), false,
     {F(3, 4, 3.5f), F(3, 4, 3.5f), F(0.05f, 0.1f, 0.05f)}, true, STATE_ENTER},
    {"Deko", CGaki::DEKO, 610, true, 350, I(5, 80, 20), true, {F(1, 3, 2)}, false, STATE_WALK},
    {"Taisho", CGaki::TAISHO, 610, true, 330, std::nullopt, true, {F(3, 6, 4)}, false, STATE_WALK},
    {"Reman", CGaki::REMAN, 610, true, 350, I(5, 30, 20), false,
     {I(4, 6, 5), I(5, 8, 6), F(0.4f, 0.7f, 0.5f)}, true, STATE_ENTER},
    {"Shacyo", CGaki::SHACYO, 620, true, 340, std::nullopt, false,
     {I(5, 6, 5), I(5, 6, 5), F(0.3f, 0.4f, 0.35f), I(0, 100, 30)}, true, STATE_ENTER},
    {"MushiSenshi", CGaki::MUSHISENSHI, 620, true, 340, std::nullopt, false,
     {I(4, 5, 4), I(10, 11, 10), F(0.3f, 0.4f, 0.35f), I(0, 100, 30)}, false, STATE_ENTER},
    {"Shougakusei", CGaki::SHOUGAKUSEI, 620, true, 340, std::nullopt, false,
     {I(5, 6, 5), I(5, 6, 5), F(0.3f, 0.4f, 0.35f), I(0, 100, 30)}, true, STATE_ENTER},
    {"Kumicho", CGaki::KUMICHO, 610, true, 330, std::nullopt, false, {}, false, STATE_ENTER},
    {"Warashi", CGaki::WARASHI, 620, true, 530, std::nullopt, false, {}, true, STATE_ENTER},
};
// clang-format on

// A view of the world at the arrival and the side draw, with the side that must follow:
// in the shop the right end unless the draw is above 49 and the shop front is in focus,
// on the street the right end only for a draw above 49 with the back yard in focus.
struct EntryView {
  const char* name;
  bool inShop;
  float offset;
  bool shopFocus;
  int sideDraw;
  bool fromRight;
};

const EntryView kViews[] = {
    {"ShopFrontLeft", true, 0, true, 50, false},
    {"ShopFrontRight", true, 0, true, 49, true},
    {"ShopBackYard", true, 640, false, 50, true},
    {"ShopScrollingToBackYard", true, 320, false, 50, true},
    {"ShopScrollingToFront", true, 320, true, 50, false},
    {"StreetFront", false, 0, true, 50, false},
    {"StreetBackYardRight", false, 640, false, 50, true},
    {"StreetBackYardLeft", false, 640, false, 49, false},
    {"StreetScrollingToBackYard", false, 320, false, 50, true},
};

std::vector<moments::Scenario> AllEntries() {
  std::vector<moments::Scenario> all;
  for (const EntryRow& row : kEntries) {
    for (const EntryView& view : kViews) {
      moments::Step draws = moments::Script({I(0, 10, 0), I(0, 100, view.sideDraw)});
      if (row.height) draws.draws.push_back(*row.height);
      if (row.drawsTarget) {
        draws.draws.push_back(view.inShop ? F(250, 450, 300) : F(-500, -200, -300));
      }
      draws.draws.insert(draws.draws.end(), row.draws.begin(), row.draws.end());
      float x = view.fromRight ? 50.0f : -620.0f;
      if (view.inShop) {
        x = (view.fromRight ? row.shopRightX : -50.0f) + (row.withScroll ? view.offset : 0.0f);
      }
      const moments::Look look = moments::See()
                                     .Pos(x, row.y)
                                     .DrawnAt(x, row.y)
                                     .Mirrored(row.facesItsWay && !view.fromRight)
                                     .In(row.state)
                                     .Z(15)
                                     .Scale(1)
                                     .Bad(false)
                                     .Shows(kKindFrames[row.kind].normal)
                                     .InRunningScene();
      all.push_back({std::string(row.name) + view.name,
                     row.kind,
                     view.inShop,
                     {moments::View(view.offset, view.shopFocus), draws, moments::Enter(),
                      moments::Run(0, look)}});
    }
  }
  return all;
}

}  // namespace

namespace moments {
INSTANTIATE_TEST_SUITE_P(Entries, KindMomentsTest, ::testing::ValuesIn(AllEntries()), ScenarioName);
}  // namespace moments

namespace {

// --- restoring, patience and pay -------------------------------------------------------

class KindTableTest : public KidTest, public ::testing::WithParamInterface<KindRow> {
 protected:
  // Restored at the spot plus (10, -20).
  std::unique_ptr<CGaki> Restore(float waitTime, bool inShop = true, int spot = 4) {
    ScriptInts({0, 0, spot, 10, -20});
    ScriptFloats({1.0f});
    auto kid =
        CreateRestoringGaki(GetParam().kind, manager.get(), shop.get(), layer, waitTime, inShop);
    random().ClearScript();
    return kid;
  }
};

// The resting spots by index, inside the shop and on the street.
const engine::point kShopSpots[CGaki::kSpotCount] = {{310, 510}, {280, 470}, {250, 430}, {220, 370},
                                                     {330, 510}, {360, 470}, {390, 430}, {440, 350},
                                                     {350, 450}, {350, 410}, {350, 370}};
const engine::point kStreetSpots[CGaki::kSpotCount] = {
    {-530, 510}, {-470, 470}, {-540, 430}, {-430, 470}, {-450, 430}, {-530, 370},
    {-280, 470}, {-280, 430}, {-280, 370}, {-130, 430}, {-100, 350}};

TEST_P(KindTableTest, RestoresRestingOnItsSpot) {
  for (int spot = 0; spot < CGaki::kSpotCount; ++spot) {
    for (bool inShop : {true, false}) {
      SCOPED_TRACE(std::to_string(spot) + (inShop ? " in the shop" : " on the street"));
      auto kid = Restore(0.0f, inShop, spot);
      EXPECT_EQ(kid->GetCharaType(), GetParam().kind);
      EXPECT_EQ(kid->GetState(), STATE_STAY);
      const engine::point at = (inShop ? kShopSpots : kStreetSpots)[spot];
      EXPECT_EQ(kid->GetPosition(), engine::point(at.x + 10.0f, at.y - 20.0f));
      EXPECT_EQ(kid->GetSprite()->getParent(), layer);
      EXPECT_FALSE(kid->GetIsBad());
    }
  }

  auto savedBad = Restore(CGaki::kBadWaitMarker);
  EXPECT_TRUE(savedBad->GetIsBad());
  EXPECT_TRUE(Shows(savedBad->GetSprite(), kKindFrames[GetParam().kind].bad));
  // The float just below the marker is a waiting time like any other.
  auto waitedLong = Restore(2147483520.0f);
  EXPECT_FALSE(waitedLong->GetIsBad());
  EXPECT_TRUE(Shows(waitedLong->GetSprite(), kKindFrames[GetParam().kind].normal));
  EXPECT_EQ(game().GetGakiNowBad(GetParam().kind), 0);  // the loaded counters count it
}

TEST_P(KindTableTest, TurnsBadOnceItsPatienceIsSpent) {
  const float patience = static_cast<float>(GetParam().patience);
  auto patient = Restore(patience);
  auto spent = Restore(patience + 1.0f);
  auto spentOnStreet = Restore(patience + 1.0f, false);

  patient->Update(kFrame);
  spent->Update(kFrame);
  spentOnStreet->Update(kFrame);

  EXPECT_FALSE(patient->GetIsBad());
  EXPECT_TRUE(spent->GetIsBad());
  EXPECT_TRUE(spentOnStreet->GetIsBad());
  EXPECT_EQ(game().GetGakiNowBad(GetParam().kind), 2);
  EXPECT_EQ(game().GetShopGakiNowBad(GetParam().kind), 1);
}

TEST_P(KindTableTest, PaysItsPriceInItsCoins) {
  const KindRow& row = GetParam();
  auto kid = Restore(0.0f);
  CountKid(row.kind, true, false);
  shop->AddDummyMoney(-400);  // the counter lags the money owned: every coin shows in full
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

void PrintTo(const VisitCase& c, std::ostream* os) {
  *os << c.row.name << (c.inShop ? " in the shop" : " on the street");
}

class KindVisitTest : public KidTest, public ::testing::WithParamInterface<VisitCase> {};

// Whatever the kind draws, every frame draws it at its world x plus the scroll of the
// view, and its sprite leaves the scene on the very frame it is finished, not before.
TEST_P(KindVisitTest, DrawnAtWorldXPlusScrollAndLeavesTheSceneWhenFinished) {
  const VisitCase& c = GetParam();
  const float scroll = c.inShop ? 0.0f : 640.0f;
  game().SetOffsetPositionX(scroll);
  auto kid = CreateRestoringGaki(c.row.kind, manager.get(), shop.get(), layer,
                                 CGaki::kBadWaitMarker, c.inShop);
  CountKid(c.row.kind, c.inShop, true);
  engine::Sprite* sprite = kid->GetSprite();
  sprite->retain();
  for (int frame = 0; frame < 300; ++frame) {
    kid->Update(kFrame);
    ASSERT_EQ(sprite->getPositionX(), scroll + kid->GetPosition().x) << frame;
    ASSERT_EQ(sprite->getPositionY(), kid->GetPosition().y) << frame;
  }
  kid->SetupGoOUT();
  EXPECT_EQ(game().GetGakiTypeNumNow(c.row.kind), 0);
  EXPECT_EQ(game().GetGakiNowBad(c.row.kind), 0);
  for (int frame = 0; frame < 3000 && !kid->isDelete(); ++frame) {
    ASSERT_EQ(sprite->getParent(), layer) << frame;
    kid->Update(kFrame);
    ASSERT_EQ(sprite->getPositionX(), scroll + kid->GetPosition().x) << frame;
  }
  EXPECT_TRUE(kid->isDelete());
  EXPECT_EQ(sprite->getParent(), nullptr);
  sprite->release();
}

INSTANTIATE_TEST_SUITE_P(AllKinds, KindVisitTest, ::testing::ValuesIn(AllVisits()), VisitName);

}  // namespace
