// Test fixture, written for this project: the JNI types as the phone's toolchain spells
// them in its jni.h (type declarations only, no functions), so that the bridge's headers
// are compiled against that spelling as well as against the desktop JDK's.
#pragma once

#include <stdint.h>

#define CANDYSHOP_NDK_SPELLING_FIXTURE 1

typedef uint8_t jboolean;
typedef int8_t jbyte;
typedef uint16_t jchar;
typedef int16_t jshort;
typedef int32_t jint;
typedef int64_t jlong;
typedef float jfloat;
typedef double jdouble;
typedef jint jsize;

class _jobject {};
class _jclass : public _jobject {};
class _jstring : public _jobject {};
class _jthrowable : public _jobject {};
typedef _jobject* jobject;
typedef _jclass* jclass;
typedef _jstring* jstring;
typedef _jthrowable* jthrowable;

struct _jfieldID;
typedef struct _jfieldID* jfieldID;
struct _jmethodID;
typedef struct _jmethodID* jmethodID;

union jvalue {
  jboolean z;
  jbyte b;
  jchar c;
  jshort s;
  jint i;
  jlong j;
  jfloat f;
  jdouble d;
  jobject l;
};

struct _JNIEnv;
struct _JavaVM;
typedef _JNIEnv JNIEnv;
typedef _JavaVM JavaVM;

#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL

#define JNI_VERSION_1_6 0x00010006
