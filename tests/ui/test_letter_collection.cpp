/*
 * Checks by count that CLetterCollection unlocks one letter, entries 48 to 59, for every four
 * goods and children collected, and that the letters themselves do not add to the collection
 * count.
 */
#include "ui/CLetterCollection.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

struct LetterCase {
  int collected;  // goods and children
  int letters;
};

class LetterCollectionTest : public GameTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(LetterCollectionTest, LetterKArrivesWithTheFourKthEntry) {
  // Ids run to 47 at most, so this loop never collects a letter itself.
  for (int id = 0; id < GetParam().collected; ++id) game().OnCollection(id);
  CLetterCollection letters;
  // The second pass must add nothing: were letters counted, 47 entries with their 11 letters would
  // make 58 and bring the twelfth.
  letters.Update();
  letters.Update();
  int unlocked = 0;
  for (int id = 48; id < 60; ++id) {  // letter k is entry 47 + k
    const bool expected = id - 48 < GetParam().letters;
    EXPECT_EQ(game().GetIsCollection(id), expected) << id;
    unlocked += game().GetIsCollection(id) ? 1 : 0;
  }
  EXPECT_EQ(unlocked, GetParam().letters);
  EXPECT_EQ(game().GetCollectionCount(), GetParam().collected);
}

INSTANTIATE_TEST_SUITE_P(Counts, LetterCollectionTest,
                         ::testing::Values(LetterCase{0, 0}, LetterCase{3, 0}, LetterCase{7, 1},
                                           LetterCase{8, 2}, LetterCase{47, 11},
                                           LetterCase{48, 12}),
                         [](const auto& info) {
                           return std::to_string(info.param.collected) + "Collected";
                         });

}  // namespace
