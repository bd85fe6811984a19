// Scripted draws whose form and bounds are held as well as their values: each scripted
// value names the draw that must take it, and ExpectTaken compares the draws the code made
// since the last look with the scripted ones, in order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/CRandom.h"

struct ScriptedDraw {
  CRandom::Draw form;
  float value = 0.0f;
};
// An int draw of [low, high], or a float draw of [low, high), returning value.
inline ScriptedDraw Int(int low, int high, int value) {
  return {{false, static_cast<double>(low), static_cast<double>(high)}, static_cast<float>(value)};
}
inline ScriptedDraw Float(float low, float high, float value) {
  return {{true, low, high}, value};
}

class DrawScript {
 public:
  explicit DrawScript(CRandom& source) : random(source) {
    random.StartRecording();
    random.TakeRecordedDraws();
  }

  void Push(std::initializer_list<ScriptedDraw> draws) {
    for (const ScriptedDraw& d : draws) {
      if (d.form.isFloat) {
        random.PushFloat(d.value);
      } else {
        random.PushInt(static_cast<int>(d.value));
      }
      expected.push_back(d.form);
    }
  }
  // Unscripted draws the code must make, values from the seeded generator.
  void Allow(std::initializer_list<ScriptedDraw> forms) {
    for (const ScriptedDraw& d : forms) expected.push_back(d.form);
  }

  void ExpectTaken() {
    const std::vector<CRandom::Draw> taken = random.TakeRecordedDraws();
    const std::size_t n = std::max(taken.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (i >= taken.size()) {
        ADD_FAILURE() << "draw " << i << " scripted but not taken: " << Describe(expected[i]);
      } else if (i >= expected.size()) {
        ADD_FAILURE() << "draw " << i << " taken unscripted: " << Describe(taken[i]);
      } else {
        EXPECT_TRUE(taken[i] == expected[i])
            << "draw " << i << ": took " << Describe(taken[i]) << ", scripted "
            << Describe(expected[i]);
      }
    }
    expected.clear();
    random.ClearScript();
  }

 private:
  static std::string Describe(const CRandom::Draw& d) {
    return std::string(d.isFloat ? "float [" : "int [") + std::to_string(d.low) + ", " +
           std::to_string(d.high) + (d.isFloat ? ")" : "]");
  }

  CRandom& random;
  std::vector<CRandom::Draw> expected;
};
