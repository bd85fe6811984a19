// The movement that is each kind's own: its arrival, its tantrum and its way out, with
// scripted draws. Kids are restored in the shop at spot 0 (310, 510) unless said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "kid_fixture.h"
#include "kids/GakiFactory.h"

namespace {

constexpr engine::point kSpot0{310.0f, 510.0f};

// Restore, Enter and Tap clear the script before they return, so a test that needs draws later,
// for an arrival or a tantrum, has to script them after the call.
class KindMovesTest : public KidTest {
 protected:
  KindMovesTest() { game().OnSiireFlag(); }  // no waiting: only saved bad kids are bad

  // CGaki::kBadWaitMarker as waitTime gives a kid that can start its tantrum on arrival. The
  // offset goes through integer draws, so its fractions are cut off; speedDraw is the one float
  // draw.
  std::unique_ptr<CGaki> Restore(CGaki::CHARA_TYPE kind, float waitTime = 0.0f,
                                 engine::point offset = {}, float speedDraw = 1.0f) {
    ScriptInts({0, 0, 0, static_cast<int>(offset.x), static_cast<int>(offset.y)});
    ScriptFloats({speedDraw});
    auto kid = CreateRestoringGaki(kind, manager.get(), shop.get(), layer, waitTime, true);
    random().ClearScript();
    return kid;
  }

  std::unique_ptr<CGaki> Enter(CGaki::CHARA_TYPE kind, std::initializer_list<int> ints,
                               std::initializer_list<float> floats) {
    ScriptInts(ints);
    ScriptFloats(floats);
    auto kid = CreateEnteringGaki(kind, manager.get(), shop.get(), layer, true);
    random().ClearScript();
    return kid;
  }

  // Taps the kid with leaveDir (1, 0), then the kind's own leaving draws.
  void Tap(CGaki& kid, std::initializer_list<int> kindInts = {},
           std::initializer_list<float> kindFloats = {}) {
    CountKid(kid.GetCharaType(), true, kid.GetIsBad());
    random().PushInt(60);
    random().PushFloat(0.0f);
    ScriptInts(kindInts);
    ScriptFloats(kindFloats);
    kid.SetupGoOUT();
    random().ClearScript();
  }

  // Positions after each of the next frames.
  static std::vector<engine::point> Run(CGaki& kid, int frames) {
    std::vector<engine::point> path;
    for (int i = 0; i < frames; ++i) {
      kid.Update(kFrame);
      path.push_back(kid.GetPosition());
    }
    return path;
  }

  static std::vector<engine::point> RunUntilDeleted(CGaki& kid, int maxFrames = 2000) {
    std::vector<engine::point> path;
    while (!kid.isDelete() && static_cast<int>(path.size()) < maxFrames) {
      kid.Update(kFrame);
      path.push_back(kid.GetPosition());
    }
    EXPECT_TRUE(kid.isDelete());
    return path;
  }

