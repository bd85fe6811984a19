/*
 * Sends a confirm dialog's two texts to the host with handles for the dialog and its delegate, and
 * routes the click back through the delegate's handle. Each destructor forgets its handle, so a
 * later click finds null and is dropped.
 */
#include "velta/Dialog.h"

#include "velta/Handles.h"
#include "velta/HostCall.h"

namespace velta {

DialogConfirmDelegate::~DialogConfirmDelegate() {
  Handles<DialogConfirmDelegate>::forget(this);
}

Dialog::~Dialog() {
  Handles<Dialog>::forget(this);
}

void Dialog::showConfirm(const char* text1, const char* text2, DialogConfirmDelegate* delegate) {
  this->delegate = delegate;
  // A null text is sent as an empty string, and a null delegate as handle 0.
  HostCall::callVoid(
      {"morvo/veltabase/Dialog", "showConfirm", "(Ljava/lang/String;Ljava/lang/String;II)V"},
      {text1 ? text1 : "", text2 ? text2 : ""},
      {Handles<Dialog>::of(this), Handles<DialogConfirmDelegate>::of(delegate)});
}

}  // namespace velta

extern "C" JNIEXPORT void JNICALL Java_morvo_veltabase_Dialog_onConfirmClickListener(
    JNIEnv*, jobject, jint result, jint, jint delegate) {
  if (auto* target = velta::Handles<velta::DialogConfirmDelegate>::find(delegate))
    target->onConfirmClicked(result);
}
