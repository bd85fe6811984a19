// Decides per kind of interstitial which requests show one: the first at one of the
// first few requests, chosen at random, then every interval-th, at once or after a delay.
#pragma once

#include <map>
#include <memory>

class CGameMain;

struct AdInterstitialManagerContext {
  int requestCount = -1;  // -1 until the first request
  int interval = 1;       // at least 1
  float delay = 0.0f;     // seconds; 0 or less shows at once
};

class AdInterstitialManager final {
 public:
  enum TYPE : int {};  // the library's users give the kinds; any int names one

  static AdInterstitialManager* GetInstance();  // made on first use
  static void ResetInstance();                  // tests: the next GetInstance makes a fresh object

  // A type registered before keeps its first context. An interval below 1 is taken as 1.
  void registerId(TYPE type, int interval, float delay);
  void request(TYPE type);
  const AdInterstitialManagerContext* getContext(TYPE type) const;  // null when unregistered

  CGameMain* gameMain = nullptr;  // set by the manager's owner; not owned

 private:
  AdInterstitialManager() = default;
  static AdInterstitialManager* mySingleton;
  std::map<TYPE, std::unique_ptr<AdInterstitialManagerContext>> contexts;
};
