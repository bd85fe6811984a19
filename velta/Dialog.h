// Confirm dialog shown by the host; the chosen button comes back through the host's
// click callback to the delegate whose handle the dialog passed.
#pragma once

#include "engine/java_bridge.h"

namespace velta {

class DialogConfirmDelegate {
 public:
  virtual ~DialogConfirmDelegate();
  virtual void onConfirmClicked(int result) = 0;
};

class Dialog {
 public:
  Dialog() = default;
  ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Stores the delegate even when the host cannot show the dialog.
  void showConfirm(const char* text1, const char* text2, DialogConfirmDelegate* delegate);
  DialogConfirmDelegate* getDelegate() const { return delegate; }

 private:
  DialogConfirmDelegate* delegate = nullptr;
};

}  // namespace velta

// The host's click callback: runs the delegate of that handle, on the host's thread.
extern "C" JNIEXPORT void JNICALL Java_morvo_veltabase_Dialog_onConfirmClickListener(
    JNIEnv* env, jobject object, jint result, jint dialog, jint delegate);
