// A coin a tapped kid drops: it pops up, bounces lower and lower, flies to the money
// counter, sparkles there and raises the displayed money by its value.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

class CCoinEffect;
class CGameMain;
class CShop;

class CCoin final {
 public:
  // start is a world position, without the scroll offset.
  CCoin(CGameMain* gameMain, engine::point start, int value, CShop* shop);
  ~CCoin();  // deletes the sparkle it still holds; the sprite has already left the scene
  CCoin(const CCoin&) = delete;
  CCoin& operator=(const CCoin&) = delete;

  void Update();
  bool GetCanDelete() const { return canDelete; }

  bool GetIsFly() const { return isFly; }
  bool GetIsArrived() const { return isArrived; }
  const engine::point& GetPosition() const { return position; }
  engine::Sprite* GetSprite() const { return sprite; }  // held by the scene graph

 private:
  void Arrive();

  engine::Sprite* sprite = nullptr;  // held by the scene graph
  engine::point position;            // world position
  engine::point velocity;
  std::vector<std::unique_ptr<CCoinEffect>> effects;  // the arrival sparkle
  CShop* shop = nullptr;                              // not owned
  float bounceSpeed = 0.0f;
  float floorY = 0.0f;
  const float flySpeed = 3.0f;  // units per frame of pull toward the counter
  float spin = 0.0f;            // degrees
  bool canDelete = false;
  bool isFly = false;
  bool isArrived = false;
  int value = 0;
};
