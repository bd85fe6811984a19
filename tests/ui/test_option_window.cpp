/*
 * Drives the option window's switches and buttons by taps and compares what is shown and heard
 * with what reaches the settings store. When the scene starts, the stored keys or the first-run
 * rule decide the sound switches; a tap on a switch then changes its picture, the volume or flag
 * behind it and the flushed key in one go. Other tests cover the touch rectangles, the placement
 * of the parts, and the other moments at which the switches are written: a tap on the open
 * window's background and the autosave.
 */
#include "ui/COptionWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "option_scene.h"

namespace {

class OptionWindowTest : public OptionSceneTest {
 protected:
  float MusicVolume() { return engine::AudioPlayer::getInstance()->getBackgroundMusicVolume(); }
  float EffectsVolume() { return engine::AudioPlayer::getInstance()->getEffectsVolume(); }
};

enum class Switch { kMusic, kEffects, kNotices };

struct SwitchCase {
  const char* name;
  Switch which;
  engine::point at;
  const char* key;
  float clickTurningOff;  // effects volume when the click sounds
  float clickTurningOn;
};

class SwitchTest : public OptionWindowTest, public ::testing::WithParamInterface<SwitchCase> {
 protected:
  // The volume or the notices flag that the switch drives.
  float Level(Switch which) {
    if (which == Switch::kMusic) return MusicVolume();
    if (which == Switch::kEffects) return EffectsVolume();
    return game().GetIsNotice() ? 1.0f : 0.0f;
  }
  // The level a switch should give when it is on. The notices flag has no volume, so 1 stands for
  // true, matching what Level returns for it.
  static float OnLevel(Switch which) {
    if (which == Switch::kMusic) return bgmVolume;
    if (which == Switch::kEffects) return seVolume;
    return 1.0f;
  }
};

TEST_P(SwitchTest, ATapTogglesAppliesAndStoresAtOnce) {
  // Set before the game starts, because the notices switch takes its state from the store then;
  // the first tap below must turn it off, not on.
  engine::UserDefault::getInstance()->setBoolForKey("isNotice", true);
  StartGame();
  OpenOptions();
  const SwitchCase& c = GetParam();
  // Taken after the window is open, so that the difference checked at the end is one flush for
  // each of the two switch taps.
  const int flushes = engine().settings().flushCount();
  Tap(c.at);
  EXPECT_FALSE(SwitchOn(c.at));
  ASSERT_EQ(Glows(kOff).size(), 1u);
  EXPECT_EQ(Glows(kOff).front()->getPosition(), c.at);
  EXPECT_FLOAT_EQ(Level(c.which), 0.0f);
  EXPECT_FLOAT_EQ(LastClickVolume(), c.clickTurningOff);
  EXPECT_EQ(Flushed(c.key), 0);
  Tap(c.at);
  EXPECT_TRUE(SwitchOn(c.at));
  ASSERT_EQ(Glows(kOn).size(), 1u);
  EXPECT_EQ(Glows(kOn).front()->getPosition(), c.at);
  EXPECT_FLOAT_EQ(Level(c.which), OnLevel(c.which));
  EXPECT_FLOAT_EQ(LastClickVolume(), c.clickTurningOn);
  EXPECT_EQ(Flushed(c.key), 1);
  EXPECT_EQ(engine().settings().flushCount(), flushes + 2);  // no autosave ran
  EXPECT_EQ(Plays(kClickSound), 3);                          // with the gear's
  ExpectGlowRunsOut(kOn);  // the window runs its glows on the icon's frames
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    ::testing::Values(
        SwitchCase{"Music", Switch::kMusic, {450.0f, 795.0f}, "onBGM", seVolume, seVolume},
        // The click sounds before the effects volume changes.
        SwitchCase{"Effects", Switch::kEffects, {450.0f, 693.0f}, "onSE", seVolume, 0.0f},
        SwitchCase{"Notices", Switch::kNotices, {450.0f, 591.0f}, "isNotice", seVolume, seVolume}),
    [](const auto& info) { return std::string(info.param.name); });

// Each button takes a touch within its own rates of its frame (the switches and the help
// button 120 x 80, the close button 200 x 80): the switches 0.5 x 0.3, 30 units either way
// of x and 12 of y; the help button 0.5 x 0.5, 30 and 20; the close button 0.8 x 0.3, 80 and
// 12. Edges belong to the rectangle; a hit clicks and leaves the button's glow.
struct OptionButton {
  const char* name;
  engine::point at;
  float halfW, halfH;
  // The frame the button's glow carries. The switches start on, so their first tap glows with the
  // off picture they have just changed to.
  const char* glow;
};

const OptionButton kOptionButtons[] = {
    {"Music", {450, 795}, 30, 12, "UI_button_09_option_off.png"},
    {"Effects", {450, 693}, 30, 12, "UI_button_09_option_off.png"},
    {"Notices", {450, 591}, 30, 12, "UI_button_09_option_off.png"},
    {"Help", {450, 489}, 30, 20, "UI_button_10_option_miru.png"},
    {"Close", {320, 395}, 80, 12, "UI_button_11_option_tojiru.png"},
};

struct Side {
  const char* name;
  float dx, dy;  // unit direction
  bool past;     // one unit past the edge
};

const Side kSides[] = {{"RightEdge", 1, 0, false},   {"PastTheRightEdge", 1, 0, true},
                       {"LeftEdge", -1, 0, false},   {"PastTheLeftEdge", -1, 0, true},
                       {"TopEdge", 0, 1, false},     {"PastTheTopEdge", 0, 1, true},
                       {"BottomEdge", 0, -1, false}, {"PastTheBottomEdge", 0, -1, true}};

class OptionButtonRectTest : public OptionWindowTest,
                             public ::testing::WithParamInterface<std::tuple<OptionButton, Side>> {
};

TEST_P(OptionButtonRectTest, AButtonAnswersWithinItsOwnRectangle) {
  const OptionButton& b = std::get<0>(GetParam());
  const Side& side = std::get<1>(GetParam());
  engine::UserDefault::getInstance()->setBoolForKey("isNotice", true);
  StartGame();
  OpenOptions();
  engine().audio().clear();
  const float past = side.past ? 1.0f : 0.0f;
  // Only the axis of the side moves; the other stays at the button's centre. For Help,
  // PastTheTopEdge taps y 489 + 20 + 1 = 510 and must miss, while TopEdge taps y 509 and must hit.
  Tap({b.at.x + side.dx * (b.halfW + past), b.at.y + side.dy * (b.halfH + past)});
  EXPECT_EQ(Plays(kClickSound), side.past ? 0 : 1);
  int glowsOver = 0;  // the picture book and the letters draw close buttons at the glows' z too
  for (engine::Sprite* glow : Glows(b.glow)) glowsOver += glow->getPosition() == b.at ? 1 : 0;
  EXPECT_EQ(glowsOver, side.past ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OptionButtonRectTest,
                         ::testing::Combine(::testing::ValuesIn(kOptionButtons),
                                            ::testing::ValuesIn(kSides)),
                         (PairName<OptionButton, Side>));

TEST_F(OptionWindowTest, TheWindowsPartsStandInPlaceHiddenUntilTheGearOpensIt) {
  engine::UserDefault::getInstance()->setBoolForKey("isNotice", true);
  StartGame();
  engine::Sprite* gear = OnlyShowing("UI_button_08_config.png");
  EXPECT_EQ(gear->getPosition(), kGear);
  EXPECT_FLOAT_EQ(gear->getScaleX(), 0.9f);
  EXPECT_FLOAT_EQ(gear->getScaleY(), 0.9f);
  EXPECT_EQ(gear->getGlobalZOrder(), 50.0f);
  struct Part {
    const char* frame;
    engine::point at;
    float z;
  };
  const Part parts[] = {{kBackground, {320, 648}, 100},
                        {kOn, kMusic, 150},
                        {kOn, kEffects, 150},
                        {kOn, kNotices, 150},
                        {"UI_button_10_option_miru.png", kHelp, 150},
                        {"UI_button_11_option_tojiru.png", kClose, 150}};
  // The three switches share one frame, so a part is recognised by frame and position together.
  // Hidden sprites are found as well, which lets the first loop check them before the gear is
  // tapped.
  const auto find = [this](const Part& part) -> engine::Sprite* {
    for (engine::Sprite* s : Showing(part.frame)) {
      if (s->getPosition() == part.at) return s;
    }
    ADD_FAILURE() << part.frame << " not at " << part.at.x << ", " << part.at.y;
    return nullptr;
  };
  for (const Part& part : parts) {
    engine::Sprite* s = find(part);
    // ADD_FAILURE lets the test run on, so this assertion has to stop it before the null pointer
    // is used.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getGlobalZOrder(), part.z) << part.frame;
    EXPECT_FALSE(s->isVisible()) << part.frame;
  }
  OpenOptions();
  for (const Part& part : parts) EXPECT_TRUE(find(part)->isVisible()) << part.frame;
}

// Unscoped, so that kMissing can be compared with the plain int of save as well as with the two
// stored switches.
enum Stored { kMissing = -1, kFalse = 0, kTrue = 1 };

struct StartCase {
  const char* name;
  int save;  // kMissing: no "save" key
  Stored onBGM;
  Stored onSE;
  bool musicOn;
  bool effectsOn;
};

class StartTest : public OptionWindowTest, public ::testing::WithParamInterface<StartCase> {};

// Fills the store by hand and starts the scene itself instead of calling StartGame, because the
// cases differ in which keys are written before the scene reads them. A kMissing value makes the
// test skip writing that key.
TEST_P(StartTest, TheStoredSwitchesAreShownAndApplied) {
  const StartCase& c = GetParam();
  engine::UserDefault* store = engine::UserDefault::getInstance();
  if (c.save != kMissing) store->setIntegerForKey("save", c.save);
  store->setIntegerForKey("helpEnd", 1);
  StoreSavedState();
  // Written after StoreSavedState, so the case's own values are the last to reach these keys.
  if (c.onBGM != kMissing) store->setBoolForKey("onBGM", c.onBGM == kTrue);
  if (c.onSE != kMissing) store->setBoolForKey("onSE", c.onSE == kTrue);
  store->flush();
  engine::Director::getInstance()->runWithScene(CGameMain::createScene());
  engine().runFrames(1);
  EXPECT_FLOAT_EQ(MusicVolume(), c.musicOn ? bgmVolume : 0.0f);
  EXPECT_FLOAT_EQ(EffectsVolume(), c.effectsOn ? seVolume : 0.0f);
  EXPECT_EQ(SwitchOn(kMusic), c.musicOn);
  EXPECT_EQ(SwitchOn(kEffects), c.effectsOn);
}

// The first two cases store false for both switches and still expect them on: with save missing or
// 0 the keys are ignored. With save 2 the same false for music is obeyed, and with save 1 a
// missing music key counts as off.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartTest,
    ::testing::Values(StartCase{"FirstRunIsAllOn", kMissing, kFalse, kFalse, true, true},
                      StartCase{"SaveOfZeroIsAFirstRun", 0, kFalse, kFalse, true, true},
                      StartCase{"AnySaveButZeroReadsTheKeys", 2, kFalse, kTrue, false, true},
                      StartCase{"MissingMusicKeyIsOff", 1, kMissing, kTrue, false, true},
                      StartCase{"StoredOff", 1, kFalse, kFalse, false, false},
                      StartCase{"StoredOn", 1, kTrue, kTrue, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionWindowTest, TheNoticesSwitchShowsGameManagersFlag) {
  engine::UserDefault::getInstance()->setBoolForKey("isNotice", false);
  StartGame();
  EXPECT_FALSE(SwitchOn(kNotices));
}

TEST_F(OptionWindowTest, ATapOnTheOpenWindowsBackgroundStoresTheSwitches) {
  StartGame();
  // Turned off directly rather than by the switch, so the background tap is what has to carry the
  // flag to the store.
  game().OffIsNotice();
  const int flushes = engine().settings().flushCount();
  Tap(kBackgroundOnly);  // closed: nothing is written
  EXPECT_EQ(engine().settings().flushCount(), flushes);
  OpenOptions();
  // Opening the window writes nothing either, so the one flush counted after the next tap belongs
  // to the background.
  EXPECT_EQ(engine().settings().flushCount(), flushes);
  Tap(kBackgroundOnly);
  EXPECT_EQ(engine().settings().flushCount(), flushes + 1);
  EXPECT_EQ(Flushed("isNotice"), 0);
  EXPECT_EQ(Plays(kClickSound), 1);  // the gear's only
}

TEST_F(OptionWindowTest, TheAutosaveStoresTheSwitches) {
  StartGame();
  game().OffIsNotice();
  // No tap is made and the window stays closed, so the values are stored by the passing of time
  // alone.
  engine().runSeconds(1.1f);
  EXPECT_EQ(Flushed("onBGM"), 1);
  EXPECT_EQ(Flushed("onSE"), 1);
  EXPECT_EQ(Flushed("isNotice"), 0);
}

TEST_F(OptionWindowTest, WhileTheHelpPagesRunTheSwitchesChangeNothing) {
  StartGame();
  OpenOptions();
  Tap(kHelp);
  ASSERT_TRUE(game().GetIsHelp());
  // While the help runs, icon taps are off; the two taps below land on the centres of the music
  // switch and the close button and still have no effect.
  EXPECT_FALSE(game().GetIconCanTouch());
  Tap(kMusic);
  Tap(kClose);
  EXPECT_TRUE(SwitchOn(kMusic));
  EXPECT_FLOAT_EQ(MusicVolume(), bgmVolume);
  EXPECT_TRUE(WindowShown());
}

}  // namespace
