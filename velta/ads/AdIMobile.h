// i-mobile: top and bottom banners, a row of icons and an interstitial, plus pausing
// and resuming the network.
#pragma once

#include "engine/java_bridge.h"
#include "velta/ads/AdBaseAdaptor.h"

// Keeps the three ids for the banners and the icon row. It leaves prepare, show and hide to its
// subclasses, so it cannot be created by itself.
class AdIMobile : public velta::AdBaseAdaptor {
 protected:
  AdIMobile(int id1, int id2, int id3, const char* displayName);
  int id1;
  int id2;
  int id3;
};

class AdIMobileBannerTop final : public AdIMobile {
 public:
  AdIMobileBannerTop(int id1, int id2, int id3);
  void prepare() override;
  void show() override;
  void hide() override;
};

class AdIMobileBannerBottom final : public AdIMobile {
 public:
  AdIMobileBannerBottom(int id1, int id2, int id3);
  void prepare() override;
  void show() override;
  void hide() override;
};

class AdIMobileIconMulti final : public AdIMobile {
 public:
  // y: design units from the bottom; count: icons in the row.
  AdIMobileIconMulti(int id1, int id2, int id3, int y, int count);
  void prepare() override;
  void show() override;
  void hide() override;

 private:
  // Stays in design units; prepare converts it at each call, using the window and frame sizes of
  // that moment.
  int y;
  int count;
};

// Derives from the interstitial base to get its listener, not from AdIMobile, and therefore holds
// its own ids.
class AdIMobileInterstitial final : public velta::AdBaseIntestitialAdaptor {
 public:
  AdIMobileInterstitial(int id1, int id2, int id3);
  void prepare() override;
  void show() override;
  // AdController hides its adaptors right after preparing them; here that has no effect.
  void hide() override {}

 private:
  int id1;
  int id2;
  int id3;
};

class AdImobileCommon final {
 public:
  AdImobileCommon() = delete;
  static void pause();
  static void resume();
};

// Both integers are handles from show, and only the listener's is used.
extern "C" JNIEXPORT void JNICALL
Java_morvo_veltabase_adaptors_AdIMobileAdaptor_onClosedInterstitial(JNIEnv* env, jobject object,
                                                                    jint adaptor, jint listener);
