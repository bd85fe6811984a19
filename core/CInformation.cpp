#include "core/CInformation.h"

#include "core/CGameMain.h"
#include "core/Common.h"
#include "core/GameManager.h"

namespace {

constexpr const char* kFrame = "UI_Infomation_01.png";
constexpr engine::point kScreenPosition{320.0f, 600.0f};  // does not follow the scroll
constexpr float kBannerZ = 10.0f;
constexpr float kHiddenSkew = 90.0f;  // degrees: collapsed edge-on
constexpr float kShownSkew = 0.0f;
constexpr int kShowFrames = 180;    // hidden after the update that sees more than this
constexpr int kNewEntrySound = 16;  // "SYS_007.mp3"

}  // namespace

CInformation::CInformation(CGameMain* gameMain) {
  sprite = engine::Sprite::createWithSpriteFrameName(kFrame);
  gameMain->addChild(sprite);
  sprite->setPosition(kScreenPosition);
  sprite->setGlobalZOrder(kBannerZ);
  sprite->setRotationSkewX(kHiddenSkew);
  GameManager* gm = GameManager::GetInstance();
  for (int i = 0; i < kEntryCount; ++i) knownEntries[i] = gm->GetIsCollection(i);
}

void CInformation::Update() {
  GameManager* gm = GameManager::GetInstance();
  for (int i = 0; i < kEntryCount; ++i) {
    if (!gm->GetIsCollection(i) || knownEntries[i]) continue;
    knownEntries[i] = true;
    if (!showing) {
      engine::AudioPlayer::getInstance()->playEffect(sound[kNewEntrySound]);
      showing = true;
      showCount = 0;
    }
  }
  skewAngle = showing ? kShownSkew : kHiddenSkew;
  sprite->setRotationSkewX(skewAngle);
  if (showCount > kShowFrames) showing = false;
  // The count stops once past the showing time, so a long session cannot overflow it.
  if (showCount <= kShowFrames) ++showCount;
}
