// The game scene's set-up, seen through what each step leaves behind, and the routing of a
// moving finger to the icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGameMain.h"
#include "core/Common.h"
#include "engine/log.h"
#include "porting/KivUpdateNode.h"
#include "porting/Kivmanager.h"
#include "support/game_fixture.h"
#include "support/touch_probes.h"

namespace {

constexpr const char* kShopBackground = "UI_BG_11_tilvaneck.png";
// What the shop adds after its background on a first run: the furniture, the grandmother,
// the banner, the first items of the sweets and toys shelves, the back yard.
constexpr const char* kShopFrames[] = {
    "UI_okashi_lv3-0.png", "UI_okashi_lv3-4.png",   "UI_okashi_lv4-0.png",
    "UI_omocha_lv1-0.png", "UI_Cha_01_01_baba.png", "UI_Infomation_01.png",
    "UI_okashi_lv1-3.png", "UI_omocha_lv1-3.png",   "UI_BG_12_uraguchi.png"};
// The icons' bar and door sprites, in the order the scene keeps its icons.
constexpr const char* kIconFrames[] = {
    "UI_Icon_01_okashi.png",     "UI_Icon_02_omocha.png",     "UI_Icon_04_shiire.png",
    "UI_Icon_03_zukan.png",      "UI_button_08_config.png",   "UI_Icon_05_souji.png",
    "UI_button_01_back_off.png", "UI_button_06_uraguchi.png", "UI_button_07_shoumen.png"};
constexpr const char* kCounterBackground = "UI_BG_17_graph_BG.png";
constexpr const char* kOpeningImages[] = {"UI_BG_25_opening.png", "UI_BG_22_tutorial01.png",
                                          "UI_BG_23_tutorial02.png", "UI_BG_24_tutorial03.png"};
constexpr const char* kLvupButton = "UI_button_03_LVUPokashi.png";
constexpr const char* kBuyButton = "UI_button_05_buy.png";
constexpr engine::Size kFrameSize{100.0f, 100.0f};
constexpr engine::Size kLvupButtonSize{200.0f, 100.0f};
constexpr engine::point kEmptyFloor{320.0f, 620.0f};
constexpr engine::point kOkashiIcon{190.0f, 170.0f};
constexpr int kFirstButtonDelaySeconds = 30;  // cooldown left at the very first start
constexpr int kCooldownSeconds = 150;

class GameMainSetupTest : public GameTest {
 protected:
  // Kivmanager is a singleton that holds the game layer and the cooldown node, so it is reset to
  // keep one test's scene out of the next. The frames and image sizes have to be registered before
  // the scene is created, because ChildShowing finds sprites by these very names.
  GameMainSetupTest() {
    Kivmanager::ResetForTests();
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* frame : kIconFrames) frames->registerFrame(frame, kFrameSize);
    for (const char* frame : kShopFrames) frames->registerFrame(frame, kFrameSize);
    for (const char* frame : {kShopBackground, kCounterBackground, kBuyButton}) {
      frames->registerFrame(frame, kFrameSize);
    }
    frames->registerFrame(kLvupButton, kLvupButtonSize);
    for (const char* image : kOpeningImages) {
      engine::TextureCache::getInstance()->registerImageSize(image, {640, 1136});
    }
  }

  static void Store(const char* key, int value) {
    engine::UserDefault::getInstance()->setIntegerForKey(key, value);
  }
  static void StoreBool(const char* key, bool value) {
    engine::UserDefault::getInstance()->setBoolForKey(key, value);
  }
  // A valid save made just now, past the opening pages.
  static void StoreSavedGame(int money) {
    Store("save", 1);
    Store("saveTime", static_cast<int>(engine::clock::nowSeconds()));
    Store("siireType", 2);
    Store("gakiCreateCount", 1);
    Store("siireCount", 1);
    Store("helpEnd", 1);
    Store("money", money);
    for (const char* level : {"okashiLV", "omotyaLV", "souziLV"}) Store(level, 1);
  }
  // Creates the scene inside the director and runs one frame, so it is on stage before touches are
  // sent. Settings must be stored before this call, because the scene reads them while it is set
  // up. A failed ASSERT ends only this helper, not the test that called it.
  void RunGame() {
    engine::Director::getInstance()->runWithScene(CGameMain::createScene());
    engine().runFrames(1);
    ASSERT_NE(gameMainPtr, nullptr);
  }

