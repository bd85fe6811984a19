// The picture book: five pages of twelve slots that slide to the chosen page, two
// swinging lamps over every page, the collected pictures with their NEW badges, the entry
// page over the book and the letter that lies in the shop.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "ui/CWindow.h"

class CGameMain;
class CLetterIcon;
class CShop;
class CZukanData;
class CZukanIcon;

// The 60 picture-book entries, used by number: 0..35 goods, 36..47 the children
// (36 + CGaki::CHARA_TYPE), 48..59 the letters. Entry id is on page id / 12 + 1, slot id % 12.
enum ZUKAN_ID : int {};

class CZukanWindow final : public CWindow {
 public:
  static constexpr int kPageCount = 5;
  static constexpr int kSlotCount = 12;
  static constexpr int kFirstLamp = 5;  // sprites 0..4 are the pages, 5..14 the lamps

  CZukanWindow(CGameMain* main, CShop* shop, CZukanIcon* icon);
  ~CZukanWindow() override;

  void Update(float dt) override;
  void OnTouch(engine::point p) override;
  void OnTouchMoved(engine::point p) override;
  void OnTouchEnded(engine::point p) override;
  void OffSprite() override;
  void OnSprite() override;
  engine::Sprite* GetSprite(int index) override { return SpriteAt(index); }
  void Open() override { isBookOpen = true; }
  void Close() override { isBookOpen = false; }
  bool GetIsOpenZukanData() override { return isOpenZukanData; }
  void OffIsMoveFinish() override { isMoveFinish = false; }
  void OffIsSwingReset() override { isSwingReset = false; }

  void SwingReset();
  // Raises the NEW badge of every collected entry that has not had one yet.
  void OnNewSprite();
  // A letter read in the shop: its badge is raised and dismissed at once.
  void CloseNew(ZUKAN_ID id);
  void CloseZukanData() { isOpenZukanData = false; }

 private:
  void SlidePages();
  void SwingLampsOverPages();
  void PlaceSlots();
  void ShowCollected();

  int pageCount = kPageCount;
  bool isOpenZukanData = false;
  bool isBookOpen = false;
  float pageTargetX = 0.0f;
  bool isMoveFinish = false;
  bool isSwingReset = false;
  std::vector<engine::Sprite*> slotSprites[kPageCount];  // by page, then slot
  std::vector<engine::Sprite*> newSprites[kPageCount];
  std::unique_ptr<CZukanData> zukanData;
  std::unique_ptr<CLetterIcon> letterIcon;
  CZukanIcon* zukanIcon = nullptr;  // the owner
};
