// A table-driven walk through one kid's life: scripted draws (whose form, bounds and
// order are held as well as their values), frames, a tap, a change of view, and what the
// kid shows at chosen moments. Each kind lists its moments as Scenario rows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/CRandom.h"
#include "kid_fixture.h"
#include "kids/GakiFactory.h"
#include "support/draw_script.h"

namespace moments {

// One scripted draw, named short for the tables.
using Draw = ScriptedDraw;
inline Draw I(int low, int high, int value) {
  return Int(low, high, value);
}
inline Draw F(float low, float high, float value) {
  return Float(low, high, value);
}

// What the kid shows; parts left unset are not looked at. Numbers compare to 4 ULPs
// unless a tolerance is given.
struct Look {
  std::optional<float> x, y;
  float tolerance = 0.0f;
  std::optional<GAKI_STATE> state;
  std::optional<float> rotation, skewY, scale, z;
  std::optional<bool> mirrored, deleted, bad;
  std::optional<int> opacity;
  const char* frame = nullptr;
  std::optional<engine::point> drawnAt;  // the sprite's position on the screen
  bool inRunningScene = false;           // the sprite was added to the running scene

  Look Pos(float px, float py) const { return With(&Look::x, px).With(&Look::y, py); }
  Look X(float v) const { return With(&Look::x, v); }
  Look Y(float v) const { return With(&Look::y, v); }
  Look Near(float t) const { return With(&Look::tolerance, t); }
  Look In(GAKI_STATE s) const { return With(&Look::state, s); }
  Look Rot(float v) const { return With(&Look::rotation, v); }
  Look Skew(float v) const { return With(&Look::skewY, v); }
  Look Scale(float v) const { return With(&Look::scale, v); }
  Look Z(float v) const { return With(&Look::z, v); }
  Look Mirrored(bool v) const { return With(&Look::mirrored, v); }
  Look Deleted(bool v) const { return With(&Look::deleted, v); }
  Look Bad(bool v) const { return With(&Look::bad, v); }
  Look Opacity(int v) const { return With(&Look::opacity, v); }
  Look Shows(const char* name) const { return With(&Look::frame, name); }
  Look DrawnAt(float px, float py) const { return With(&Look::drawnAt, engine::point(px, py)); }
  Look InRunningScene() const { return With(&Look::inRunningScene, true); }

 private:
  // A copy with one part set.
  template <class T, class V>
  Look With(T Look::*part, V value) const {
    Look l = *this;
    l.*part = value;
    return l;
  }
};
inline Look See() {
  return {};
}

// One step of a scenario.
struct Step {
  enum Kind {
    kScript,    // push draws; the next action must take exactly these
    kEnter,     // the entering constructor
    kRestore,   // the restoring constructor, with waitTime
    kRun,       // frames, then look
    kFrames,    // one frame per look
    kTap,       // the start of leaving
    kView,      // scroll offset and shop focus
    kPurchase,  // a purchase period runs (the default) or not
  };
  Kind kind = kRun;
  std::vector<Draw> draws;
  std::vector<Look> looks;
  int frames = 0;
  float value = 0.0f;  // waitTime, or the scroll offset
  bool flag = false;   // shop focus, or the purchase period
};

inline Step StepOf(Step::Kind kind, float value = 0.0f, bool flag = false) {
  Step s;
  s.kind = kind;
  s.value = value;
  s.flag = flag;
  return s;
}
inline Step Script(std::initializer_list<Draw> draws) {
  Step s = StepOf(Step::kScript);
  s.draws = draws;
  return s;
}
inline Step Enter() {
  return StepOf(Step::kEnter);
}
inline Step Restore(float waitTime = 0.0f) {
  return StepOf(Step::kRestore, waitTime);
}
// Runs n frames (0: none), then checks the look.
inline Step Run(int n, Look look = See()) {
  Step s = StepOf(Step::kRun);
  s.frames = n;
  s.looks = {look};
  return s;
}
inline Step Frames(std::initializer_list<Look> looks) {
  Step s = StepOf(Step::kFrames);
  s.looks = looks;
  return s;
}
inline Step Tap() {
  return StepOf(Step::kTap);
}
inline Step View(float offset, bool shopFocus) {
  return StepOf(Step::kView, offset, shopFocus);
}
inline Step Purchase(bool on) {
  return StepOf(Step::kPurchase, 0.0f, on);
}

// The restoring constructor's draws after the base's spot: the side, the spot, the
// kind's speed, the offset.
inline Step RestoreDraws(int side, int spot, Draw speed, int offsetX, int offsetY) {
  return Script({I(0, 10, 0), I(0, 100, side), I(0, 10, spot), speed, I(-30, 30, offsetX),
                 I(-60, 0, offsetY)});
}
// The common start of leaving: to the right (draw 50) or left (49), with the fall.
inline Step LeaveDraws(bool right, float fall) {
  return Script({I(0, 100, right ? 50 : 49), F(-1.0f, 0.0f, fall)});
}
// The scatter draws of n coins.
inline Step CoinDraws(int n) {
  Step s = Script({});
  for (int i = 0; i < n; ++i) {
    s.draws.push_back(F(-1.5f, 1.5f, 0.0f));
    s.draws.push_back(F(20.0f, 25.0f, 20.0f));
  }
  return s;
}
// n copies of one draw, or of a group of draws.
inline Step Repeat(int n, std::initializer_list<Draw> group) {
  Step s = Script({});
  for (int i = 0; i < n; ++i) s.draws.insert(s.draws.end(), group.begin(), group.end());
  return s;
}
inline Step Repeat(int n, Draw d) {
  return Repeat(n, {d});
}

struct Scenario {
  std::string name;
  CGaki::CHARA_TYPE kind;
  bool inShop;
  std::vector<Step> steps;
};

inline void PrintTo(const Scenario& scenario, std::ostream* os) {
  *os << scenario.name;
}

inline std::string ScenarioName(const ::testing::TestParamInfo<Scenario>& info) {
  return info.param.name;
}

class KindMomentsTest : public KidTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  KindMomentsTest() {
    random().StartRecording();
    game().OnSiireFlag();
  }

