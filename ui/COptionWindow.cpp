#include "ui/COptionWindow.h"

#include "core/Common.h"
#include "core/GameManager.h"

COptionWindow::COptionWindow(CGameMain* main, CShop* shopModel) : gameMain(main) {
  shop = shopModel;
  windowKind = 4;
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  const bool firstRun = settings->getIntegerForKey("save") == 0;
  isBGM = firstRun || settings->getBoolForKey("onBGM");
  isSE = firstRun || settings->getBoolForKey("onSE");
  engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
  audio->setBackgroundMusicVolume(isBGM ? bgmVolume : 0.0f);
  audio->setEffectsVolume(isSE ? seVolume : 0.0f);
  isClose = false;
}

void COptionWindow::DataSave() {
  engine::UserDefault* settings = engine::UserDefault::getInstance();
  settings->setBoolForKey("onBGM", isBGM);
  settings->setBoolForKey("onSE", isSE);
  settings->setBoolForKey("isNotice", GameManager::GetInstance()->GetIsNotice());
  settings->flush();
}
