// Base of the pop-up windows that an icon owns, shows, hides, updates and feeds with
// touches. Windows only draw: the owning icon hit-tests their buttons and changes the money.
#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"

class CIconTouchEffect;
class CShop;

class CWindow {
 public:
  CWindow() = default;
  virtual ~CWindow();  // deletes the remaining effects; the sprites belong to the scene graph
  CWindow(const CWindow&) = delete;
  CWindow& operator=(const CWindow&) = delete;

  virtual void Update(float dt) = 0;
  virtual void OnTouch(engine::point p) = 0;
  virtual void OnTouchMoved(engine::point p) = 0;
  virtual void OnTouchEnded(engine::point p) = 0;
  virtual void OffSprite() = 0;
  virtual void OnSprite() = 0;
  virtual engine::Sprite* GetSprite(int index) = 0;
  virtual void Open() {}
  virtual void Close() {}
  virtual bool GetIsOpenZukanData() { return false; }
  virtual void OffIsMoveFinish() {}
  virtual void Init() {}
  virtual bool GetIsSpriteCreate() { return false; }
  virtual void OffIsSwingReset() {}
  virtual void DataSave() {}

  void DrawMoney();  // the money owned, in sprites 9 (hundred-thousands) to 14 (units)
  void EffectUpdate();
  void SetPageNumber(int page);

 protected:
  static constexpr int kMoneyFirstSprite = 9;
  static constexpr float kLampSwingRate = 0.2f;  // radians per frame of the first lamp

  // What Init makes as sprite i of a lazily built window.
  struct SpriteSetup {
    const char* frame;
    engine::point at;
    float z;
  };

  // Element index of sprites, or null (with a log line) when there is none.
  engine::Sprite* SpriteAt(int index) const;
  // Steps a part toward target at moveSpeed; within 1.5 x moveSpeed of snap it lands on
  // snap. True when it snapped.
  bool SlideStep(engine::Sprite* part, engine::point target, engine::point snap);
  // Swings lamps [first, first + count) of sprites on swingCount, lamp j at the rate
  // baseRate - 0.02 j, decaying swingPower by decay after each lamp; the counter is not
  // advanced here.
  void SwingLamps(int first, int count, int swingCounter, float decay,
                  float baseRate = kLampSwingRate);
  // Hides every visible sprite / shows every sprite (the lazily built windows).
  void HideAllSprites();
  void ShowAllSprites();
  // Makes sprites 0..count-1 from setupOf(i), hidden, in the running scene (the fallback layer
  // when none runs); those from firstLamp on hang from their top edge.
  void BuildSprites(int count, int firstLamp, const std::function<SpriteSetup(int)>& setupOf,
                    engine::Node* fallback);
  // Lines the money digits up under the sliding title plate, then draws the money owned.
  void DrawMoneyOnPlate(const engine::Sprite* plate);

  engine::point buttonPos{350.0f, 470.0f};
  float moveSpeed = 0.0f;   // units per frame
  float swingPower = 0.0f;  // degrees
  int windowKind = 0;
  std::vector<CIconTouchEffect*> effects;  // owned
  std::vector<engine::Sprite*> sprites;    // held by the scene graph
  int pageNumber = 0;
  int animCount = 0;
  int swingCount = 0;
  CShop* shop = nullptr;
  bool isSpriteCreate = false;
};
