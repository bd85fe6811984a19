/*
 * Checks the unlock banner, the grandmother and the back shop through the sprites they add to the
 * layer. A test builds the object, takes its sprite with LastSprite, changes the shared game state
 * or passes time, calls Update and reads back frame, position, rotation or z order. The banner
 * reacts to entries put into game() after it was built, the grandmother to the seconds given to
 * her Update and to scripted random draws. The scroll offset also lives in game() and reaches the
 * sprites through Update.
 */
#include <memory>
#include <string>

#include "core/CBackShop.h"
#include "core/CGrandma.h"
#include "core/CInformation.h"
#include "core/CShop.h"
#include "support/draw_script.h"
#include "support/game_layer_fixture.h"

namespace {

constexpr const char* kBannerSoundFile = "SYS_007.mp3";
// The grandmother's idle animation, steps 0 to 6: frames 1, 2, 3, 4, 3, 2, 1.
constexpr const char* kGrandmaFrames[7] = {"UI_Cha_01_01_baba.png", "UI_Cha_01_02_baba.png",
                                           "UI_Cha_01_03_baba.png", "UI_Cha_01_04_baba.png",
                                           "UI_Cha_01_03_baba.png", "UI_Cha_01_02_baba.png",
                                           "UI_Cha_01_01_baba.png"};

class SceneryTest : public GameLayerTest {
 protected:
  SceneryTest() {
    // The table repeats three names, so those are registered twice; this happens before a test
    // builds its object and takes a frame.
    for (const char* frame : kGrandmaFrames) {
      engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(120, 200));
    }
    for (const char* frame : {"UI_BG_12_uraguchi.png", "UI_Infomation_01.png"}) {
      engine::SpriteFrameCache::getInstance()->registerFrame(frame, engine::Size(640, 200));
    }
  }

  // Takes the child added last, so call it right after building an object and before building the
  // next one; the cast to Sprite is unchecked.
  engine::Sprite* LastSprite() const {
    return static_cast<engine::Sprite*>(layer->getChildren().back());
  }
  bool FrameIs(const engine::Sprite* sprite, const char* name) const {
    return sprite->getSpriteFrame() ==
           engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
  }
};

TEST_F(SceneryTest, BannerIgnoresEntriesOfTheSaveAndShowsANewOneOnce) {
  game().OnCollection(3);
  game().OnCollection(40);
  game().OnCollection(59);
  // Built after three unlocks, the banner treats them as old; an entry must be collected after
  // construction to be announced.
  CInformation banner(layer);
  engine::Sprite* sprite = LastSprite();
  EXPECT_TRUE(FrameIs(sprite, "UI_Infomation_01.png"));
  EXPECT_EQ(sprite->getPosition(), engine::point(320.0f, 600.0f));
  EXPECT_FLOAT_EQ(sprite->getGlobalZOrder(), 10.0f);
  EXPECT_FLOAT_EQ(sprite->getRotationSkewX(), 90.0f);  // collapsed from the start
  banner.Update();
  EXPECT_FALSE(banner.IsShowing());
  EXPECT_FLOAT_EQ(sprite->getRotationSkewX(), 90.0f);

  game().OnCollection(5);
  game().OnCollection(6);  // the same frame: one showing, one sound
  banner.Update();
  EXPECT_TRUE(banner.IsShowing());
  EXPECT_FLOAT_EQ(sprite->getRotationSkewX(), 0.0f);
  EXPECT_EQ(EffectPlays(kBannerSoundFile), 1);

  int shownUpdates = 1;
  // The limit of 400 ends the loop if the banner stays open, and the count of 182 then fails.
  // Entry 7 arrives during the showing, so a banner that restarted its time would also go beyond
  // 182.
  for (int i = 0; i < 400 && banner.IsShowing(); ++i) {
    if (i == 60) game().OnCollection(7);  // a second later: noted, extends nothing
    banner.Update();
    if (sprite->getRotationSkewX() == 0.0f) ++shownUpdates;
  }
  EXPECT_EQ(shownUpdates, 182);
  EXPECT_EQ(EffectPlays(kBannerSoundFile), 1);
  banner.Update();
  EXPECT_FLOAT_EQ(sprite->getRotationSkewX(), 90.0f);
  EXPECT_FALSE(banner.IsShowing());
}

class BannerEntryTest : public SceneryTest, public ::testing::WithParamInterface<int> {};

TEST_P(BannerEntryTest, AnnouncesEveryEntryOfTheBook) {
  CInformation banner(layer);
  banner.Update();
  game().OnCollection(GetParam());
  banner.Update();
  EXPECT_TRUE(banner.IsShowing());
  EXPECT_EQ(EffectPlays(kBannerSoundFile), 1);
}

// The two ends of the ids would expose a banner that skips the first or the last entry.
INSTANTIATE_TEST_SUITE_P(FirstAndLast, BannerEntryTest, ::testing::Values(0, 59),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Entry" + std::to_string(info.param);
                         });

