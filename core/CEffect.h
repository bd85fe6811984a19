// Short-lived fading sprites: a pressed button's glow and a coin's sparkle. The holder
// calls Update once per frame and deletes the effect once GetCanDelete is true.
#pragma once

#include <vector>

#include "engine/engine.h"

class CEffect {
 public:
  virtual ~CEffect() = default;  // the sprite is not released: it has left the scene
  CEffect(const CEffect&) = delete;
  CEffect& operator=(const CEffect&) = delete;

  virtual void Update() = 0;
  bool GetCanDelete() const { return canDelete; }

 protected:
  CEffect() = default;

  // Puts the effect's one sprite into the running scene at global z; false (and the
  // effect finished) when no scene runs.
  bool AddToRunningScene(engine::Sprite* sprite, float globalZ);
  engine::Sprite* EffectSprite() const { return sprites.empty() ? nullptr : sprites[0]; }
  void ShowAlphaAndFade();  // opacity = alpha, then alpha counts down
  void FinishIfFaded();     // takes the sprite out of the scene once alpha is spent

  std::vector<engine::Sprite*> sprites;  // one sprite, held by the scene graph
  bool canDelete = false;
  float alpha = 255.0f;
};

class CIconTouchEffect final : public CEffect {
 public:
  // Indexes iconTexture and picks the glow's motion and blending.
  enum TEXTURE_TYPE {
    TEXTURE_LVUP_OKASHI = 0,
    TEXTURE_LVUP_OMOTYA = 1,
    TEXTURE_LVUP_SOUZI = 2,
    TEXTURE_BACK = 3,
    TEXTURE_BUY = 4,
    TEXTURE_STAR = 5,
    TEXTURE_URAGUCHI = 6,
    TEXTURE_SHOUMEN = 7,
    TEXTURE_OPTION_ON = 8,
    TEXTURE_OPTION_OFF = 9,
    TEXTURE_OPTION_MIRU = 10,
    TEXTURE_OPTION_TOJIRU = 11,
  };
  static constexpr int kTextureTypeCount = 12;

  // Starts over the pressed button: the caller passes the button's scale and position.
  CIconTouchEffect(TEXTURE_TYPE type, float scaleX, float scaleY, engine::point position);
  void Update() override;

 private:
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  TEXTURE_TYPE textureType = TEXTURE_LVUP_OKASHI;
  engine::point basePosition;
};

class CCoinEffect final : public CEffect {
 public:
  // Scattered around the money counter; position is not used.
  CCoinEffect(engine::point position, float scale);
  void Update() override;

 private:
  float scaleX = 1.0f;
  float scaleY = 1.0f;
};
