// Process-wide game state: the purchase period, the counters of the children and the
// litter present, the picture-book flags, touch gates, the scroll offset, the copies the
// shop pushes for saving, the random source, the wall clock and the hit-test geometry.
#pragma once

#include <cstdint>

#include "core/CRandom.h"
#include "core/Common.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "engine/types.h"

class CGakiManager;
class CGameMain;
class COkashiCollection;
class COmotyaCollection;
class CTrashManager;

enum PAPER_TRASH : int {};  // the four kinds of paper litter, 0..3 (no names)

enum CREATE_GAKI_SIDE : int {
  CREATE_SIDE_NONE = 0,
  CREATE_SIDE_SHOP = 1,
  CREATE_SIDE_STREET = 2,
};

class GameManager final {
 public:
  enum SIIRE_TYPE : int {
    SIIRE_15MIN = 1,
    SIIRE_30MIN = 2,  // the plan of a new game
    SIIRE_1HOUR = 3,
    SIIRE_4HOUR = 4,
    SIIRE_8HOUR = 5,
  };

  static GameManager* GetInstance();  // made on first use
  static void ResetInstance();        // tests: the next GetInstance makes a fresh object

  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // --- random numbers ---------------------------------------------------------
  int GetRandom(int a, int b);                   // [a, b], both ends included
  float GetRandom(float a, float b);             // [a, b)
  CRandom& GetRandomSource() { return random; }  // tests seed and script it here

  // --- clock: whole wall-clock seconds, int: held at 2038-01-19 03:14:07 UTC ---------
  static int GetRealTime();
  void SetStartTime();
  int GetTime() const;       // seconds since the game scene started
  int GetSaveTime() const;   // stored "saveTime", 0 when absent
  int GetEndSecond() const;  // startTime - GetSaveTime()
  void ResetSireTime();
  int GetSiireTimer() const;  // seconds since the purchase period started

  // --- purchase period --------------------------------------------------------
  bool GetSiireFlag() const { return siireFlag; }
  void OnSiireFlag() { siireFlag = true; }
  void ChangeSiireFlag() { siireFlag = !siireFlag; }
  SIIRE_TYPE GetSiireType() const { return siireType; }
  void SetSiireType(SIIRE_TYPE type) { siireType = type; }
  int GetSiireCount() const { return siireCount; }
  void AddSiireCount(int n) { siireCount += n; }
  void ResetSiireCount() { siireCount = 1; }
  // Purchase seconds to catch up. DataLoad: seconds since the period started (or the
  // plan's length if it ran out); BackGroundLoad: seconds away (or the plan's length).
  int GetEndCreateSecond() const { return endCreateSecond; }
  int GetBadTime() const { return badTime; }
  int GetSiireStartTime() const { return siireStartTime; }  // tells one period from the next

  // --- children (k is a CGaki::CHARA_TYPE) -------------------------------------
  int GetGakiNumNow() const { return gakiNumNow; }
  void AddGakiNumNow(int n);  // arrivals of a video rush count into the porting module
  int GetGakiTypeNumNow(int k) const { return gakiTypeNumNow[k]; }
  void AddGakiTypeNumNow(int k, int n) { gakiTypeNumNow[k] += n; }
  int GetGakiShopNumNow(int k) const { return gakiShopNumNow[k]; }
  void AddGakiShopNumNow(int k, int n) { gakiShopNumNow[k] += n; }
  int GetGakiNowBad(int k) const { return gakiNowBad[k]; }
  void AddGakiNowBad(int k, int n) { gakiNowBad[k] += n; }
  int GetShopGakiNowBad(int k) const { return shopGakiNowBad[k]; }
  void AddShopGakiNowBad(int k, int n) { shopGakiNowBad[k] += n; }
  int GetGakiCreateCount() const { return gakiCreateCount; }
  void AddGakiCreateCount(int n) { gakiCreateCount += n; }
  void ResetGakiCreateCount() { gakiCreateCount = 1; }
  int GetNoGakiCreateCount() const { return noGakiCreateCount; }
  void AddNoGakiCreateCount() { ++noGakiCreateCount; }
  void ResetNoGakiCreateCount() { noGakiCreateCount = 0; }
  void SetCreateGakiSide(CREATE_GAKI_SIDE side) { createGakiSide = side; }
  CREATE_GAKI_SIDE GetGakiCreateSide() const { return createGakiSide; }
  void SetIsCoinSE(bool on) { isCoinSE = on; }
  void SetIsGakiHappySE(bool on) { isGakiHappySE = on; }
  void SetIsGakiJumpSE(bool on) { isGakiJumpSE = on; }
  bool GetIsCoinSE() const { return isCoinSE; }
  bool GetIsGakiHappySE() const { return isGakiHappySE; }
  bool GetIsGakiJumpSE() const { return isGakiJumpSE; }

