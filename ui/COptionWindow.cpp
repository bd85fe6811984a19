/*
 * Builds the options sprites hidden, applies the stored sound switches, and then turns touches
 * into setting changes. A touch is tested against each button in turn and the settings are saved
 * at the end. Closing takes two steps: the press only sets isClose, and the end of the touch
 * closes the windows. The music and effects states live here, while the notices state is kept in
 * GameManager.
 */
#include "ui/COptionWindow.h"

#include "core/CEffect.h"
#include "core/CGameMain.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "core/GameManager.h"
#include "ui/UiSteps.h"

namespace {

constexpr float kBackgroundZ = 100.0f;
constexpr float kButtonZ = 150.0f;
constexpr float kSwitchRateW = 0.5f;
constexpr float kSwitchRateH = 0.3f;
constexpr float kHelpRateW = 0.5f;
constexpr float kHelpRateH = 0.5f;
constexpr float kCloseRateW = 0.8f;
constexpr float kCloseRateH = 0.3f;
constexpr int kClickSound = 10;
const char* const kSwitchOn = "UI_button_09_option_on.png";
const char* const kSwitchOff = "UI_button_09_option_off.png";

struct Made {
  const char* frame;
  engine::point at;
};

// By COptionWindow::Part; the switches get their frame from their state.
const Made kParts[COptionWindow::kPartCount] = {
    {"UI_BG_20_option.png", {screenCenter.x, screenCenter.y + 80.0f}},
    {kSwitchOn, {450.0f, 795.0f}},
    {kSwitchOn, {450.0f, 693.0f}},
    {kSwitchOn, {450.0f, 591.0f}},
    {"UI_button_10_option_miru.png", {450.0f, 489.0f}},
    {"UI_button_11_option_tojiru.png", {320.0f, 395.0f}}};

// Off means volume zero; the music is not stopped, so turning it on again only has to restore the
// volume.
void SetMusic(bool on) {
  engine::AudioPlayer::getInstance()->setBackgroundMusicVolume(on ? bgmVolume : 0.0f);
}

void SetEffects(bool on) {
  engine::AudioPlayer::getInstance()->setEffectsVolume(on ? seVolume : 0.0f);
}

}  // namespace

COptionWindow::COptionWindow(CGameMain* main, CShop* shopModel) : gameMain(main) {
  shop = shopModel;
  windowKind = 4;
  for (const Made& made : kParts) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(made.frame);
    s->setPosition(made.at);
    sprites.push_back(s);
  }
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  // While "save" reads 0, music and effects start switched on whatever their own keys hold.
  const bool firstRun = settings->getIntegerForKey("save") == 0;
  isBGM = firstRun || settings->getBoolForKey("onBGM");
  isSE = firstRun || settings->getBoolForKey("onSE");
  ShowSwitch(kMusic, isBGM);
  SetMusic(isBGM);
  ShowSwitch(kEffects, isSE);
  SetEffects(isSE);
  // This switch has no field here; its picture is taken from GameManager at start and again after
  // each change.
  ShowSwitch(kNotices, GameManager::GetInstance()->GetIsNotice());
  for (int i = 0; i < kPartCount; ++i) {
    main->addChild(sprites[i]);
    sprites[i]->setVisible(false);
    // The buttons get a higher global Z than the background, 150 against 100, so they draw over
    // it.
    if (i != kBackground) sprites[i]->setGlobalZOrder(kButtonZ);
  }
  sprites[kBackground]->setGlobalZOrder(kBackgroundZ);
}

void COptionWindow::ShowSwitch(Part part, bool on) {
  sprites[part]->setSpriteFrame(on ? kSwitchOn : kSwitchOff);
}

// A hit plays its sound and adds its glow before the caller changes anything. Callers therefore
// pass the glow for the state about to be set, such as glowOf(!isBGM).
bool COptionWindow::Press(Part part, float rateW, float rateH, engine::point p,
                          CIconTouchEffect::TEXTURE_TYPE glow) {
  engine::Sprite* button = sprites[part];
  if (!GameManager::GetSpriteRect(button, rateW, rateH).containsPoint(p)) return false;
  uisteps::PlaySound(kClickSound);
  uisteps::AddGlow(effects, glow, button);
  return true;
}

void COptionWindow::OnTouch(engine::point p) {
  GameManager* gm = GameManager::GetInstance();
  // The icon forwards touches even while this window is closed, so the hidden background is what
  // keeps invisible buttons from reacting. Open help blocks them in the same way.
  if (gm->GetIsHelp() || !sprites[kBackground]->isVisible()) return;
  const auto glowOf = [](bool turningOn) {
    return turningOn ? CIconTouchEffect::TEXTURE_OPTION_ON : CIconTouchEffect::TEXTURE_OPTION_OFF;
  };
  // The click sounds before the volume changes: turning effects on clicks silently.
  if (Press(kMusic, kSwitchRateW, kSwitchRateH, p, glowOf(!isBGM))) {
    isBGM = !isBGM;
    ShowSwitch(kMusic, isBGM);
    SetMusic(isBGM);
  }
  if (Press(kEffects, kSwitchRateW, kSwitchRateH, p, glowOf(!isSE))) {
    isSE = !isSE;
    ShowSwitch(kEffects, isSE);
    SetEffects(isSE);
  }
  if (Press(kNotices, kSwitchRateW, kSwitchRateH, p, glowOf(!gm->GetIsNotice()))) {
    if (gm->GetIsNotice()) {
      gm->OffIsNotice();
    } else {
      gm->OnIsNotice();
    }
    ShowSwitch(kNotices, gm->GetIsNotice());
  }
  if (Press(kHelp, kHelpRateW, kHelpRateH, p, CIconTouchEffect::TEXTURE_OPTION_MIRU)) {
    gameMain->CreateHelp();
    // From the next touch on, the help flag makes OnTouch return early, so the buttons beneath the
    // help do not respond.
    gm->SetIsHelp(true);
    gm->OffIconCanTouch();
  }
  if (Press(kClose, kCloseRateW, kCloseRateH, p, CIconTouchEffect::TEXTURE_OPTION_TOJIRU)) {
    isClose = true;
  }
  // Reached by every touch that passes the guard above, including one that hits no button.
  DataSave();
}

void COptionWindow::OnTouchEnded(engine::point) {
  // Touch ends arrive here whether or not the window is open; only a preceding press on the close
  // button lets one through.
  if (!isClose) return;
  GameManager* gm = GameManager::GetInstance();
  gameMain->CloseWindowAll();
  gm->OnCanTouch();
  isClose = false;
  // Only restarts the shop's ad timer while the back yard is shown.
  if (!gm->GetShopFocus()) shop->ShowRandomAd();
}

void COptionWindow::DataSave() {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  settings->setBoolForKey("onBGM", isBGM);
  settings->setBoolForKey("onSE", isSE);
  settings->setBoolForKey("isNotice", GameManager::GetInstance()->GetIsNotice());
  settings->flush();
}
