/*
 * Keeps its sprites in a fixed order, background, bar, cover, then the digits, and rewrites their
 * frames, places and depths from the game state on each Update. The constructor must fill the list
 * in that order, because the drawing code reaches the sprites by index. The bar's length comes
 * from the running purchase, while its surroundings switch between two looks as the purchase
 * window opens and closes.
 */
#include "ui/CGraph.h"

#include <algorithm>

#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/CIconBase.h"
#include "ui/UiSteps.h"

namespace {

constexpr int kBackground = 0;
constexpr int kCover = 2;
constexpr int kFirstDigit = 3;
constexpr float kBarFullScaleX = 11.3f;
constexpr float kBarLeftX = 390.0f;   // the bar's centre x when empty
constexpr float kBarTravel = 120.0f;  // added to the centre x when full
constexpr float kBarY = 903.0f;
constexpr float kBarInWindowY = 337.0f;
const engine::point kInWindowPlace{485.0f, 338.0f};
constexpr float kDigitFirstX = 480.0f;  // the hundred-thousands
constexpr float kDigitSpacing = 25.0f;
constexpr float kDigitY = 945.0f;
constexpr float kDigitZ = 31.0f;

struct Look {
  const char* background;
  const char* cover;
  engine::point place;
  float backgroundZ, barZ, coverZ;
};
// Both looks keep the background below the bar and the bar below the cover: 20, 25, 30 when closed
// and 150, 200, 250 in the window. Keep that order when changing a depth.
const Look kClosedLook{
    "UI_BG_17_graph_BG.png", "UI_BG_15_graph_BG.png", screenCenter, 20.0f, 25.0f, 30.0f};
const Look kInWindowLook{"UI_BG_19_shiire_graph_BG.png",
                         "UI_BG_18_shiire_graph.png",
                         kInWindowPlace,
                         150.0f,
                         200.0f,
                         250.0f};

const char* const kBarFrames[kSiireTypeCount] = {
    "UI_BG_16_graph_BG01.png", "UI_BG_16_graph_BG02.png", "UI_BG_16_graph_BG03.png",
    "UI_BG_16_graph_BG04.png", "UI_BG_16_graph_BG.png"};

}  // namespace

CGraph::CGraph(CGameMain* scene, CIconBase* purchaseIcon, CShop* shopModel)
    : siireIcon(purchaseIcon), shop(shopModel) {
  const char* gaugeFrames[] = {kClosedLook.background, "UI_BG_16_graph_BG.png", kClosedLook.cover};
  const float gaugeZ[] = {kClosedLook.backgroundZ, kClosedLook.barZ, kClosedLook.coverZ};
  for (int i = 0; i < kFirstDigit; ++i) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(gaugeFrames[i]);
    if (i != kBar) s->setPosition(screenCenter);
    scene->addChild(s);
    s->setGlobalZOrder(gaugeZ[i]);
    sprites.push_back(s);
  }
  for (int i = 0; i < uisteps::kDigitPlaces; ++i) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(NumTexture[0]);
    s->setPosition(kDigitSpacing * static_cast<float>(i) + kDigitFirstX, kDigitY);
    scene->addChild(s);
    s->setVisible(false);
    s->setGlobalZOrder(kDigitZ);
    sprites.push_back(s);
  }
}

void CGraph::DrawMoney() {
  uisteps::DrawDigits(sprites, kFirstDigit, shop->GetDummyMoney());
}

void CGraph::Update() {
  GameManager* gm = GameManager::GetInstance();
  DrawMoney();
  const int plan = gm->GetSiireType();
  const bool knownPlan = plan >= 1 && plan <= kSiireTypeCount;
  // The flag limits the message to one for this object's life, since Update would otherwise log it
  // on every call.
  if (!knownPlan && !loggedBadPlan) {
    engine::log("ui: gauge has no purchase plan %d, shows it empty", plan);
    loggedBadPlan = true;
  }
  engine::Sprite* bar = sprites[kBar];
  const bool inWindow = siireIcon->IsOpenWindow();
  // An unknown plan must not index the table. The bar then keeps its last frame, which does not
  // show because its scale becomes 0.
  if (knownPlan) bar->setSpriteFrame(kBarFrames[plan - 1]);
  if (!knownPlan || !gm->GetSiireFlag()) {
    bar->setScaleX(0.0f);
    bar->setPosition(kBarLeftX, kBarY);
  } else {
    const float duration = static_cast<float>(siireDuration[plan - 1]);
    // The wall clock can go back, or run past the period's end before it is closed.
    const float rate =
        std::clamp((duration - static_cast<float>(gm->GetSiireTimer())) / duration, 0.0f, 1.0f);
    // The bar scales about its centre, so the centre moves right as it grows to hold the left end
    // about in place. With a duration of 100 and a timer of 25, rate is 0.75, the scale 8.475 and
    // the centre x 390 + 90 = 480.
    bar->setScaleX(rate * kBarFullScaleX);
    bar->setPosition(kBarLeftX + rate * kBarTravel, inWindow ? kBarInWindowY : kBarY);
  }
  const Look& look = inWindow ? kInWindowLook : kClosedLook;
  sprites[kBackground]->setSpriteFrame(look.background);
  sprites[kCover]->setSpriteFrame(look.cover);
  sprites[kBackground]->setPosition(look.place);
  sprites[kCover]->setPosition(look.place);
  sprites[kBackground]->setGlobalZOrder(look.backgroundZ);
  bar->setGlobalZOrder(look.barZ);
  sprites[kCover]->setGlobalZOrder(look.coverZ);
}
