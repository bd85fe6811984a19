/*
 * Plays the letters through by touch in a running game: a collected letter brings an envelope into
 * the shop, a tap on it opens the lowest unread one in a reader, and the reader's button closes
 * it. The tests follow this through sprites, sounds, read marks and the two tap switches. The
 * envelope is brought up to date by a frame, so a test runs one between collecting and tapping.
 * The parameterised cases cover the touch rectangles and the states in which the envelope does not
 * answer.
 */
#include "ui/CLetterIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zukan_scene.h"

namespace {

constexpr engine::point kEnvelope{240.0f, 670.0f};
constexpr engine::point kReaderClose{320.0f, 36.0f};  // under a 1000-high letter at 636
constexpr int kFirstLetter = 48;
constexpr int kLastLetter = 59;

class LetterIconTest : public ZukanSceneTest {
 protected:
  // Sizes are set before a test calls StartGame, because the reader places a letter by its image
  // height: 1136 - 1000 / 2 = 636. A test that needs another height registers that image again
  // first.
  LetterIconTest() {
    for (int index = 0; index < 12; ++index) RegisterImage(LetterImage(index), {600.0f, 1000.0f});
  }
  // The front envelope comes first and the back one second, as the tests index them. The back
  // one's frame alone does not single it out, hence the check for layer 10.
  std::vector<engine::Sprite*> Envelopes() {
    std::vector<engine::Sprite*> found = WithFrame("UI_Icon_11_tegami1.png");
    for (engine::Sprite* s : WithFrame("UI_Icon_12_tegami2.png")) {
      if (s->getGlobalZOrder() == 10.0f) found.push_back(s);
    }
    return found;
  }
  bool EnvelopesShown() {
    const std::vector<engine::Sprite*> both = Envelopes();
    return both.size() == 2 && both[0]->isVisible() && both[1]->isVisible();
  }
  // Entry ids 48 to 59 become image indexes 0 to 11: letter 50 has image 2.
  bool Reading(int letter) { return ImageShown(LetterImage(letter - kFirstLetter)); }
  // Not the opposite of TapsOff: with one kind on and the other off both are false, so
  // EXPECT_FALSE(TapsOn()) shows just that at least one is off.
  bool TapsOn() { return game().GetCanTouch() && game().GetIconCanTouch(); }
  // Both kinds of tap are off while the reader is open.
  bool TapsOff() { return !game().GetCanTouch() && !game().GetIconCanTouch(); }
  // Finds the sprite while hidden too, as the checks after closing need. The last match is taken
  // for the reader's, so one must exist, and a later sprite with this frame would be picked
  // instead.
  engine::Sprite* ReaderBackdrop() { return WithFrame("Art_zukan_61.png").back(); }
};

TEST_F(LetterIconTest, TheEnvelopeOpensTheLowestUnreadLetterAndStaysForTheNext) {
  RegisterImage(LetterImage(0), {600.0f, 1001.0f});  // half of it counts as 500
  StartGame();
  game().OnCollection(kFirstLetter);
  game().OnCollection(kFirstLetter + 1);
  engine().runFrames(1);
  ASSERT_TRUE(EnvelopesShown());
  EXPECT_EQ(Envelopes()[0]->getScale(), 1.0f);
  EXPECT_EQ(Envelopes()[1]->getScale(), 1.2f);
  EXPECT_EQ(Envelopes()[0]->getPosition(), kEnvelope);
  EXPECT_EQ(Envelopes()[1]->getPosition(), engine::point(220.0f, 640.0f));

  Tap(kEnvelope);
  EXPECT_EQ(EffectPlays("SYS_008.mp3"), 1);
  EXPECT_TRUE(Reading(kFirstLetter));
  engine::Sprite* reader = OnlyWithImage(LetterImage(0));
  EXPECT_EQ(reader->getPosition(), engine::point(320.0f, 636.0f));
  EXPECT_EQ(reader->getGlobalZOrder(), 350.0f);
  ASSERT_TRUE(ReaderBackdrop()->isVisible());
  EXPECT_EQ(ReaderBackdrop()->getPosition(), kScreenCentre);
  EXPECT_EQ(ReaderBackdrop()->getScale(), 50.0f);
  EXPECT_EQ(ReaderBackdrop()->getGlobalZOrder(), 349.0f);
  for (engine::Sprite* close : Visible("UI_button_11_option_tojiru.png")) {
    EXPECT_EQ(close->getPosition(), kReaderClose);
    EXPECT_EQ(close->getGlobalZOrder(), 360.0f);
  }
  EXPECT_TRUE(game().GetIsNew(kFirstLetter));  // read: its NEW badge is never raised
  // This mark is what makes a letter read: the next tap on the envelope passes over 48 and opens
  // 49.
  EXPECT_TRUE(game().GetIsNewDead(kFirstLetter));
  EXPECT_TRUE(TapsOff());
  engine().runFrames(1);
  EXPECT_TRUE(EnvelopesShown());

  Tap(kReaderClose);
  EXPECT_EQ(EffectPlays("SYS_002.mp3"), 1);
  ASSERT_EQ(CloseGlows().size(), 1u);
  EXPECT_EQ(CloseGlows()[0]->getPosition(), kReaderClose);
  EXPECT_FALSE(Reading(kFirstLetter));
  EXPECT_FALSE(ReaderBackdrop()->isVisible());
  EXPECT_TRUE(TapsOn());

  Tap(kEnvelope);
  EXPECT_TRUE(Reading(kFirstLetter + 1));
  // The press lands at y 36, and the move to 500 is far above the button's top edge at 49, so the
  // reader closes before the lift.
  engine().touchBegan(kReaderClose);
  engine().touchMoved({320.0f, 500.0f});  // sliding off the pressed button closes at once
  EXPECT_FALSE(Reading(kFirstLetter + 1));
  EXPECT_TRUE(TapsOn());
  engine().touchEnded({320.0f, 500.0f});
  engine().runFrames(1);
  EXPECT_FALSE(EnvelopesShown());
  engine().runFrames(18);
  EXPECT_TRUE(CloseGlows().empty());
}

TEST_F(LetterIconTest, TheFourthCollectedEntryBringsTheFirstLetterIntoTheShop) {
  StartGame();
  for (int id = 0; id < 3; ++id) game().OnCollection(id);
  engine().runFrames(2);
  EXPECT_FALSE(game().GetIsCollection(kFirstLetter));
  EXPECT_FALSE(EnvelopesShown());
  // Nor does anything of the reader show before a letter is opened.
  EXPECT_TRUE(Visible("UI_Icon_12_tegami2.png").empty());
  EXPECT_TRUE(Visible("UI_button_11_option_tojiru.png").empty());
  EXPECT_FALSE(ReaderBackdrop()->isVisible());
  EXPECT_FALSE(ImageShown("UI_BG_21_complete.png"));
  game().OnCollection(36);  // a child counts as well
  // One frame has to do both: unlock the letter and show its envelope.
  engine().runFrames(1);
  EXPECT_TRUE(game().GetIsCollection(kFirstLetter));
  EXPECT_FALSE(game().GetIsCollection(kFirstLetter + 1));
  EXPECT_TRUE(EnvelopesShown());
}

TEST_F(LetterIconTest, TheEnvelopeReadsTheTwelveLettersInOrderEachWithItsOwnImage) {
  StartGame();
  for (int id = kFirstLetter; id <= kLastLetter; ++id) game().OnCollection(id);
  for (int letter = kFirstLetter; letter <= kLastLetter; ++letter) {
    engine().runFrames(1);
    ASSERT_TRUE(EnvelopesShown()) << letter;
    Tap(kEnvelope);
    EXPECT_TRUE(Reading(letter)) << "letter " << letter << " shows no "
                                 << LetterImage(letter - kFirstLetter);
    Tap(kReaderClose);
  }
  // Closing the twelfth letter leaves the complete screen up; after the earlier ones the shop was
  // back at once, or the next envelope tap would have failed.
  EXPECT_TRUE(ImageShown("UI_BG_21_complete.png"));
}

// The front envelope answers within its 100 x 100 frame and the reader's close button
// (200 x 100) within 140 x 25: 12 below its centre and 13 above. Edges included.
struct LetterEdgeCase {
  const char* name;
  bool readerOpen;  // the envelope tapped first
  engine::point at;
  // With the reader closed, true means the tap opened it; with the reader open, true means the tap
  // missed its close button.
  bool readingAfter;
};

class LetterEdgeTest : public LetterIconTest,
                       public ::testing::WithParamInterface<LetterEdgeCase> {};

TEST_P(LetterEdgeTest, TheEnvelopeAndTheCloseButtonAnswerWithinTheirRectangles) {
  const LetterEdgeCase& c = GetParam();
  StartGame();
  game().OnCollection(kFirstLetter);
  engine().runFrames(1);
  if (c.readerOpen) Tap(kEnvelope);
  Tap(c.at);
  EXPECT_EQ(Reading(kFirstLetter), c.readingAfter);
  EXPECT_EQ(TapsOff(), c.readingAfter);
}

// The envelope reaches right to 240 + 50 = 290 and up to 670 + 50 = 720. The close button reaches
// right to 320 + 70 = 390, and from 36 - 12 = 24 up to 24 + 25 = 49. Half a unit past an edge must
// miss.
INSTANTIATE_TEST_SUITE_P(
    Edges, LetterEdgeTest,
    ::testing::Values(LetterEdgeCase{"EnvelopeRightEdge", false, {290.0f, 670.0f}, true},
                      LetterEdgeCase{"RightOfTheEnvelope", false, {290.5f, 670.0f}, false},
                      LetterEdgeCase{"EnvelopeTopEdge", false, {240.0f, 720.0f}, true},
                      LetterEdgeCase{"AboveTheEnvelope", false, {240.0f, 720.5f}, false},
                      LetterEdgeCase{"CloseRightEdge", true, {390.0f, 36.0f}, false},
                      LetterEdgeCase{"RightOfTheClose", true, {390.5f, 36.0f}, true},
                      LetterEdgeCase{"CloseTopEdge", true, {320.0f, 49.0f}, false},
                      LetterEdgeCase{"AboveTheClose", true, {320.0f, 49.5f}, true},
                      LetterEdgeCase{"CloseBottomEdge", true, {320.0f, 24.0f}, false},
                      LetterEdgeCase{"BelowTheClose", true, {320.0f, 23.5f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlockedCase {
  const char* name;
  bool backYard;
  engine::point windowIcon;  // tapped first when not (0, 0)
};

class LetterBlockedTest : public LetterIconTest,
                          public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(LetterBlockedTest, TheEnvelopeCannotBeOpened) {
  StartGame();
  game().OnCollection(kFirstLetter);
  // The offset carries the envelope from x 240 to 880, so the tap at 240 no longer meets it.
  if (GetParam().backYard) game().SetOffsetPositionX(640.0f);
  if (GetParam().windowIcon.x != 0.0f) Tap(GetParam().windowIcon);
  engine().runFrames(1);
  if (GetParam().backYard) {
    EXPECT_EQ(Envelopes()[0]->getPositionX(), 880.0f);
    EXPECT_EQ(Envelopes()[1]->getPositionX(), 860.0f);
  }
  engine().audio().clear();
  Tap(kEnvelope);
  EXPECT_EQ(EffectPlays("SYS_008.mp3"), 0);
  EXPECT_FALSE(Reading(kFirstLetter));
  // The refused tap must leave the letter unread, so that it can still be opened later.
  EXPECT_FALSE(game().GetIsNewDead(kFirstLetter));
}

INSTANTIATE_TEST_SUITE_P(Cases, LetterBlockedTest,
                         ::testing::Values(BlockedCase{"BackYard", true, {}},
                                           BlockedCase{
                                               "PurchaseWindowOpen", false, {60.0f, 170.0f}},
                                           BlockedCase{"BookOpen", false, {580.0f, 170.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LetterIconTest, TheTwelfthLetterScrollsThenShowsTheCompleteScreenBeforeClosing) {
  RegisterImage(LetterImage(11), {600.0f, 1400.0f});
  StartGame();
  // Letters 48 to 58 are marked read without being opened, which leaves 59 as the lowest unread.
  for (int id = kFirstLetter; id < kLastLetter; ++id) {
    game().OnCollection(id);
    game().OnIsNewDead(id);
  }
  game().OnCollection(kLastLetter);
  engine().runFrames(1);
  Tap(kEnvelope);
  engine::Sprite* letter = OnlyWithImage(LetterImage(11));
  ASSERT_TRUE(letter->isVisible());
  // 1136 - 1400 / 2 = 436 puts the letter's top at 1136. The close button, 100 below its lower
  // edge, is then at -364, so the letter must be scrolled before it can be closed.
  EXPECT_EQ(letter->getPositionY(), 436.0f);

  // Each move adds the step from the finger's last place, and the result is held between 436 and
  // 1000: 436 + 700 stops at 1000, 1000 - 600 stops at 436, and 436 + 400 gives 836. Measured from
  // the press at 600, the last would be 936.
  const struct {
    float fingerY;
    float letterY;
  } drags[] = {{1300.0f, 1000.0f}, {700.0f, 436.0f}, {1100.0f, 836.0f}};
  engine().touchBegan({320.0f, 600.0f});
  for (const auto& drag : drags) {
    engine().touchMoved({320.0f, drag.fingerY});
    EXPECT_EQ(letter->getPositionY(), drag.letterY) << drag.fingerY;
  }
  engine().touchEnded({320.0f, 1100.0f});
  // A drag that starts where the envelope lies scrolls from there.
  engine().touchBegan(kEnvelope);
  engine().touchMoved(kEnvelope - engine::point(0.0f, 100.0f));
  EXPECT_EQ(letter->getPositionY(), 736.0f);
  engine().touchMoved(kEnvelope);
  engine().touchEnded(kEnvelope);
  ASSERT_EQ(letter->getPositionY(), 836.0f);  // its close button back at 36

  engine().audio().clear();
  engine().touchBegan(kReaderClose);
  EXPECT_EQ(EffectPlays("SYS_009.mp3"), 1);
  engine().touchMoved(kReaderClose + engine::point(5.0f, 0.0f));  // still on the button
  EXPECT_TRUE(letter->isVisible());
  // The lift, not the press, swaps the letter for the complete screen, and the taps are not handed
  // back yet.
  engine().touchEnded(kReaderClose);
  EXPECT_FALSE(letter->isVisible());
  EXPECT_FALSE(ReaderBackdrop()->isVisible());
  engine::Sprite* complete = WithImage("UI_BG_21_complete.png").back();
  EXPECT_TRUE(complete->isVisible());
  EXPECT_EQ(complete->getPosition(), kScreenCentre);
  EXPECT_EQ(complete->getGlobalZOrder(), 350.0f);  // under the close button
  EXPECT_FALSE(TapsOn());

  // On this screen the press itself hides the image, while the taps come back with the lift of
  // that finger.
  engine().touchBegan(kReaderClose);
  engine().touchMoved({320.0f, 600.0f});  // moves are ignored on the complete screen
  engine().touchBegan(kReaderClose, 1);   // a second press before the lift counts not
  EXPECT_EQ(EffectPlays("SYS_002.mp3"), 1);
  EXPECT_EQ(CloseGlows().size(), 2u);  // of the letter's close press and of this screen's
  EXPECT_FALSE(complete->isVisible());
  EXPECT_FALSE(TapsOn());
  engine().touchEnded(kReaderClose);
  EXPECT_TRUE(TapsOn());
  engine().touchEnded(kReaderClose, 1);
  engine().runFrames(1);
  EXPECT_FALSE(EnvelopesShown());
}

}  // namespace
