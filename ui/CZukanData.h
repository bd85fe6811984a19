// The entry page over the picture book: a collected entry's large picture with a close
// button; a letter's tall image scrolls with the finger. Closing the last letter shows the
// complete screen first. It also carries the share functions of the in-house library.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/CZukanWindow.h"
#include "velta/SNSListener.h"

class CGameMain;
class CIconTouchEffect;

class CZukanData final : public velta::SNSListener {
 public:
  CZukanData(CGameMain* main, CZukanWindow* window);
  ~CZukanData();  // deletes the remaining glows; the sprites belong to the scene graph
  CZukanData(const CZukanData&) = delete;
  CZukanData& operator=(const CZukanData&) = delete;

  void OnSprite(ZUKAN_ID id);
  void OffSprite();
  void OnTouch(engine::point p);
  void OnTouchMoved(engine::point p);
  void OnTouchEnded(engine::point p);
  void EffectUpdate();
  bool GetIsShowED() const { return isShowED; }

  void OnSnsFinished(bool) override {}
  // Completions of a screen capture: share the text and store link, with the captured
  // image when there is one.
  void afterCapturedWeChat(bool captured, const std::string& path);
  void afterCapturedWeibo(bool captured, const std::string& path);

 private:
  using ImageShare = void (*)(const std::string& text, const std::string& url,
                              const std::string& imagePath, velta::SNSListener* listener);

  void Share(bool captured, const std::string& path, ImageShare withImage);
  bool IsLetterShown() const;
  void AddGlow();
  // Keeps scrollY in the letter's range and the close button under a visible letter.
  void ClampAndFollow();

  ZUKAN_ID shownId{};
  engine::Sprite* backdropSprite = nullptr;  // sprites: held by the scene graph
  engine::Sprite* completeSprite = nullptr;
  engine::Sprite* infoSprite = nullptr;
  engine::Sprite* closeSprite = nullptr;
  CZukanWindow* zukanWindow = nullptr;  // the owner
  bool isClose = false;
  bool isED = false;
  bool isShowED = false;
  bool isEDReset = true;
  float moveY = 0.0f;
  engine::point touchPoint{0.0f, 0.0f};
  float scrollY = 0.0f;
  std::vector<CIconTouchEffect*> effects;  // owned
  engine::Sprite* shareSprite = nullptr;
};