  void Play(const Scenario& scenario) {
    for (size_t i = 0; i < scenario.steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      PlayStep(scenario, scenario.steps[i]);
      if (::testing::Test::HasFatalFailure()) return;
    }
    TakeDraws();
  }

 private:
  void PlayStep(const Scenario& scenario, const Step& step) {
    switch (step.kind) {
      case Step::kScript:
        for (const Draw& d : step.draws) {
          if (d.form.isFloat) {
            random().PushFloat(d.value);
          } else {
            random().PushInt(static_cast<int>(d.value));
          }
          expected.push_back(d);
        }
        return;
      case Step::kEnter:
        kid = CreateEnteringGaki(scenario.kind, manager.get(), shop.get(), layer, scenario.inShop);
        frame = 0;
        TakeDraws();
        return;
      case Step::kRestore:
        kid = CreateRestoringGaki(scenario.kind, manager.get(), shop.get(), layer, step.value,
                                  scenario.inShop);
        frame = 0;
        TakeDraws();
        return;
      case Step::kRun:
        ASSERT_TRUE(kid);
        for (int f = 0; f < step.frames; ++f) Advance();
        TakeDraws();
        Check(step.looks.front());
        return;
      case Step::kFrames:
        ASSERT_TRUE(kid);
        for (const Look& look : step.looks) {
          Advance();
          Check(look);
        }
        TakeDraws();
        return;
      case Step::kTap:
        ASSERT_TRUE(kid);
        CountKid(scenario.kind, scenario.inShop, kid->GetIsBad());
        kid->SetupGoOUT();
        frame = 0;
        TakeDraws();
        return;
      case Step::kView:
        game().SetOffsetPositionX(step.value);
        if (step.flag) {
          game().OnShopFocus();
        } else {
          game().OffShopFocus();
        }
        return;
      case Step::kPurchase:
        if (step.flag != game().GetSiireFlag()) game().ChangeSiireFlag();
        return;
    }
  }

  void Advance() {
    kid->Update(kFrame);
    ++frame;
  }

  // The draws taken since the last action are exactly the scripted ones, in order.
  void TakeDraws() {
    const std::vector<CRandom::Draw> taken = random().TakeRecordedDraws();
    const size_t n = std::max(taken.size(), expected.size());
    for (size_t i = 0; i < n; ++i) {
      if (i >= taken.size()) {
        ADD_FAILURE() << "draw " << i << " scripted but not taken: " << Describe(expected[i].form);
      } else if (i >= expected.size()) {
        ADD_FAILURE() << "draw " << i << " taken unscripted: " << Describe(taken[i]);
      } else {
        EXPECT_TRUE(taken[i] == expected[i].form) << "draw " << i << ": took " << Describe(taken[i])
                                                  << ", scripted " << Describe(expected[i].form);
      }
    }
    expected.clear();
    random().ClearScript();
  }

  static std::string Describe(const CRandom::Draw& d) {
    return std::string(d.isFloat ? "float [" : "int [") + std::to_string(d.low) + ", " +
           std::to_string(d.high) + (d.isFloat ? ")" : "]");
  }

  static void Near(const char* what, float actual, float want, float tolerance) {
    if (tolerance > 0.0f) {
      EXPECT_NEAR(actual, want, tolerance) << what;
    } else {
      EXPECT_FLOAT_EQ(actual, want) << what;
    }
  }

  void Check(const Look& look) const {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const engine::Sprite* sprite = kid->GetSprite();
    if (look.x) Near("x", kid->GetPosition().x, *look.x, look.tolerance);
    if (look.y) Near("y", kid->GetPosition().y, *look.y, look.tolerance);
    if (look.state) {
      EXPECT_EQ(kid->GetState(), *look.state);
    }
    if (look.rotation) Near("rotation", sprite->getRotation(), *look.rotation, look.tolerance);
    if (look.skewY) Near("skew", sprite->getRotationSkewY(), *look.skewY, look.tolerance);
    if (look.scale) {
      Near("scale x", sprite->getScaleX(), *look.scale, 0.0f);
      Near("scale y", sprite->getScaleY(), *look.scale, 0.0f);
    }
    if (look.z) Near("z", sprite->getGlobalZOrder(), *look.z, 0.0f);
    if (look.mirrored) {
      EXPECT_EQ(sprite->isFlippedX(), *look.mirrored) << "mirrored";
    }
    if (look.deleted) {
      EXPECT_EQ(kid->isDelete(), *look.deleted) << "deleted";
    }
    if (look.bad) {
      EXPECT_EQ(kid->GetIsBad(), *look.bad) << "bad";
    }
    if (look.opacity) {
      EXPECT_EQ(sprite->getOpacity(), *look.opacity) << "opacity";
    }
    if (look.frame) {
      EXPECT_TRUE(Shows(sprite, look.frame)) << "shows " << look.frame;
    }
    if (look.inRunningScene) {
      EXPECT_EQ(sprite->getParent(), engine::Director::getInstance()->getRunningScene());
    }
    if (look.drawnAt) {
      Near("drawn x", sprite->getPositionX(), look.drawnAt->x, 0.0f);
      Near("drawn y", sprite->getPositionY(), look.drawnAt->y, 0.0f);
    }
  }

  std::unique_ptr<CGaki> kid;
  std::vector<Draw> expected;
  int frame = 0;  // since the constructor or the tap
};

}  // namespace moments
