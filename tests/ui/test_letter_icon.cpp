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
  LetterIconTest() {
    for (int index = 0; index < 12; ++index) RegisterImage(LetterImage(index), {600.0f, 1000.0f});
  }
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
  bool Reading(int letter) { return ImageShown(LetterImage(letter - kFirstLetter)); }
  bool TapsOn() { return game().GetCanTouch() && game().GetIconCanTouch(); }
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

  Tap(kEnvelope);
  EXPECT_EQ(Plays(17), 1);
  EXPECT_TRUE(Reading(kFirstLetter));
  EXPECT_EQ(OnlyWithImage(LetterImage(0))->getPositionY(), 636.0f);
  EXPECT_TRUE(game().GetIsNew(kFirstLetter));  // read: its NEW badge is never raised
  EXPECT_TRUE(game().GetIsNewDead(kFirstLetter));
  EXPECT_FALSE(TapsOn());
  engine().runFrames(1);
  EXPECT_TRUE(EnvelopesShown());

  Tap(kReaderClose);
  EXPECT_EQ(Plays(11), 1);
  EXPECT_FALSE(Reading(kFirstLetter));
  EXPECT_TRUE(TapsOn());

  Tap(kEnvelope);
  EXPECT_TRUE(Reading(kFirstLetter + 1));
  engine().touchBegan(kReaderClose);
  engine().touchMoved({320.0f, 500.0f});  // sliding off the pressed button closes at once
  EXPECT_FALSE(Reading(kFirstLetter + 1));
  EXPECT_TRUE(TapsOn());
  engine().touchEnded({320.0f, 500.0f});
  engine().runFrames(1);
  EXPECT_FALSE(EnvelopesShown());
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
  EXPECT_TRUE(ImageShown("UI_BG_21_complete.png"));
}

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
  if (GetParam().backYard) game().SetOffsetPositionX(640.0f);
  if (GetParam().windowIcon.x != 0.0f) Tap(GetParam().windowIcon);
  engine().runFrames(1);
  if (GetParam().backYard) {
    EXPECT_EQ(Envelopes()[0]->getPositionX(), 880.0f);
    EXPECT_EQ(Envelopes()[1]->getPositionX(), 860.0f);
  }
  engine().audio().clear();
  Tap(kEnvelope);
  EXPECT_EQ(Plays(17), 0);
  EXPECT_FALSE(Reading(kFirstLetter));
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
  for (int id = kFirstLetter; id < kLastLetter; ++id) {
    game().OnCollection(id);
    game().OnIsNewDead(id);
  }
  game().OnCollection(kLastLetter);
  engine().runFrames(1);
  Tap(kEnvelope);
  engine::Sprite* letter = OnlyWithImage(LetterImage(11));
  ASSERT_TRUE(letter->isVisible());
  EXPECT_EQ(letter->getPositionY(), 436.0f);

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

  engine().audio().clear();
  Tap(kReaderClose);
  EXPECT_EQ(Plays(18), 1);
  EXPECT_FALSE(letter->isVisible());
  engine::Sprite* complete = WithImage("UI_BG_21_complete.png").back();
  EXPECT_TRUE(complete->isVisible());
  EXPECT_FALSE(TapsOn());

  engine().touchBegan(kReaderClose);
  engine().touchMoved({320.0f, 600.0f});  // moves are ignored on the complete screen
  engine().touchBegan(kReaderClose, 1);   // a second press before the lift counts not
  EXPECT_EQ(Plays(11), 1);
  EXPECT_FALSE(complete->isVisible());
  EXPECT_FALSE(TapsOn());
  engine().touchEnded(kReaderClose);
  EXPECT_TRUE(TapsOn());
  engine().touchEnded(kReaderClose, 1);
  engine().runFrames(1);
  EXPECT_FALSE(EnvelopesShown());
}

}  // namespace
