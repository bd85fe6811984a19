// The JNI names that the exported native functions and the Java bridge use. Wherever the
// build has a jni.h (the JDK's on the desktop, the NDK's on the phone) they come from it:
// the two spell the types differently (JNIEnv_ against _JNIEnv), so a declaration of our
// own would clash with one of them. Only a build without any jni.h declares them here.
#pragma once

#if __has_include(<jni.h>)
#include <jni.h>
#else
struct JNIEnv_;
typedef JNIEnv_ JNIEnv;
class _jobject;
typedef _jobject* jobject;
typedef int jint;
typedef unsigned char jboolean;
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#endif