  // The one child of the game layer showing this atlas frame or made from this image file.
  static engine::Node* ChildShowing(const char* name) {
    const engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    std::vector<engine::Node*> found;
    for (engine::Node* child : gameMainPtr->getChildren()) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (!sprite) continue;
      const bool byFrame = frame && sprite->getSpriteFrame() == frame;
      // Only a sprite without a frame is matched by path, so a sprite cut from an atlas cannot be
      // found a second time through the file its texture came from.
      const bool byImage = !sprite->getSpriteFrame() && sprite->getTexture() &&
                           sprite->getTexture()->getPath().find(name) != std::string::npos;
      if (byFrame || byImage) found.push_back(child);
    }
    EXPECT_EQ(found.size(), 1u) << name;
    return found.size() == 1 ? found.front() : nullptr;
  }
};

// No frame is run here, so the check sees what creation itself left. The expected list holds 25
// nodes: the background, 9 shop frames, 9 icon sprites, the counter, 4 opening pages and the
// cooldown node.
TEST_F(GameMainSetupTest, AddsShopIconsCounterOpeningAndCooldownNodeInThatOrder) {
  engine::Director::getInstance()->runWithScene(CGameMain::createScene());
  ASSERT_NE(gameMainPtr, nullptr);
  std::vector<engine::Node*> expected{ChildShowing(kShopBackground)};
  for (const char* frame : kShopFrames) expected.push_back(ChildShowing(frame));
  for (const char* frame : kIconFrames) expected.push_back(ChildShowing(frame));
  expected.push_back(ChildShowing(kCounterBackground));
  for (const char* image : kOpeningImages) expected.push_back(ChildShowing(image));
  expected.push_back(Kivmanager::getInstance()->updateNode);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NE(expected[i], nullptr) << i;
    EXPECT_EQ(expected[i]->getParent(), gameMainPtr) << i;
  }
  // Each node must have arrived strictly later than the one before it, which orders the whole list
  // and also shows up a node listed twice.
  for (std::size_t i = 1; i < expected.size(); ++i) {
    EXPECT_LT(expected[i - 1]->getOrderOfArrival(), expected[i]->getOrderOfArrival()) << i;
  }
  // The pages are the four entries before the last one, indexes 20 to 23 of 25. Each stands 640
  // further right than the one before, at x 960, 1600, 2240 and 2880.
  for (int i = 0; i < 4; ++i) {
    const engine::Node* page = expected[expected.size() - 5 + i];
    EXPECT_FLOAT_EQ(page->getPositionX(), 960.0f + 640.0f * i);
    EXPECT_FLOAT_EQ(page->getPositionY(), 568.0f);
    EXPECT_FLOAT_EQ(page->getGlobalZOrder(), 400.0f);
  }
}

struct VolumeStep {
  std::string op;  // a volume switch, or "playEffect" for a run of warm-up plays
  float volume;    // the switch's value, or the effects volume the plays were made at
};

struct SwitchCase {
  const char* name;
  int save;
  bool onBGM;
  bool onSE;
  float music;  // the volumes the switches stand for
  float effects;
  bool reapplied;  // set again after the warm-up
};

class StoredSwitchTest : public GameMainSetupTest,
                         public ::testing::WithParamInterface<SwitchCase> {};

