// Test base for the objects of the game scene: a running scene holding a bare game layer
// (none of the scene's set-up), on which a test builds only what it needs.
#pragma once

#include "core/CGameMain.h"
#include "support/game_fixture.h"

class GameLayerTest : public GameTest {
 protected:
  GameLayerTest() {
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    layer = new CGameMain();
    scene->addChild(layer);
    layer->release();
  }

  engine::Scene* scene = nullptr;
  CGameMain* layer = nullptr;  // held by the scene
};
