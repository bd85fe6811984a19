/*
 * Tests the three switches of the options window, for music, effects and notices: what they show,
 * the volume or flag they drive, and when they are written. A tap toggles, applies and flushes at
 * once; a tap on the open window's background and the autosave write the present state too. The
 * start cases put their keys in the store before the scene is built, so that it comes up with
 * them.
 */
#include "ui/COptionWindow.h"

#include <gtest/gtest.h>

#include <string>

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
  // For music and notices both clicks sound at seVolume. The effects switch clicks at the volume
  // from before the tap: seVolume when turning off, 0 when turning on.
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
  // The level an on switch should give; the notices flag counts as 1.
  static float OnLevel(Switch which) {
    if (which == Switch::kMusic) return bgmVolume;
    if (which == Switch::kEffects) return seVolume;
    return 1.0f;
  }
};

TEST_P(SwitchTest, ATapTogglesAppliesAndStoresAtOnce) {
  // Set before the game starts so that the notices switch begins on and the first tap turns it
  // off, as with the other two.
  engine::UserDefault::getInstance()->setBoolForKey("isNotice", true);
  StartGame();
  OpenOptions();
  const SwitchCase& c = GetParam();
  const int flushes = engine().settings().flushCount();
  Tap(c.at);
  EXPECT_FALSE(SwitchOn(c.at));
  EXPECT_FLOAT_EQ(Level(c.which), 0.0f);
  EXPECT_FLOAT_EQ(LastClickVolume(), c.clickTurningOff);
  EXPECT_EQ(Flushed(c.key), 0);
  Tap(c.at);
  EXPECT_TRUE(SwitchOn(c.at));
  EXPECT_FLOAT_EQ(Level(c.which), OnLevel(c.which));
  EXPECT_FLOAT_EQ(LastClickVolume(), c.clickTurningOn);
  EXPECT_EQ(Flushed(c.key), 1);
  EXPECT_EQ(engine().settings().flushCount(), flushes + 2);  // no autosave ran
  EXPECT_EQ(Plays(kClickSound), 3);                          // with the gear's
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    ::testing::Values(
        SwitchCase{"Music", Switch::kMusic, {450.0f, 795.0f}, "onBGM", seVolume, seVolume},
        // The click sounds before the effects volume changes.
        SwitchCase{"Effects", Switch::kEffects, {450.0f, 693.0f}, "onSE", seVolume, 0.0f},
        SwitchCase{"Notices", Switch::kNotices, {450.0f, 591.0f}, "isNotice", seVolume, seVolume}),
    [](const auto& info) { return std::string(info.param.name); });

// kMissing means the key is not written at all, so the test sees what the game makes of an absent
// key.
enum Stored { kMissing = -1, kFalse = 0, kTrue = 1 };

struct StartCase {
  const char* name;
  // 0 leaves the save key out, which makes a first run: the switches stored as false are then
  // ignored and both come on.
  int save;
  Stored onBGM;
  Stored onSE;
  bool musicOn;
  bool effectsOn;
};

class StartTest : public OptionWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, TheStoredSwitchesAreShownAndApplied) {
  const StartCase& c = GetParam();
  engine::UserDefault* store = engine::UserDefault::getInstance();
  if (c.save != 0) store->setIntegerForKey("save", c.save);
  store->setIntegerForKey("helpEnd", 1);
  // The case's switches are written after this so that they have the last word, and everything is
  // flushed before the scene starts.
  StoreSavedState();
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

INSTANTIATE_TEST_SUITE_P(
    Starts, StartTest,
    ::testing::Values(StartCase{"FirstRunIsAllOn", 0, kFalse, kFalse, true, true},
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
  // The flag is changed past the switch, so the 0 flushed at the end shows that the background tap
  // wrote the present state.
  game().OffIsNotice();
  const int flushes = engine().settings().flushCount();
  Tap(kBackgroundOnly);  // closed: nothing is written
  EXPECT_EQ(engine().settings().flushCount(), flushes);
  OpenOptions();
  // Opening the window writes nothing either.
  EXPECT_EQ(engine().settings().flushCount(), flushes);
  Tap(kBackgroundOnly);
  EXPECT_EQ(engine().settings().flushCount(), flushes + 1);
  EXPECT_EQ(Flushed("isNotice"), 0);
  EXPECT_EQ(Plays(kClickSound), 1);  // the gear's only
}

TEST_F(OptionWindowTest, TheAutosaveStoresTheSwitches) {
  StartGame();
  game().OffIsNotice();
  // Long enough for the autosave to run; the window is never opened here.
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
  EXPECT_FALSE(game().GetIconCanTouch());
  // These taps land while the help runs with icon taps off: the switch, the volume and the window
  // must all stay as they were.
  Tap(kMusic);
  Tap(kClose);
  EXPECT_TRUE(SwitchOn(kMusic));
  EXPECT_FLOAT_EQ(MusicVolume(), bgmVolume);
  EXPECT_TRUE(WindowShown());
}

}  // namespace