  // Frames whose rise beats the one before: a take-off from the ground.
  static int CountTakeOffs(const std::vector<engine::point>& path) {
    int takeOffs = 0;
    // A rise needs two points and a comparison needs two rises, so counting starts at the third
    // point. Heights 510, 515, 518, 510, 515 give rises 5, 3, -8, 5, and only the last beats the
    // one before it: one take-off. The 0.01 keeps rounding in a steady motion from counting.
    for (size_t i = 2; i < path.size(); ++i) {
      const float rise = path[i].y - path[i - 1].y;
      const float before = path[i - 1].y - path[i - 2].y;
      if (rise > before + 0.01f) ++takeOffs;
    }
    return takeOffs;
  }
};

// --- REMAN --------------------------------------------------------------------------

TEST_F(KindMovesTest, RemanHopAtASpotComesBackToItsHeightInSixteenFrames) {
  auto kid = Restore(CGaki::REMAN, 0.0f, {}, 8.0f);
  ScriptInts({5, 10});  // arrives: next spot 5, and it hops
  kid->Update(kFrame);
  const auto hop = Run(*kid, 16);
  EXPECT_EQ(hop.front().y, kSpot0.y + 12.0f);
  EXPECT_NEAR(hop.back().y, kSpot0.y, 1e-3f);
}

// 522 is where one frame of the hop leaves the kid, as in the test above. The same height through
// 60 tantrum frames shows that the rest of the hop is dropped: the kid neither climbs on nor comes
// down.
TEST_F(KindMovesTest, RemanTantrumStartedMidHopStaysAtItsHeight) {
  auto kid = Restore(CGaki::REMAN, CGaki::kBadWaitMarker, {}, 8.0f);
  ScriptInts({5, 10, 99, 99, 0});
  Run(*kid, 3);
  EXPECT_EQ(kid->GetState(), STATE_BAD);
  for (const engine::point& p : Run(*kid, 60)) EXPECT_EQ(p.y, kSpot0.y + 12.0f);
}

TEST_F(KindMovesTest, RemanDashesOffBrakingToThreeAndWobblesBelowTen) {
  auto kid = Restore(CGaki::REMAN);
  Tap(*kid, {}, {13.0f});
  // A model of the speed, kept beside the kid: the kid moves by the current step first and brakes
  // by 2% afterwards. From 13 the step is 12.74 in the second frame, about 9.997 after 13
  // brakings, where wobbling may begin, and about 2.975 after 73, where braking stops.
  float step = 13.0f;
  float x = kSpot0.x;
  bool wobbled = false;
  int frames = 0;
  while (!kid->isDelete() && frames < 200) {
    kid->Update(kFrame);
    ++frames;
    EXPECT_NEAR(kid->GetPosition().x - x, step, 1e-3f) << frames;
    EXPECT_EQ(kid->GetPosition().y, kSpot0.y);
    if (step > 3.0f) step *= 0.98f;
    const float rotation = kid->GetSprite()->getRotation();
    if (step >= 10.0f) {
      EXPECT_EQ(rotation, 0.0f) << frames;
    } else if (rotation != 0.0f) {
      wobbled = true;
    }
    x = kid->GetPosition().x;
  }
  EXPECT_TRUE(kid->isDelete());
  EXPECT_TRUE(wobbled);
  EXPECT_LE(step, 3.0f);  // it reached its cruising speed before the bound
  EXPECT_GT(step, 2.9f);
}

// --- SHACYO -------------------------------------------------------------------------

TEST_F(KindMovesTest, ShacyoBouncesOnceStraightUpTwistingThenStandsUntilItWalks) {
  // From the left: take-off (5, 5), gravity 0.35, twists the positive way.
  auto kid = Enter(CGaki::SHACYO, {0, 80, 5, 5, 30}, {0.35f});
  for (int i = 0; i < 100; ++i) {
    random().PushInt(50);  // no small hop on the line
    random().PushFloat(3.0f);
  }
  std::vector<engine::point> path;
  std::vector<float> skews;
  // The position is also stored after the update that ends STATE_ENTER, so the last point belongs
  // to a kid that already walks. The second search and the height check below leave that point
  // out.
  while (kid->GetState() == STATE_ENTER && path.size() < 300) {
    kid->Update(kFrame);
    path.push_back(kid->GetPosition());
    skews.push_back(kid->GetSprite()->getRotationSkewY());
  }
  ASSERT_EQ(kid->GetState(), STATE_WALK);
  EXPECT_GT(path.size(), 120u);
  const auto below = [](engine::point p) { return p.y < 330.0f; };
  const auto first = std::find_if(path.begin(), path.end(), below);
  const auto second = std::find_if(first + 1, path.end() - 1, below);
  ASSERT_LT(first - path.begin(), 60);
  ASSERT_GT(second - path.begin(), 60);
  // The frame at first dips under 330 and the next one is at 336, so the bounce rises from the
  // line itself and not from the lower point.
  EXPECT_FLOAT_EQ((first + 1)->y, 330.0f + 5.0f * 1.2f);  // the bounce, 1.2 times higher
  for (auto it = first + 1; it != path.end(); ++it) EXPECT_EQ(it->x, (first + 1)->x);
  for (auto it = second + 2; it != path.end() - 1; ++it) EXPECT_EQ(it->y, (second + 1)->y);

  // The twist starts after the bounce, 25 a frame up to 175, then stays at 360.
  const size_t bounce = first - path.begin() + 1;
  for (size_t i = 0; i <= bounce; ++i) EXPECT_EQ(skews[i], 0.0f) << i;
  // With k = 1 the skew is 25 at bounce + 2, with k = 7 it is 175 at bounce + 8, and from bounce +
  // 9 it is 360. The last loop ends before index 60, ahead of the second landing asserted above.
  for (size_t k = 1; k <= 7; ++k) EXPECT_EQ(skews[bounce + 1 + k], 25.0f * k) << k;
  for (size_t i = bounce + 9; i < 60; ++i) EXPECT_EQ(skews[i], 360.0f) << i;
}

TEST_F(KindMovesTest, ShacyoLeapsStraightUpTwistingAndRunsFromWhereItLands) {
  auto kid = Restore(CGaki::SHACYO);
  Tap(*kid, {70});  // twists the negative way
  int frames = 0;
  // The exact comparison works because the leap leaves x untouched: the loop ends in the first
  // frame that runs. That step is 5 and the next 5.5, so x goes from 310 to 315 and then 320.5.
  while (kid->GetPosition().x == kSpot0.x && frames < 100) {
    kid->Update(kFrame);
    ++frames;
    if (frames == 20) {
      EXPECT_EQ(kid->GetSprite()->getRotationSkewY(), -360.0f);
    }
  }
  EXPECT_GT(frames, 60);
  EXPECT_LT(frames, 70);
  EXPECT_EQ(kid->GetPosition(), engine::point(kSpot0.x + 5.0f, kSpot0.y));
  kid->Update(kFrame);
  EXPECT_FLOAT_EQ(kid->GetPosition().x, kSpot0.x + 5.0f + 5.5f);
}

// --- MUSHISENSHI --------------------------------------------------------------------

struct JerkCase {
  bool mirrored;
  float firstCycle;  // rotation after the first jerk
  float laterCycle;
};

class MushiSenshiJerkTest : public KindMovesTest, public ::testing::WithParamInterface<JerkCase> {};

TEST_P(MushiSenshiJerkTest, JerksTheWayItFacesInSeventyFrameCycles) {
  const JerkCase& c = GetParam();
  auto kid = Restore(CGaki::MUSHISENSHI, CGaki::kBadWaitMarker, {}, 3.0f);
  kid->GetSprite()->setFlippedX(c.mirrored);
  ScriptInts({5, 50, 0});
  kid->Update(kFrame);
  ASSERT_EQ(kid->GetState(), STATE_BAD);

  // Frame 8 of the tantrum is inside the first jerk. 8 + 63 = 71 is the first frame of the second
  // cycle, upright again, and 71 + 7 = 78 is frame 8 of that cycle, 70 frames on.
  Run(*kid, 8);
  EXPECT_FLOAT_EQ(kid->GetSprite()->getRotation(), c.firstCycle);
  Run(*kid, 63);
  EXPECT_EQ(kid->GetSprite()->getRotation(), 0.0f);
  Run(*kid, 7);
  EXPECT_FLOAT_EQ(kid->GetSprite()->getRotation(), c.laterCycle);
  EXPECT_EQ(kid->GetSprite()->isFlippedX(), c.mirrored);
}

INSTANTIATE_TEST_SUITE_P(Facing, MushiSenshiJerkTest,
                         ::testing::Values(JerkCase{true, 2.0f, -2.0f},
                                           JerkCase{false, -2.0f, 2.0f}));

TEST_F(KindMovesTest, MushiSenshiSpringsAwayInAnArcSpinning) {
  auto kid = Restore(CGaki::MUSHISENSHI);
  Tap(*kid, {10});  // to the right
  const auto path = RunUntilDeleted(*kid, 60);
  for (size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i].x - path[i - 1].x, 10.0f);
  const auto top = std::max_element(path.begin(), path.end(),
                                    [](engine::point a, engine::point b) { return a.y < b.y; });
  EXPECT_NEAR(top - path.begin(), 16, 1);
}

