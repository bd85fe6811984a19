// Stand-ins for the library's users: listeners and delegates that record what the
// library's callbacks tell them.
#pragma once

#include <vector>

#include "velta/SNSListener.h"
#include "velta/Dialog.h"
#include "velta/RankingController.h"
#include "velta/ads/AdAppliPromotionWall.h"
#include "velta/ads/AdBaseAdaptor.h"

struct ListenerRecorder final : velta::SNSListener {
  void OnSnsFinished(bool succeeded) override { results.push_back(succeeded); }
  // One entry per callback, in order, so a test can check how often it came as well as the
  // outcome.
  std::vector<bool> results;
};

// One object can be handed over as either delegate; separate counts tell which of the two closed.
struct ClosedRecorder final : velta::AdInterstitialDelegate, AdAppliPromotionWallDelegate {
  void onInterstitialClosed() override { ++interstitials; }
  void onWallClosed() override { ++walls; }
  int interstitials = 0;
  int walls = 0;
};

// Keeps the raw result codes as passed, without interpreting them.
struct ConfirmRecorder final : velta::DialogConfirmDelegate {
  void onConfirmClicked(int result) override { results.push_back(result); }
  std::vector<int> results;
};

// A closing carries no value and is counted; scores are kept in order of arrival.
struct RankingRecorder final : velta::RankingControllerDelegate {
  void rankingClosed() override { ++closed; }
  void highScoreFetched(int score) override { scores.push_back(score); }
  int closed = 0;
  std::vector<int> scores;
};
