// The options window: the music, effects and notices switches, the help button and the
// close button. It applies the switches at once and stores them after every touch on it.
#pragma once

#include "core/CEffect.h"
#include "ui/CWindow.h"

class CGameMain;
class CShop;

class COptionWindow final : public CWindow {
 public:
  enum Part { kBackground = 0, kMusic, kEffects, kNotices, kHelp, kClose, kPartCount };

  // Applies the stored music and effects switches to the audio player.
  COptionWindow(CGameMain* main, CShop* shop);

  void Update(float) override { EffectUpdate(); }
  void OnTouch(engine::point p) override;  // the buttons, then the save
  void OnTouchMoved(engine::point) override {}
  void OnTouchEnded(engine::point p) override;  // closes once the close button was pressed
  void OffSprite() override { HideAllSprites(); }
  void OnSprite() override { ShowAllSprites(); }
  engine::Sprite* GetSprite(int index) override { return SpriteAt(index); }
  void DataSave() override;  // "onBGM", "onSE", "isNotice", then a flush

 private:
  // True when the part's rectangle at these rates holds p; a hit clicks and glows.
  bool Press(Part part, float rateW, float rateH, engine::point p,
             CIconTouchEffect::TEXTURE_TYPE glow);
  void ShowSwitch(Part part, bool on);

  CGameMain* gameMain = nullptr;
  bool isBGM = true;
  bool isSE = true;
  bool isClose = false;
};