// Its wait drifts by (sin(f x 0.2), cos(f x 0.2 + f x 0.1)) for counted frames f of 0 to
// 59, each product rounded on its own; the hop at frame 60 comes back to that height.
TEST_F(KindMovesTest, MushiSenshiCirclesAtItsSpotThenHopsBackToItsHeight) {
  auto kid = Restore(CGaki::MUSHISENSHI);
  ScriptInts({5, 0});  // arrival: next spot 5
  kid->Update(kFrame);
  engine::point expected = kSpot0;
  const auto drift = Run(*kid, 60);
  for (int f = 0; f < 60; ++f) {
    const float frame = static_cast<float>(f);
    expected += engine::point(std::sin(frame * 0.2f), std::cos(frame * 0.2f + frame * 0.1f));
    // Compared exactly, so a rounding difference in one frame would fail here instead of building
    // up. Frame 0 adds (0, 1) and gives (310, 511); frame 1 adds about (0.199, 0.955).
    ASSERT_EQ(drift[f], expected) << f;
  }
  const auto hop = Run(*kid, 40);
  EXPECT_GT(hop[10].y, expected.y + 10.0f);
  EXPECT_EQ(hop.back(), expected);
}

// --- SHOUGAKUSEI --------------------------------------------------------------------

TEST_F(KindMovesTest, ShougakuseiTipsOverLiesAtLeast501FramesAndGetsUp) {
  // From the left: take-off (5, 5), gravity 0.35.
  auto kid = Enter(CGaki::SHOUGAKUSEI, {0, 80, 5, 5, 50}, {0.35f});
  int frames = 0;
  float most = 0.0f;
  while (kid->GetState() == STATE_ENTER && frames < 3000) {
    kid->Update(kFrame);
    ++frames;
    const float tilt = kid->GetSprite()->getRotation();
    ASSERT_GE(tilt, 0.0f) << frames;  // it tips to its own side only
    most = std::max(most, tilt);
  }
  EXPECT_EQ(kid->GetState(), STATE_WALK);
  EXPECT_GT(frames, 501);
  EXPECT_GE(most, 84.0f);
  EXPECT_EQ(kid->GetSprite()->getRotation(), 0.0f);
}

