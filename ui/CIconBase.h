// Base of the bottom-bar icons, the door buttons and the letter icon: a sprite that
// reacts to touches, is updated once per frame and may own a window.
#pragma once

#include <memory>
#include <vector>

#include "core/CEffect.h"
#include "engine/engine.h"
#include "ui/CWindow.h"

class CShop;

class CIconBase {
 public:
  CIconBase() = default;
  virtual ~CIconBase();  // destroys the window and deletes the remaining effects
  CIconBase(const CIconBase&) = delete;
  CIconBase& operator=(const CIconBase&) = delete;

  virtual void OnTouch(engine::point p) = 0;
  virtual void OnTouchMoved(engine::point p) = 0;
  virtual void OnTouchEnded(engine::point p) = 0;  // also sent for every move but to the book
  virtual void Update(float dt) = 0;
  virtual void Init() {}
  virtual void OffSprite() = 0;
  virtual void OnSprite() = 0;
  virtual void DataSave() {}

  bool IsOpenWindow() const { return isOpen; }
  engine::Rect getIconSpriteRect() const;  // 0.55 x 0.75 of the sprite, centred on it
  void CloseWindow();
  void EffectUpdate();

 protected:
  // Adds a press glow to the icon's effects: over the button, or one placed by the caller.
  void AddGlow(CIconTouchEffect::TEXTURE_TYPE type, const engine::Sprite* button);
  void AddEffect(CIconTouchEffect* effect) { effects.push_back(effect); }
  // Saves the game at a press, before the change that the press arms, while the game scene
  // has run; the autosave stores the change itself.
  static void SaveAtPress();

  // The bottom bar: the icon's sprite on the game layer at (x, 170), raised to y 195 while
  // its window is open and put back on every frame in which it is not.
  void MakeBarSprite(engine::Node* layer, const char* frame, float x, float z = kBarIconZ);
  void RaiseOnBar() { sprite->setPositionY(kOpenBarIconY); }
  void RestOnBarUnlessOpen() {
    if (!isOpen) sprite->setPositionY(kBarIconY);
  }

  static constexpr float kBarIconY = 170.0f;
  static constexpr float kOpenBarIconY = 195.0f;
  static constexpr float kBarIconZ = 200.0f;

  engine::point hitRate{0.9f, 0.4f};
  int iconType = -1;
  engine::Sprite* sprite = nullptr;  // held by the scene graph
  std::unique_ptr<CWindow> window;
  std::vector<CIconTouchEffect*> effects;  // owned
  CShop* shop = nullptr;
  bool isOpen = false;
  bool isPressed = false;
  float iconHitRate = 0.55f;
  int maxLevel = 5;
};
