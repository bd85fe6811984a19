/*
 * Counts requests per interstitial type and asks gameMain for an ad each time a type's interval is
 * reached. registerId must come first, since request ignores an unknown type. The first show comes
 * early at a random point, and later ones follow at the full interval.
 */
#include "velta/ads/AdInterstitialManager.h"

#include <algorithm>

#include "core/CGameMain.h"
#include "core/GameManager.h"

namespace {
constexpr int kMaxFirstRequest = 3;  // the first show falls on one of the first three requests
}  // namespace

AdInterstitialManager* AdInterstitialManager::mySingleton = nullptr;

AdInterstitialManager* AdInterstitialManager::GetInstance() {
  if (!mySingleton) mySingleton = new AdInterstitialManager();
  return mySingleton;
}

void AdInterstitialManager::ResetInstance() {
  // Pointers kept from GetInstance dangle after this.
  delete mySingleton;
  mySingleton = nullptr;
}

void AdInterstitialManager::registerId(TYPE type, int interval, float delay) {
  // An interval of 0 would ask for a random number between 1 and 0 below.
  if (interval < 1) {
    engine::log("ads: interstitial type %d: interval %d raised to 1", static_cast<int>(type),
                interval);
    interval = 1;
  }
  auto context = std::make_unique<AdInterstitialManagerContext>();
  context->interval = interval;
  context->delay = delay;
  contexts.emplace(type, std::move(context));  // keeps a type's first context
}

const AdInterstitialManagerContext* AdInterstitialManager::getContext(TYPE type) const {
  auto found = contexts.find(type);
  return found == contexts.end() ? nullptr : found->second.get();
}

void AdInterstitialManager::request(TYPE type) {
  auto found = contexts.find(type);
  if (found == contexts.end()) return;
  AdInterstitialManagerContext& context = *found->second;
  // -1 marks a type not yet requested. With interval 5 and a draw of 2 the count starts at 3, so
  // the second request reaches 5 and shows; the next show is five requests later.
  if (context.requestCount == -1) {
    if (context.interval == 1) {
      context.requestCount = 0;
    } else {
      const int first =
          GameManager::GetInstance()->GetRandom(1, std::min(context.interval, kMaxFirstRequest));
      context.requestCount = context.interval - first;
    }
  }
  ++context.requestCount;
  if (context.requestCount < context.interval) return;
  if (gameMain) {
    if (context.delay <= 0.0f)
      gameMain->ShowInterstitialAd(0);
    else
      gameMain->ShowInterstitialAdDelay(context.delay);
  }
  // Also reset when gameMain is null, so that turn is lost and not made up later.
  context.requestCount = 0;
}
