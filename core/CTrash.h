// Litter that the player taps away: spider webs in the shop's three web places and
// pieces of paper in the shop or on the street.
#pragma once

#include "core/GameManager.h"
#include "engine/engine.h"

class CGameMain;
class CTrashManager;

class CTrash {
 public:
  virtual ~CTrash();  // drops its hold on the sprite; the scene graph keeps what it holds
  CTrash(const CTrash&) = delete;
  CTrash& operator=(const CTrash&) = delete;

  virtual void Update(float dt) = 0;
  virtual void OnTouchBegan(engine::point p, CTrashManager* manager) = 0;
  void Draw();  // fades the piece in
  bool isDelete() const { return deleteFlag; }

 protected:
  CTrash() = default;

  void SetSprite(engine::Sprite* created);  // held for the piece's life
  void PlaceSprite();                       // at the world position plus the scroll offset
  void Finish();                            // out of the scene, waiting to be erased

  int waveState = 0;
  engine::point position;
  engine::Sprite* sprite = nullptr;  // retained; also held by its parent until it finishes
  int alpha = 0;
  int waveRoll = 0;
  int waveCount = 0;
  float baseScale = 1.0f;
  bool deleteFlag = false;
  bool touched = false;
  engine::point velocity;
};

class CSpiderTrash final : public CTrash {
 public:
  // restored: fully opaque at once; otherwise it fades in.
  CSpiderTrash(engine::point place, int webIndex, CGameMain* gameMain, bool restored);
  void Update(float dt) override;
  void OnTouchBegan(engine::point p, CTrashManager* manager) override;

  static bool isPlaySound;  // one tap sound per throttle period for all webs
  static float soundTime;

 private:
  void Wave(float& scale);  // the idle wobble

  int webIndex = 0;
};

class CPaperTrash final : public CTrash {
 public:
  // A new paper during play: random kind and side, counted into the per-kind counters
  // (the caller counts paperNumNow); fades in.
  CPaperTrash();
  // A restored or caught-up paper: fully opaque, touches no counter.
  CPaperTrash(CGameMain* gameMain, PAPER_TRASH type, bool inShop);
  void Update(float dt) override;
  void OnTouchBegan(engine::point p, CTrashManager* manager) override;

  static bool isPlaySound;  // one tap sound per throttle period for all papers
  static float soundTime;

 private:
  void PlaceAtRandom();  // anywhere on its side, scaled by depth

  PAPER_TRASH paperType{};
  bool inShop = false;
  bool flying = false;
  bool spinRight = false;
  engine::point flyVelocity;
};
