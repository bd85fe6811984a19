// The first scene: logo, the three atlases loaded in the background, title art with a
// blinking start sign, looped music, and a touch that starts the game scene.
#pragma once

#include "engine/engine.h"

class CTitle final : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static CTitle* create();  // null when the set-up fails

  CTitle() = default;
  ~CTitle() override;

  bool init() override;
  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);  // always true
  void onKeyReleased(engine::KeyCode, engine::Event*) {}          // Back does nothing here

  void InitLogo();
  void InitObj();
  void loadResource();
  void didLoadResource(engine::Texture2D* texture);
  void UpdateLogo(float dt);
  void Draw() {}
  void InitIcon() {}

 private:
  void StartGame();

  engine::Sprite* norvixButton = nullptr;  // all sprites are held by the scene graph
  engine::Sprite* logo = nullptr;
  engine::Sprite* touchToStart = nullptr;
  float logoTimer = 0.0f;
  float blinkTimer = 0.0f;
  int loadedCount = 0;
  bool isLoaded = false;
  bool isObjInit = false;
  int textureCount = 3;
  float loadTimer = 0.0f;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;  // fixed priority: removed by hand
};

extern bool isLogo;       // the logo is up
extern bool isLogoFirst;  // the title art has not been placed yet in this process
