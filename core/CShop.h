// The shop model: money, levels, the scroll between shop front and back yard, and the
// owner of every object on the shop floor.
#pragma once

#include <memory>

#include "engine/engine.h"

class CBackShop;
class CGakiManager;
class CGameMain;
class CGrandma;
class CInformation;
class CLetterCollection;
class COkashiCollection;
class COmotyaCollection;
class CTrashManager;

class CShop final {
 public:
  explicit CShop(CGameMain* main);
  ~CShop();  // saves, then destroys the owned objects in reverse declaration order
  CShop(const CShop&) = delete;
  CShop& operator=(const CShop&) = delete;

  int GetMyMoney() const { return myMoney; }
  void AddMoney(int n);  // saturates at 999999
  void SubMoney(int n);  // floors at 0
  int GetDummyMoney() const { return dummyMoney; }
  // Prices are passed negative; the shown money never rises above the money owned.
  void AddDummyMoney(int n);

  int GetOkashiLV() const { return okashiLV; }
  int GetOmotyaLV() const { return omotyaLV; }
  int GetSouziLV() const { return souziLV; }
  void OkashiLvup() { ++okashiLV; }
  void OmotyaLvup() { ++omotyaLV; }
  void SouziLvup() { ++souziLV; }

  bool GetCreateOkashi() const { return createOkashi; }
  void OnCreateOkashi() { createOkashi = true; }
  void OffCreateOkashi() { createOkashi = false; }

  // Starts the scroll toward the side that GameManager's shop focus names.
  void OffIsStay() { isStay = false; }

  void Update(CGameMain* main, float dt);
  void Draw();

  // Children, trash and grandmother all get the touch, in this order.
  void onTouchBegan(engine::point p);
  void onTouchAd(engine::point) {}
  void onTouchMoved(engine::point) {}
  void ShowRandomAd() { adTimer = 0.0f; }
  void OffIsShowAd() { isShowAd = false; }

  void newCreateCollection();  // the pity unlock
  void DataSave();
  void DataLoad();  // levels clamped to 1..5, money to 0..999999
  void InitFurniture(CGameMain* main);
  void UpdateFurniture();

 private:
  static constexpr int kFurnitureCount = 4;

  void BackMove();

  std::unique_ptr<CGakiManager> gakiManager;
  std::unique_ptr<CTrashManager> trashManager;
  std::unique_ptr<CGrandma> grandma;
  std::unique_ptr<COkashiCollection> okashiCollection;
  std::unique_ptr<COmotyaCollection> omotyaCollection;
  std::unique_ptr<CLetterCollection> letterCollection;
  std::unique_ptr<CBackShop> backShop;
  std::unique_ptr<CInformation> information;
  int myMoney = 0;
  int dummyMoney = 0;
  int okashiLV = 1;
  int omotyaLV = 1;
  int souziLV = 1;
  bool isStay = true;
  bool arrived = false;
  bool createOkashi = true;
  engine::Size visibleSize;
  engine::point visibleOrigin;
  float furnitureX[kFurnitureCount] = {};
  engine::Sprite* background = nullptr;  // held by the scene graph
  engine::Sprite* furniture[kFurnitureCount] = {};
  float adTimer = 0.0f;
  bool isShowAd = false;
};
