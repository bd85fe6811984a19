/*
 * Pins the game's constant tables and the sound warm-up to expected values. Small helpers build
 * long lists of names from their numbering patterns, and Table pairs each list with the real array
 * and its length for one shared comparison. Prices, rates and positions are checked directly as
 * vectors. The warm-up test instead replays LoadSound for each group and inspects the recorded
 * audio calls in order. Since the tables are read by index, a changed order matters as much as a
 * changed name.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "support/game_fixture.h"

#include "core/Common.h"
#include "engine/audio.h"

namespace {

using Names = std::vector<std::string>;

// "<family>1" to "<family><count>".
Names Numbered(const std::string& family, int count) {
  // Counting starts at 1, so index 0 of a key table holds the name ending in 1, and index 59 of a
  // 60-entry table the one ending in 60.
  Names names;
  for (int n = 1; n <= count; ++n) names.push_back(family + std::to_string(n));
  return names;
}

// A shelf's stock frames: levels 1 to 5, stages 3, 2, 1 within each.
Names ShelfStages(const std::string& prefix) {
  // Gives 15 names, where level L and stage S stand at index (L - 1) * 3 + (3 - S). Level 2, stage
  // 1 is at 3 + 2 = 5.
  Names names;
  for (int level = 1; level <= 5; ++level) {
    for (int stage = 3; stage >= 1; --stage) {
      names.push_back(prefix + std::to_string(level) + "-" + std::to_string(stage) + ".png");
    }
  }
  return names;
}

// These twelve names serve twice: as a table of their own and as the last twelve entries of the
// book's page table.
Names Letters() {
  Names names;
  for (int n = 49; n <= 60; ++n) names.push_back("Art_zukan_" + std::to_string(n) + ".png");
  return names;
}

// "<prefix>NN.png", the number in two digits.
Names Pictures(const std::string& prefix, const std::vector<int>& numbers) {
  // A single digit gets a leading zero, so 1 becomes "01" while 19 stays as it is.
  Names names;
  for (int n : numbers) names.push_back(prefix + (n < 10 ? "0" : "") + std::to_string(n) + ".png");
  return names;
}

// Appends the parts in the order given, so the position of a part decides the index range it
// fills.
Names Joined(std::initializer_list<Names> parts) {
  Names names;
  for (const Names& part : parts) names.insert(names.end(), part.begin(), part.end());
  return names;
}

// The order is by index, not by the number in the file name: 04 comes first and 02 is seventh. The
// same list fills indexes 36 to 47 of the collection table, after the 36 goods.
const Names kKids = {
    "UI_Cha_04_01_hanatare.png",    "UI_Cha_05_01_okame.png",   "UI_Cha_06_01_shusai.png",
    "UI_Cha_07_01_debchin.png",     "UI_Cha_08_01_deko.png",    "UI_Cha_09_01_taisho.png",
    "UI_Cha_02_01_riman.png",       "UI_Cha_03_01_shacho.png",  "UI_Cha_11_01_mushisensh.png",
    "UI_Cha_12_01_shougakusei.png", "UI_Cha_10_01_kumicho.png", "UI_Cha_13_01_warashi.png"};

// The goods' picture numbers of the book's slots and of its entry pages: they part at ids 16, 19,
// 21, 23 and 24.
const std::vector<int> kSlotGoods = {19, 1,  20, 2,  21, 3,  4,  22, 5,  23, 6,  24,
                                     25, 7,  26, 8,  27, 9,  10, 28, 11, 29, 12, 30,
                                     31, 13, 32, 14, 33, 15, 16, 34, 17, 35, 18, 36};
// Where the lists part, id 16 shows picture 27 in its slot but 31 on its page; ids 19, 21, 23 and
// 24 then have page numbers one lower than their slot numbers, such as 28 against 27 for id 19.
// Copying one list over the other would break one of the tables.
const std::vector<int> kPageGoods = {19, 1,  20, 2,  21, 3,  4,  22, 5,  23, 6,  24,
                                     25, 7,  26, 8,  31, 9,  10, 27, 11, 28, 12, 29,
                                     30, 13, 32, 14, 33, 15, 16, 34, 17, 35, 18, 36};

// The size travels with the pointer because an array's length is lost once it is held as a
// pointer. The table itself is not copied.
struct TableCase {
  const char* name;
  const char* const* table;
  std::size_t size;
  Names entries;
};

// Taking the array by reference lets the compiler deduce N, so the length is that of the real
// table and a plain pointer is rejected.
template <std::size_t N>
TableCase Table(const char* name, const char* const (&table)[N], Names entries) {
  return {name, table, N, std::move(entries)};
}

class ResourceTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ResourceTableTest, HoldsTheNamesInIndexOrder) {
  const TableCase& c = GetParam();
  // Converting to strings makes the comparison go by text rather than by address, and a missing or
  // extra entry fails as well.
  Names actual(c.table, c.table + c.size);
  EXPECT_EQ(actual, c.entries);
}

// Repeated names are intended where a table is a sequence: the grandmother's animation runs
// through frames 1, 2, 3, 4 and back through 3, 2, 1. The collection table has 36 goods, 12 kids
// and 12 icons, 60 entries in all, to match the 60 keys of the collection flags.
INSTANTIATE_TEST_SUITE_P(
    Tables, ResourceTableTest,
    ::testing::Values(
        Table("Sound", sound,
              {"BGM1_22k.wav", "SE_010.mp3",  "SE_002.mp3",  "SE_003.mp3",       "SE_004.mp3",
               "SE_005.mp3",   "SE_006.mp3",  "SE_001.mp3",  "SE_007.mp3",       "SE_009.mp3",
               "SYS_001.mp3",  "SYS_002.mp3", "SYS_003.mp3", "SYS_004_botu.mp3", "SYS_005.mp3",
               "SYS_006.mp3",  "SYS_007.mp3", "SYS_008.mp3", "SYS_009.mp3",      "SYS_010.mp3",
               "SYS_011.mp3",  "SYS_012.mp3", "SYS_013.mp3"}),
        Table("GakiTexture", gakiTexture, kKids),
        Table("CollectionTexture", collectionTexture,
              Joined({Pictures("Art_zukan_icon_", kSlotGoods), kKids,
                      Pictures("Art_zukan_icon_",
                               {41, 40, 39, 38, 37, 41, 40, 39, 38, 37, 41, 40})})),
        Table("ZukanInfoTBL", zukanInfoTBL,
              Joined({Pictures("Art_zukan_", kPageGoods),
                      Pictures("Art_zukan_", {37, 39, 44, 38, 41, 40, 45, 47, 42, 43, 46, 48}),
                      Letters()})),
        Table("OkashiTexture", okashiTexture, ShelfStages("UI_okashi_lv")),
        Table("OmotyaTexture", omotyaTexture, ShelfStages("UI_omocha_lv")),
        Table("IconTexture", iconTexture,
              {"UI_button_03_LVUPokashi_on.png", "UI_button_04_LVUPomocha_on.png",
               "UI_button_02_LVUPsouji_on.png", "UI_button_01_back_on.png",
               "UI_button_05_buy_on.png", "UI_Others_14_star_on.png", "UI_button_06_uraguchi.png",
               "UI_button_07_shoumen.png", "UI_button_09_option_on.png",
               "UI_button_09_option_off.png", "UI_button_10_option_miru.png",
               "UI_button_11_option_tojiru.png"}),
        Table("GrandmaAnim", grandmaAnim,
              {"UI_Cha_01_01_baba.png", "UI_Cha_01_02_baba.png", "UI_Cha_01_03_baba.png",
               "UI_Cha_01_04_baba.png", "UI_Cha_01_03_baba.png", "UI_Cha_01_02_baba.png",
               "UI_Cha_01_01_baba.png"}),
        Table("NumTexture", NumTexture,
              {"UI_Others_17_0.png", "UI_Others_18_1.png", "UI_Others_19_2.png",
               "UI_Others_20_3.png", "UI_Others_21_4.png", "UI_Others_22_5.png",
               "UI_Others_23_6.png", "UI_Others_24_7.png", "UI_Others_25_8.png",
               "UI_Others_26_9.png"}),
        Table("ScrnarioTexture", scrnarioTexture, Letters()),
        Table("SaveIsCollection", saveIsCollection, Numbered("isCollection", 60)),
        Table("SaveIsNew", saveIsNew, Numbered("isNew", 60)),
        Table("SaveIsNewDead", saveIsNewDead, Numbered("isNewDead", 60)),
        Table("SaveGakiTypeNumNow", saveGakiTypeNumNow, Numbered("gakiTypeNumNow", 12)),
        Table("SaveGakiShopNumNow", saveGakiShopNumNow, Numbered("gakiShopNumNow", 12)),
        Table("SaveGakiNowBad", saveGakiNowBad, Numbered("gakiNowBad", 12)),
        Table("SaveShopGakiNowBad", saveShopGakiNowBad, Numbered("shopGakiNowBad", 12)),
        Table("SavePaperShopNumNow", savePaperShopNumNow, Numbered("paperShopNumNow", 4)),
        Table("SavePaperTypeNumNow", savePaperTypeNumNow, Numbered("paperTypeNumNow", 4)),
        Table("SaveIsSpiderTrash", saveIsSpiderTrash, Numbered("isSpiderTrash", 5))),
    [](const auto& info) { return std::string(info.param.name); });

// Copying into a vector makes EXPECT_EQ compare length and elements, which it would not do for two
// raw arrays.
template <class T, std::size_t N>
std::vector<T> All(const T (&table)[N]) {
  return std::vector<T>(table, table + N);
}

TEST(DesignConstantsTest, HoldTheCanvasVolumesPricesRatesAndPlaces) {
  EXPECT_EQ(designWidth, 640.0f);
  EXPECT_EQ(designHeight, 1136.0f);
  // EXPECT_EQ allows no tolerance on floats, so even a slight change to a volume or a rate fails.
  EXPECT_EQ(bgmVolume, 0.45f);
  EXPECT_EQ(seVolume, 0.405f);
  EXPECT_EQ(All(siirePrice), (std::vector<int>{100, 0, 200, 400, 600}));
  EXPECT_EQ(All(lvupPrice), (std::vector<int>{0, 1000, 6000, 12000, 24000}));
  EXPECT_EQ(All(souziGakiBonus), (std::vector<int>{0, 5, 10, 15, 20}));
  EXPECT_EQ(All(siireGakiRate), (std::vector<float>{0.9f, 1.0f, 1.1f, 1.15f, 1.3f}));
  EXPECT_EQ(All(okashiBadRate), (std::vector<float>{1.0f, 1.1f, 1.2f, 1.3f, 1.4f}));
  EXPECT_EQ(All(siireDuration), (std::vector<int>{900, 1800, 3600, 14400, 28800}));
  EXPECT_EQ(screenCenter, engine::point(320.0f, 568.0f));
  EXPECT_EQ(All(spiderWebPos), (std::vector<engine::point>{{90, 885}, {150, 820}, {110, 770}}));
  std::vector<engine::point> slots;  // row-major from the top row
  // Four rows 130 apart by three columns give 12 slots, with index = row * 3 + column: slot 4 is
  // the middle of the second row, at (0, 750).
  for (float y : {880.0f, 750.0f, 620.0f, 490.0f}) {
    for (float x : {-160.0f, 0.0f, 160.0f}) slots.emplace_back(x, y);
  }
  EXPECT_EQ(All(zukanSlotPos), slots);
}

struct WarmUpRow {
  int group;
  Names files;  // in table order
};

class LoadSoundTest : public GameTest, public ::testing::WithParamInterface<WarmUpRow> {};

TEST_P(LoadSoundTest, PlaysTheGroupSilentlyInTableOrderThenRestoresTheEffectsVolume) {
  // The volume is set before the recorder is cleared, so this call is not counted among those of
  // LoadSound.
  engine::AudioPlayer::getInstance()->setEffectsVolume(0.0f);  // effects switched off
  engine().audio().clear();
  game().LoadSound(GetParam().group);
  const auto& calls = engine().audio().calls();
  // Each warm-up effect is stopped again before the volume comes back.
  const Names& files = GetParam().files;
  const std::size_t plays = files.size();
  // One volume change, then a play and a stop for each file, then a second volume change: four
  // files give 10 calls, and an empty group still gives 2.
  ASSERT_EQ(calls.size(), 2 * plays + 2);
  EXPECT_EQ(calls.front().op, "effectsVolume");
  EXPECT_FLOAT_EQ(calls.front().volume, 0.0f);
  // Leaves out the first and last calls, which are the volume changes.
  for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
    // All the plays come before the first stop, so with four files indexes 1 to 4 are plays and 5
    // to 8 are stops.
    EXPECT_EQ(calls[i].op, i <= plays ? "playEffect" : "stopEffect");
    EXPECT_FALSE(calls[i].loop);
    EXPECT_FLOAT_EQ(calls[i].volume, 0.0f);
    EXPECT_FLOAT_EQ(calls[i].pitch, 1.0f);
    EXPECT_FLOAT_EQ(calls[i].pan, 0.0f);
    EXPECT_FLOAT_EQ(calls[i].gain, 1.0f);
  }
  for (std::size_t i = 0; i < plays; ++i) {
    // The recorder gives the full path when the file is found, else the name.
    const std::string& path = calls[1 + i].path;
    // Without this check a shorter path would make the unsigned subtraction below wrap round.
    ASSERT_GE(path.size(), files[i].size());
    // Comparing just the end of the path accepts both forms the recorder may give.
    EXPECT_EQ(path.substr(path.size() - files[i].size()), files[i]) << i;
  }
  EXPECT_EQ(calls.back().op, "effectsVolume");
  // The volume returns to seVolume, not to the 0 that was in force before the call.
  EXPECT_FLOAT_EQ(engine::AudioPlayer::getInstance()->getEffectsVolume(), seVolume);
}

// Group 3 has no files and checks that nothing is played. Three entries of the sound table are in
// none of these rows: BGM1_22k.wav, SYS_005.mp3 and SYS_013.mp3.
INSTANTIATE_TEST_SUITE_P(
    Groups, LoadSoundTest,
    ::testing::Values(
        WarmUpRow{0,
                  {"SE_010.mp3", "SE_002.mp3", "SE_003.mp3", "SE_004.mp3", "SE_005.mp3",
                   "SE_006.mp3", "SE_001.mp3", "SE_007.mp3", "SE_009.mp3", "SYS_007.mp3",
                   "SYS_008.mp3", "SYS_009.mp3", "SYS_010.mp3", "SYS_011.mp3", "SYS_012.mp3"}},
        WarmUpRow{1, {"SYS_002.mp3", "SYS_003.mp3", "SYS_004_botu.mp3", "SYS_006.mp3"}},
        WarmUpRow{2, {"SYS_001.mp3"}}, WarmUpRow{3, {}}),
    [](const auto& info) { return "Group" + std::to_string(info.param.group); });

}  // namespace
