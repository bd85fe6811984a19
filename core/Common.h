// Design constants and the global resource and stored-key tables shared by the game.
// The game scene pointer and the title's logo flags live with their scenes
// (core/CGameMain.h, core/CTitle.h).
#pragma once

#include "engine/types.h"

// Sizes of the index spaces the tables and counters share.
inline constexpr int kGakiKindCount = 12;     // CGaki::CHARA_TYPE 0..11
inline constexpr int kPaperKindCount = 4;     // PAPER_TRASH 0..3
inline constexpr int kZukanCount = 60;        // ZUKAN_ID 0..59
inline constexpr int kZukanLetterFirst = 48;  // ids from here on are letters
inline constexpr int kSpiderSlotCount = 5;    // stored web flags (three places are used)
inline constexpr int kSiireTypeCount = 5;     // purchase plans 1..5
inline constexpr int kMaxLevel = 5;           // sweets, toys and cleaning levels 1..5
inline constexpr int kSoundCount = 23;
inline constexpr int kSoundInfoCount = 20;

inline constexpr float designWidth = 640.0f;
inline constexpr float designHeight = 1136.0f;
inline constexpr float bgmVolume = 0.45f;
inline constexpr float seVolume = 0.405f;

inline constexpr int siirePrice[kSiireTypeCount] = {100, 0, 200, 400, 600};  // coins, by plan - 1
// Coins to leave the current level, indexed by the level itself (1..4). Level 5 is the
// last and has no entry: check the level before reading the price.
inline constexpr int lvupPrice[kMaxLevel] = {0, 1000, 6000, 12000, 24000};
inline constexpr int souziGakiBonus[kMaxLevel] = {0, 5, 10, 15, 20};  // by cleaning level - 1
inline constexpr float siireGakiRate[kSiireTypeCount] = {0.9f, 1.0f, 1.1f, 1.15f, 1.3f};
inline constexpr float okashiBadRate[kMaxLevel] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f};
inline constexpr int siireDuration[kSiireTypeCount] = {900, 1800, 3600, 14400, 28800};  // s

inline constexpr engine::point screenCenter{320.0f, 568.0f};
inline constexpr engine::point spiderWebPos[3] = {
    {90.0f, 885.0f}, {150.0f, 820.0f}, {110.0f, 770.0f}};
// Relative to a page's centre x, row-major from the top row.
inline constexpr engine::point zukanSlotPos[12] = {
    {-160.0f, 880.0f}, {0.0f, 880.0f},    {160.0f, 880.0f},  {-160.0f, 750.0f},
    {0.0f, 750.0f},    {160.0f, 750.0f},  {-160.0f, 620.0f}, {0.0f, 620.0f},
    {160.0f, 620.0f},  {-160.0f, 490.0f}, {0.0f, 490.0f},    {160.0f, 490.0f}};

struct SoundInfo {
  const char* file;
  int group;  // 0: never warmed up, 1: by the title, 2: by the game scene
};

// Resource tables (file and sprite-frame names).
extern const char* const sound[kSoundCount];  // index 0 is the music
extern const SoundInfo soundInfo[kSoundInfoCount];
extern const char* const gakiTexture[kGakiKindCount];
extern const char* const okashiTexture[15];  // (level - 1) * 3 + k, stages 3, 2, 1
extern const char* const omotyaTexture[15];
extern const char* const iconTexture[12];  // by CIconTouchEffect::TEXTURE_TYPE
extern const char* const grandmaAnim[7];
extern const char* const NumTexture[10];
extern const char* const collectionTexture[kZukanCount];
extern const char* const zukanInfoTBL[kZukanCount];
extern const char* const scrnarioTexture[12];

// Stored-settings key families: the name followed by index + 1.
extern const char* const saveIsCollection[kZukanCount];
extern const char* const saveIsNew[kZukanCount];
extern const char* const saveIsNewDead[kZukanCount];
extern const char* const saveGakiTypeNumNow[kGakiKindCount];
extern const char* const saveGakiShopNumNow[kGakiKindCount];
extern const char* const saveGakiNowBad[kGakiKindCount];
extern const char* const saveShopGakiNowBad[kGakiKindCount];
extern const char* const savePaperShopNumNow[kPaperKindCount];
extern const char* const savePaperTypeNumNow[kPaperKindCount];
extern const char* const saveIsSpiderTrash[kSpiderSlotCount];