TEST_F(SceneryTest, BannerAnnouncesThePityUnlockToo) {
  game().SetStartTime();
  CShop shop(layer);
  // The banner has to exist before the shop unlocks entry 1; otherwise the entry would count as an
  // old one and stay unannounced.
  CInformation banner(layer);
  shop.newCreateCollection();
  banner.Update();
  EXPECT_TRUE(game().GetIsCollection(1));
  EXPECT_TRUE(banner.IsShowing());
  EXPECT_EQ(EffectPlays(kBannerSoundFile), 1);
}

TEST_F(SceneryTest, GrandmaPlaysHerSevenFramesAndEndsAtRest) {
  DrawScript script(random());
  CGrandma grandma(layer);
  engine::Sprite* sprite = LastSprite();
  EXPECT_TRUE(FrameIs(sprite, "UI_Cha_01_01_baba.png"));
  EXPECT_FLOAT_EQ(sprite->getGlobalZOrder(), 5.0f);
  // The idle time is tested before the step is added: this call ends at 8.5 s, and the zero-length
  // call after it makes the draw. A roll of 49 starts the animation, a roll of 50 does not.
  grandma.Update(8.5f);  // idles past 8 s without a draw
  script.ExpectTaken();
  script.Push({Int(0, 100, 50)});  // no: the idle time starts over from 0
  grandma.Update(0.0f);
  script.ExpectTaken();
  grandma.Update(8.0f);
  grandma.Update(0.0f);  // 8 s after the no are not past 8
  script.ExpectTaken();
  grandma.Update(0.5f);
  script.ExpectTaken();
  script.Push({Int(0, 100, 49)});  // yes
  grandma.Update(0.0f);
  script.ExpectTaken();
  // 3 animation frames a second: 0.75 a quarter second, shown by its whole part.
  const int steps[] = {0, 0, 1, 2, 3, 3, 4, 5, 6, 6};
  // An update shows the frame for the time reached so far and then adds its step, so update k
  // shows the whole part of 0.75 x k: update 2 has 1.5 and shows step 1, update 9 has 6.75 and
  // shows step 6.
  for (int update = 0; update < 10; ++update) {
    grandma.Update(0.25f);
    EXPECT_TRUE(FrameIs(sprite, kGrandmaFrames[steps[update]])) << "update " << update;
  }
  grandma.Update(0.25f);  // at 7.5 the animation ends
  EXPECT_TRUE(FrameIs(sprite, "UI_Cha_01_01_baba.png"));
  grandma.OnTouchBegan(sprite->getPosition());  // she does not react
  script.ExpectTaken();

  // Her idle time starts over when the animation ends: 8 s exactly are not past 8.
  grandma.Update(4.0f);
  grandma.Update(4.0f);
  grandma.Update(0.0f);
  script.ExpectTaken();
  grandma.Update(0.01f);
  script.ExpectTaken();
  script.Push({Int(0, 100, 100)});
  grandma.Update(0.0f);  // 8.01 s
  script.ExpectTaken();
  EXPECT_TRUE(FrameIs(sprite, "UI_Cha_01_01_baba.png"));
}

// Expected x at a scroll offset: the grandmother stands at offset + 190 and the back shop at
// offset - 320, so 300 gives 490 and -20.
struct ScrollCase {
  float offset;
  float grandmaX;
  float backShopX;
};

class ScrollTest : public SceneryTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, WorldObjectsRideTheScrollAndTheBannerStays) {
  const ScrollCase& c = GetParam();
  CGrandma grandma(layer);
  engine::Sprite* grandmaSprite = LastSprite();
  CBackShop backShop(layer);
  engine::Sprite* backSprite = LastSprite();
  CInformation banner(layer);
  engine::Sprite* bannerSprite = LastSprite();
  // Set after construction, so the sprites can reach their new places only through the Update
  // calls below.
  game().SetOffsetPositionX(c.offset);
  grandma.Update(0.0f);
  backShop.Update();
  banner.Update();
  EXPECT_EQ(grandmaSprite->getPosition(), engine::point(c.grandmaX, 591.0f));
  EXPECT_EQ(backSprite->getPosition(), engine::point(c.backShopX, 568.0f));
  EXPECT_EQ(bannerSprite->getPosition(), engine::point(320.0f, 600.0f));
  EXPECT_TRUE(FrameIs(backSprite, "UI_BG_12_uraguchi.png"));
  EXPECT_FLOAT_EQ(backSprite->getGlobalZOrder(), 3.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollTest,
                         ::testing::Values(ScrollCase{0.0f, 190.0f, -320.0f},
                                           ScrollCase{300.0f, 490.0f, -20.0f},
                                           ScrollCase{640.0f, 830.0f, 320.0f}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                           return "Offset" + std::to_string(static_cast<int>(info.param.offset));
                         });

}  // namespace
