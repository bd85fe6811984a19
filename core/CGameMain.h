// The game scene's layer: builds the shop and the icons, runs the frame loop, routes
// touches, autosaves every second, shows the opening pages and answers the Back key.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

class CGraph;
class CHelp;
class CIconBase;
class CShop;

class CGameMain final : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static CGameMain* create();  // null when the set-up fails

  CGameMain();
  ~CGameMain() override;

  bool init() override;
  void update(float dt) override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);  // always true
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void CloseWindowAll();
  void CreateHelp();
  // The shop's and the options' saves; callers run GameManager's DataSave after it.
  void Save();
  void ShowInterstitialAdDelay(float delay);
  void ShowInterstitialAd(float) {}

 private:
  static constexpr int kOpeningSpriteCount = 4;

  void UpdateOpening();
  void PlayAmbientVoice();

  std::unique_ptr<CShop> shop;
  std::vector<std::unique_ptr<CIconBase>> icons;
  std::unique_ptr<CGraph> graph;
  std::vector<std::unique_ptr<CHelp>> helps;
  float saveTimer = 0.0f;
  float voiceTimer = 0.0f;
  int openingPage = 0;
  int openingPageCount = 5;
  int openingFirstPage = 1;
  bool isOpening = false;
  engine::point touchStart;
  engine::Sprite* openingSprites[kOpeningSpriteCount] = {};  // held by the scene graph
  bool isTutorial = false;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;  // fixed priority: removed by hand
};

// The live game scene, or null.
extern CGameMain* gameMainPtr;