// Rebuilds the order of the audio calls made during set-up and compares it step by step. Without a
// saved game six steps are expected; with one, the two switches come once more at the end, making
// eight.
TEST_P(StoredSwitchTest, TheSilentWarmUpComesBetweenTheOptionsAndTheStoredSwitches) {
  const SwitchCase& c = GetParam();
  Store("save", c.save);
  StoreBool("onBGM", c.onBGM);
  StoreBool("onSE", c.onSE);
  engine().audio().clear();
  CGameMain::createScene();
  ASSERT_NE(gameMainPtr, nullptr);

  std::vector<VolumeStep> steps;
  for (const auto& call : engine().audio().calls()) {
    // Consecutive plays at the same volume fold into one step, so the test does not depend on how
    // many sounds are warmed up. Other calls are kept one by one even when repeated, and a play at
    // another volume starts a new step, which would break the expected list.
    if (steps.empty() || steps.back().op != call.op || call.op != "playEffect" ||
        steps.back().volume != call.volume) {
      steps.push_back({call.op, call.volume});
    }
  }
  // The options icon shows the switches first; the warm-up then leaves the effects audible.
  const std::vector<VolumeStep> switches{{"musicVolume", c.music}, {"effectsVolume", c.effects}};
  std::vector<VolumeStep> expected = switches;
  // The effects volume has to be zero before the first play and may rise again only after the
  // stop; in another order the warm-up could be heard.
  expected.insert(expected.end(), {{"effectsVolume", 0.0f},
                                   {"playEffect", 0.0f},
                                   {"stopEffect", 0.0f},
                                   {"effectsVolume", seVolume}});
  if (c.reapplied) expected.insert(expected.end(), switches.begin(), switches.end());
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].op, expected[i].op) << i;
    EXPECT_FLOAT_EQ(steps[i].volume, expected[i].volume) << i;
  }
}