  // --- trash (t is a PAPER_TRASH) ----------------------------------------------
  int GetPaperNumNow() const { return paperNumNow; }
  void AddPaperNumNow(int n) { paperNumNow += n; }
  int GetPaperShopNumNow(int t) const { return paperShopNumNow[t]; }
  void AddPaperShopNumNow(int t, int n) { paperShopNumNow[t] += n; }
  int GetPaperTypeNumNow(int t) const { return paperTypeNumNow[t]; }
  void AddPaperTypeNumNow(int t, int n) { paperTypeNumNow[t] += n; }
  int GetTrashCreateCount() const { return trashCreateCount; }
  void AddTrashCreateCount(int n) { trashCreateCount += n; }
  void SaveTrashData(bool web1, bool web2, bool web3, bool web4, bool web5);

  // --- picture book (id is a ZUKAN_ID) ------------------------------------------
  bool GetIsCollection(int id) const { return isCollection[id]; }
  void OnCollection(int id);  // counts entries below the letters once
  int GetCollectionCount() const { return collectionCount; }
  bool GetIsNew(int id) const { return isNew[id]; }
  void OnIsNew(int id) { isNew[id] = true; }
  bool GetIsNewDead(int id) const { return isNewDead[id]; }
  void OnIsNewDead(int id);
  void OnIsNewTouch() { isNewTouch = true; }
  void OffIsNewTouch() { isNewTouch = false; }
  bool GetIsNewTouch() const { return isNewTouch; }
  int GetNoCreateCount() const { return noCreateCount; }
  void AddNoCreateCount() { ++noCreateCount; }
  void ResetNoCreateCount() { noCreateCount = 0; }

  // --- touch gates, view, options -----------------------------------------------
  bool GetCanTouch() const { return canTouch; }
  void OnCanTouch() { canTouch = true; }
  void OffCanTouch() { canTouch = false; }
  bool GetIconCanTouch() const { return iconCanTouch; }
  void OnIconCanTouch() { iconCanTouch = true; }
  void OffIconCanTouch() { iconCanTouch = false; }
  bool CanOpenOption() const { return canOpenOption; }
  void OnCanOpenOption() { canOpenOption = true; }
  void OffCanOpenOption() { canOpenOption = false; }
  bool GetIsHelp() const { return isHelp; }
  void SetIsHelp(bool on) { isHelp = on; }
  bool GetShopFocus() const { return shopFocus; }
  void OnShopFocus() { shopFocus = true; }
  void OffShopFocus() { shopFocus = false; }
  float GetOffsetPositionX() const { return offsetPositionX; }
  void SetOffsetPositionX(float x) { offsetPositionX = x; }
  bool GetIsGameMain() const { return isGameMain; }
  void OnIsGameMain() { isGameMain = true; }
  bool GetIsNotice() const { return isNotice; }
  void OnIsNotice() { isNotice = true; }
  void OffIsNotice() { isNotice = false; }

  // --- copies for saving ----------------------------------------------------------
  void SaveShopData(int money, int okashiLV, int omotyaLV, int souziLV);