TEST_F(KindMovesTest, ShougakuseiHopsBackFourTimesThenTrotsOff) {
  auto kid = Restore(CGaki::SHOUGAKUSEI);
  Tap(*kid, {}, {0.5f});  // trots at 6 x 0.5 units a frame
  const auto path = RunUntilDeleted(*kid);
  // The trot is the first motion to the right, so the first step with growing x marks its start,
  // and only the points up to it are counted. At 3 units a frame the way from 310 to 840 takes at
  // least 177 frames, well inside the limit of 2000.
  const auto turn = std::adjacent_find(path.begin(), path.end(),
                                       [](engine::point a, engine::point b) { return b.x > a.x; });
  EXPECT_EQ(CountTakeOffs(std::vector<engine::point>(path.begin(), turn + 1)), 4);
  EXPECT_GT(path.back().x, 840.0f);
}

// --- KUMICHO ------------------------------------------------------------------------

TEST_F(KindMovesTest, KumichoShakesInBurstsWhereItWasRestoredBad) {
  auto kid = Restore(CGaki::KUMICHO, CGaki::kBadWaitMarker);
  ScriptInts({99, 5, 0});  // no stop, arrival with next spot 5, tantrum
  kid->Update(kFrame);
  ASSERT_EQ(kid->GetState(), STATE_BAD);
  // The two runs below take 7 + 6 = 13 of these 20 draws, so the shaking does not run out of
  // scripted values.
  for (int i = 0; i < 20; ++i) random().PushInt(4);

  const size_t before = random().ScriptedIntsLeft();
  const auto first = Run(*kid, 61);
  const size_t afterFirst = random().ScriptedIntsLeft();
  Run(*kid, 61);
  EXPECT_EQ(before - afterFirst, 7u);
  EXPECT_EQ(afterFirst - random().ScriptedIntsLeft(), 6u);
  // A draw of 4 puts the kid at 314 in all 61 frames. The offset is thus measured from the spot:
  // added to the last position, a second 4 would give 318. Spot 5, drawn at the arrival, plays no
  // part.
  for (const engine::point& p : first) EXPECT_EQ(p, engine::point(kSpot0.x + 4.0f, kSpot0.y));
}

