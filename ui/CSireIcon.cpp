/*
 * Opens the purchase window from the bar and carries a purchase through from press to payment.
 * Touching a buy button the player can afford only marks its plan; the end of the touch pays for
 * it, starts the purchase period and closes the window. The marks in planPressed link the two
 * steps and are dropped after a purchase or when the window is closed from outside.
 */
#include "ui/CSireIcon.h"

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/CSiireWindow.h"
#include "ui/UiSteps.h"

namespace {

constexpr float kIconX = 60.0f;
constexpr float kButtonRateW = 0.4f;
constexpr float kButtonRateH = 0.5f;
constexpr int kOpenSound = 10;
constexpr int kShortSound = 11;
constexpr int kPressSound = 19;
const char* const kButtonFrame = "UI_button_05_buy.png";
const char* const kButtonPressedFrame = "UI_button_05_buy_on.png";

}  // namespace

CSireIcon::CSireIcon(CGameMain* main, CShop* shopModel) : gameMain(main) {
  iconType = 2;
  MakeBarSprite(main, "UI_Icon_04_shiire.png", kIconX);
  auto owned = std::make_unique<CSiireWindow>(main, shopModel);
  // The typed pointer is taken before the move, since the base holds the window only as a CWindow;
  // it stays valid as long as that window does.
  siireWindow = owned.get();
  window = std::move(owned);
  shop = shopModel;
  isOpen = false;
}

void CSireIcon::OnTouch(engine::point p) {
  GameManager* gm = GameManager::GetInstance();
  const bool onIcon = getIconSpriteRect().containsPoint(p);
  if (!onIcon && !isOpen) return;
  if (!gm->GetIsGameMain()) return;
  // The sprites are built on the first relevant touch, before any code below fetches a button.
  if (!siireWindow->GetIsSpriteCreate()) siireWindow->Init();
  if (!gm->GetIconCanTouch()) return;
  if (onIcon && !isOpen) {
    RaiseOnBar();
    isOpen = true;
    uisteps::PlaySound(kOpenSound);
    siireWindow->ShowForMoney(shop->GetMyMoney());
    // Returning here keeps the opening tap from also pressing a buy button under the finger.
    return;
  }
  if (!isOpen) return;
  for (int plan = 1; plan <= kPlanCount; ++plan) {
    engine::Sprite* button = siireWindow->GetSprite(CSiireWindow::kFirstButton + plan - 1);
    if (!GameManager::GetSpriteRect(button, kButtonRateW, kButtonRateH).containsPoint(p)) continue;
    if (shop->GetMyMoney() < siirePrice[plan - 1]) {
      uisteps::PlaySound(kShortSound);
      // Too little money gives only a sound; the plan is not marked and the button keeps its
      // frame.
      continue;
    }
    button->setSpriteFrame(kButtonPressedFrame);
    uisteps::PlaySound(kPressSound);
    planPressed[plan - 1] = true;
    AddGlow(CIconTouchEffect::TEXTURE_BUY, button);
    SaveAtPress();
  }
}

void CSireIcon::OnTouchEnded(engine::point) {
  if (!siireWindow->GetIsSpriteCreate() || !isOpen) return;
  for (int plan = 1; plan <= kPlanCount; ++plan) {
    // The money is checked again because it may have changed since the press. If several plans are
    // marked, the lowest one that can be paid for wins.
    if (planPressed[plan - 1] && shop->GetMyMoney() >= siirePrice[plan - 1]) {
      Buy(plan);  // one plan per touch end: the purchase drops every other pressed plan
      return;
    }
  }
}

void CSireIcon::Buy(int plan) {
  GameManager* gm = GameManager::GetInstance();
  const int price = siirePrice[plan - 1];
  siireWindow->GetSprite(CSiireWindow::kFirstButton + plan - 1)->setSpriteFrame(kButtonFrame);
  gm->OnCanTouch();
  shop->SubMoney(price);
  shop->AddDummyMoney(-price);
  gm->OnSiireFlag();
  gm->ResetSireTime();
  gm->ResetGakiCreateCount();
  // A plan bought while another runs gets its restock draws from the start.
  gm->ResetSiireCount();
  // Plan numbers 1 to 5 are used directly as SIIRE_TYPE values, so the enum's order has to match
  // the plans.
  gm->SetSiireType(static_cast<GameManager::SIIRE_TYPE>(plan));
  siireWindow->OffSprite();
  gameMain->CloseWindowAll();
  isOpen = false;
  gm->OnCanOpenOption();
  // Clears the marks left on other plans, so a later touch end cannot buy them.
  ReleasePlans();
}

void CSireIcon::ReleasePlans() {
  for (int plan = 1; plan <= kPlanCount; ++plan) {
    // A mark is only set once the sprites exist, so this never fetches a button before Init and
    // can be called at any time.
    if (!planPressed[plan - 1]) continue;
    planPressed[plan - 1] = false;
    siireWindow->GetSprite(CSiireWindow::kFirstButton + plan - 1)->setSpriteFrame(kButtonFrame);
  }
}

void CSireIcon::OffSprite() {
  ReleasePlans();
}

void CSireIcon::Update(float dt) {
  // Runs while the window is closed too; that is how the window notices it is hidden and rewinds
  // its animation.
  siireWindow->Update(dt);
  EffectUpdate();
  RestOnBarUnlessOpen();
}
