#pragma once

#include <jni.h>

#include "Classes/bridge/wire/HostObject.h"

namespace game {

// These conversions stop at a Java exception and leave it pending, and count on the caller's local frame to free the
// few references that they do not delete themselves.

jvalue toJava(JNIEnv* env, const HostValue& value);

// The string's modified UTF-8; empty for null.
std::string textFromJava(JNIEnv* env, jobject string);
// The strings of an ArrayList, up to its first null.
TextList textListFromJava(JNIEnv* env, jobject list);

}  // namespace game