TEST_F(KindMovesTest, KumichoBouncesSixTimesThenWalksOffSteadily) {
  auto kid = Restore(CGaki::KUMICHO);
  Tap(*kid, {50});
  const auto path = RunUntilDeleted(*kid);
  const auto walk = std::adjacent_find(path.begin(), path.end(),
                                       [](engine::point a, engine::point b) { return b.x != a.x; });
  EXPECT_EQ(CountTakeOffs(std::vector<engine::point>(path.begin(), walk + 1)), 6);
  for (auto it = walk + 1; it != path.end(); ++it) EXPECT_EQ(it->x - (it - 1)->x, 5.0f);
}

// --- WARASHI ------------------------------------------------------------------------

TEST_F(KindMovesTest, WarashiHoversOverItsSpotFadingInAndOut) {
  auto kid = Restore(CGaki::WARASHI, CGaki::kBadWaitMarker);
  ScriptInts({5, 0});  // arrival with next spot 5 (360, 470), tantrum over it
  kid->Update(kFrame);
  ASSERT_EQ(kid->GetState(), STATE_BAD);
  // Opacity changes by one a frame: 255 - 80 = 175, + 40 = 215, - 60 = 155, + 100 = 255, which
  // makes a cycle of 280 frames. Two frames later the value is 254, so only one of them has
  // lowered it.
  const std::vector<std::pair<int, int>> fades = {{80, 175}, {40, 215}, {60, 155}, {100, 255}};
  for (const auto& [frames, opacity] : fades) {
    for (const engine::point& p : Run(*kid, frames)) {
      // The height is that of spot 5, within 16, while x stays that of spot 0.
      EXPECT_NEAR(p.y, 470.0f, 16.0f);
      EXPECT_EQ(p.x, kSpot0.x);
    }
    EXPECT_EQ(kid->GetSprite()->getOpacity(), opacity) << frames;
  }
  Run(*kid, 2);
  EXPECT_EQ(kid->GetSprite()->getOpacity(), 254);  // a new cycle
}

TEST_F(KindMovesTest, WarashiDriftsInHighAndWalksOnlyAfterFrame300) {
  auto kid = Enter(CGaki::WARASHI, {0, 80}, {});
  const auto drift = Run(*kid, 150);
  for (const engine::point& p : drift) EXPECT_GT(p.y, 430.0f);
  int frames = 150;
  while (kid->GetState() == STATE_ENTER && frames < 1000) {
    kid->Update(kFrame);
    ++frames;
  }
  EXPECT_EQ(kid->GetState(), STATE_WALK);
  EXPECT_GT(frames, 300);
}

TEST_F(KindMovesTest, WarashiRegainsItsOpacityWhileItRisesAway) {
  auto kid = Restore(CGaki::WARASHI);
  // Stands for a kid tapped in the middle of a fade. One unit a frame brings 200 to 230 in 30
  // frames.
  kid->GetSprite()->setOpacity(200);
  Tap(*kid);
  const auto path = Run(*kid, 30);
  EXPECT_EQ(kid->GetSprite()->getOpacity(), 230);
  for (size_t i = 2; i < path.size(); ++i) {
    EXPECT_GT(path[i].y - path[i - 1].y, path[i - 1].y - path[i - 2].y);  // rising faster
  }
  RunUntilDeleted(*kid, 200);
}

}  // namespace