// In the first row both stored switches are false but save is 0, so they have to be ignored and
// both volumes come out at their constants. The other rows store save as 1, and two of them turn
// off one switch each, so music and effects cannot be mixed up unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Switches, StoredSwitchTest,
    ::testing::Values(SwitchCase{"NoSavedGameMeansOn", 0, false, false, bgmVolume, seVolume, false},
                      SwitchCase{"BothOn", 1, true, true, bgmVolume, seVolume, true},
                      SwitchCase{"EffectsOff", 1, true, false, bgmVolume, 0.0f, true},
                      SwitchCase{"MusicOff", 1, false, true, 0.0f, seVolume, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMainSetupTest, TakesEveryTouchAtFixedPriorityOneAndSwallowsIt) {
  Store("helpEnd", 1);
  std::vector<int> asked;
  // The probes are added before the scene exists. Probe 1 shares the scene's priority and is asked
  // first; probe 2 comes after the scene and would be asked only if the scene let the touch
  // through.
  AddTouchProbes(asked, {1, 2});
  RunGame();
  engine().tap(kEmptyFloor);
  engine().tap(kOkashiIcon);
  // Two taps give exactly two entries, both from probe 1: the tap on the empty floor is swallowed
  // just as the one on the icon is.
  EXPECT_EQ(asked, (std::vector<int>{1, 1}));
  EXPECT_FALSE(game().GetCanTouch());  // the icon tap reached the scene's handler
}

TEST_F(GameMainSetupTest, HandsItselfToTheManagersWithTheClockAndCooldownStarted) {
  Store("helpEnd", 1);
  // A period has to count as running, since without one BackGroundLoad does nothing and logs
  // nothing, and the last check of this test would then prove nothing.
  StoreBool("isSiire", true);
  engine().clock().advanceSeconds(500.0);
  const int now = static_cast<int>(engine::clock::nowSeconds());
  Store("inBackGroundTime", now);
  game().ResetSireTime();
  {
    engine::LogCapture logs;
    game().BackGroundLoad();
    EXPECT_TRUE(logs.contains("no catch-up"));
  }

  CGameMain::createScene();
  ASSERT_NE(gameMainPtr, nullptr);
  EXPECT_EQ(game().GetTime(), 0);
  Kivmanager* kiv = Kivmanager::getInstance();
  EXPECT_EQ(kiv->gameLayer, gameMainPtr);
  ASSERT_NE(kiv->updateNode, nullptr);
  EXPECT_EQ(kiv->updateNode->getParent(), gameMainPtr);
  // The cooldown was loaded once the node was there: this start is counted and the first
  // button is due in 30 seconds.
  engine::UserDefault* stored = engine::UserDefault::getInstance();
  EXPECT_EQ(stored->getIntegerForKey("GameTime"), 1);
  // The first start is stored as if the cooldown had begun 120 seconds ago, 150 minus 30, so 30 of
  // the 150 seconds are left.
  EXPECT_EQ(stored->getIntegerForKey("VeltaCDtime"),
            now - (kCooldownSeconds - kFirstButtonDelaySeconds));
  EXPECT_FLOAT_EQ(kiv->updateNode->GetCDLength() - kiv->updateNode->GetCDElapsed(),
                  static_cast<float>(kFirstButtonDelaySeconds));

  engine::LogCapture logs;
  game().BackGroundLoad();
  EXPECT_FALSE(logs.contains("no catch-up"));
}

enum class Reaction { kLevelUp, kPurchase, kPageTurn };

struct MoveCase {
  const char* name;
  engine::point icon;
  engine::point press;
  engine::point moveTo;
  engine::point liftAt;
  Reaction reaction;
  bool reactsToTheMove;  // otherwise only to the lift
};

class MoveRoutingTest : public GameMainSetupTest, public ::testing::WithParamInterface<MoveCase> {
 protected:
  static constexpr int kSettleFrames = 30;                  // the windows slide in within 15
  static constexpr const char* kPageSound = "SYS_012.mp3";  // the picture-book icon's page sound

  // Gives how often the reaction under test has happened so far, read in a different way for each
  // kind. A level-up is seen by having the scene save and taking the starting level 1 from the
  // stored level, so level 2 gives 1. A purchase is a flag and can give no more than 1. Page turns
  // are counted by their sound.
  int Reactions() {
    switch (GetParam().reaction) {
      case Reaction::kLevelUp:
        gameMainPtr->Save();
        return engine::UserDefault::getInstance()->getIntegerForKey("okashiLV") - 1;
      case Reaction::kPurchase:
        return game().GetSiireFlag() ? 1 : 0;
      case Reaction::kPageTurn:
        return EffectPlays(kPageSound);
    }
    return -1;
  }
};

TEST_P(MoveRoutingTest, AMoveIsAnEndForEveryIconButThePictureBook) {
  const MoveCase& c = GetParam();
  StoreSavedGame(1000);
  RunGame();
  engine().tap(c.icon);
  engine().runFrames(kSettleFrames);
  // Sounds made while the icon opened are dropped, so the page sound is counted only from the
  // press on.
  engine().audio().clear();

  engine().touchBegan(c.press);
  ASSERT_EQ(Reactions(), 0);
  engine().touchMoved(c.moveTo);
  EXPECT_EQ(Reactions(), c.reactsToTheMove ? 1 : 0);
  engine().touchEnded(c.liftAt);
  // Still 1 and not 2 where the move already reacted: the lift that follows must not set it off
  // again.
  EXPECT_EQ(Reactions(), 1);
}

// The two button cases lift where the move ended, after moving 10 and 8 units. The swipe moves 25
// units left, from 320 to 295, and lifts at 299, still 21 from the press and so beyond the 20 that
// make a swipe.
INSTANTIATE_TEST_SUITE_P(Icons, MoveRoutingTest,
                         ::testing::Values(MoveCase{"PressedLevelUp",
                                                    kOkashiIcon,
                                                    {350, 470},
                                                    {360, 470},
                                                    {360, 470},
                                                    Reaction::kLevelUp,
                                                    true},
                                           MoveCase{"PressedPurchase",
                                                    {60, 170},
                                                    {72, 460},
                                                    {80, 460},
                                                    {80, 460},
                                                    Reaction::kPurchase,
                                                    true},
                                           // the move is farther than 20 units from the press: a
                                           // swipe, turned at the lift
                                           MoveCase{"PictureBookSwipe",
                                                    {580, 170},
                                                    {320, 1000},
                                                    {295, 1000},
                                                    {299, 1000},
                                                    Reaction::kPageTurn,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
