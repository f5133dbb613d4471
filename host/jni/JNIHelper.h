#pragma once

#include <jni.h>

#include "Classes/util/Service.h"

namespace game {

// Knows the JVM, and gives each thread its way into it.
class JNIHelper final : public Service<JNIHelper> {
 public:
  ~JNIHelper() { stJavaVM = nullptr; }

  void init(JNIEnv* env);
  // Attaches the calling thread if need be, for good. Null when there is no JVM or it refuses.
  JNIEnv* getJNIEnv();

  // Trades a local reference for a global one.
  jobject makeGlobalRef(JNIEnv* env, jobject object);
  jobject makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }
  void deleteGlobalRef(JNIEnv* env, jobject object);
  void deleteGlobalRef(jobject object) { deleteGlobalRef(getJNIEnv(), object); }

  // A global reference to a new instance on which no constructor has run.
  jobject getJObject(jclass type);

 private:
  static inline JavaVM* stJavaVM = nullptr;
};

}  // namespace game