  // --- back-pointers for the catch-up after time away -------------------------------
  // Each object registers itself when built and must call the matching Clear...Ptr(this)
  // from its destructor. A clear only takes effect while that same object is registered.
  // BackGroundLoad runs no catch-up while the scene or any of these managers is missing.
  void SaveGakiManagerPtr(CGakiManager* manager) { gakiManager = manager; }
  void SaveGameMainPtr(CGameMain* scene) { gameMain = scene; }
  void SaveOkashiCollectionPtr(COkashiCollection* shelf) { okashiCollection = shelf; }
  void SaveOmotyaCollectionPtr(COmotyaCollection* shelf) { omotyaCollection = shelf; }
  void SaveTrashManagerPtr(CTrashManager* manager) { trashManager = manager; }
  void ClearGakiManagerPtr(const CGakiManager* manager);
  void ClearGameMainPtr(const CGameMain* scene);
  void ClearOkashiCollectionPtr(const COkashiCollection* shelf);
  void ClearOmotyaCollectionPtr(const COmotyaCollection* shelf);
  void ClearTrashManagerPtr(const CTrashManager* manager);

  // --- persistence (every one flushes the stored settings) -------------------------
  void DataSave();
  // Stored values outside what the game writes are cut back, with a log line; a "saveTime"
  // outside [2014, now] is stored as now.
  void DataLoad();
  void BackGroundSave();
  void BackGroundLoad();

  // Silent warm-up of the sound effects of one soundInfo group; leaves the volume at seVolume.
  void LoadSound(int group);

  // --- geometry (single precision) --------------------------------------------------
  // Hit rectangle centred on the sprite's position, its content size times the rates
  // truncated to whole units; scale, rotation and anchor do not enter. sprite: not null.
  static engine::Rect GetSpriteRect(const engine::Node* sprite, float rateW, float rateH);
  // Depth factor of a y position; flag has no effect.
  static float GetScaleZRate(float y, bool flag, float base);

 private:
  GameManager();

  CRandom random;
  CGakiManager* gakiManager = nullptr;
  CGameMain* gameMain = nullptr;
  COmotyaCollection* omotyaCollection = nullptr;
  COkashiCollection* okashiCollection = nullptr;
  CTrashManager* trashManager = nullptr;
  int startTime = 0;
  int collectionCount = 0;
  int gakiNumNow = 0;
  int gakiTypeNumNow[kGakiKindCount] = {};
  int gakiShopNumNow[kGakiKindCount] = {};
  int gakiNowBad[kGakiKindCount] = {};
  int shopGakiNowBad[kGakiKindCount] = {};
  int gakiCreateCount = 1;
  int paperNumNow = 0;
  int trashCreateCount = 1;
  int paperShopNumNow[kPaperKindCount] = {};
  int paperTypeNumNow[kPaperKindCount] = {};
  int siireCount = 1;
  int endCreateSecond = 0;
  float offsetPositionX = 0.0f;
  int siireStartTime = 0;
  int badTime = 0;
  bool siireFlag = false;
  bool canTouch = true;
  bool iconCanTouch = true;
  bool isCollection[kZukanCount] = {};
  bool isNew[kZukanCount] = {};
  bool isNewDead[kZukanCount] = {};
  bool shopFocus = true;
  bool canOpenOption = true;
  bool isNewTouch = false;
  bool isNotice = true;
  bool isHelp = false;
  bool isGameMain = false;
  bool isCoinSE = false;
  bool isGakiHappySE = false;
  bool isGakiJumpSE = false;
  CREATE_GAKI_SIDE createGakiSide = CREATE_SIDE_NONE;
  engine::WallTime createTime;
  int savedMoney = 0;
  int savedOkashiLV = 0;  // 0: the shop has pushed nothing yet
  int savedOmotyaLV = 0;
  int savedSouziLV = 0;
  bool isSpiderTrash[kSpiderSlotCount] = {};
  int noCreateCount = 0;
  int noGakiCreateCount = 0;
  SIIRE_TYPE siireType = SIIRE_30MIN;
};
