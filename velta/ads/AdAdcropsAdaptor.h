// Adcrops: an offer wall, and the network's background task.
#pragma once

#include "velta/ads/AdBaseAdaptor.h"

class AdAdcropsWall final : public velta::AdBaseAdaptor {
 public:
  AdAdcropsWall();
  void prepare() override {}
  void show() override;
  void hide() override {}
};

class AdAdcropsTaskControll final {
 public:
  AdAdcropsTaskControll() = delete;
  static void startTask();
  static void stopTask();
};
