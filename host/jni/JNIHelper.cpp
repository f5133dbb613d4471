/*
 * Gives native code its way into the JVM. init() keeps the JavaVM and not the JNIEnv, because an
 * env is valid only on its own thread; getJNIEnv() fetches the right one at each call.
 */
#include "host/jni/JNIHelper.h"

#include "Classes/bridge/wire/HostBridge.h"

namespace game {

void JNIHelper::init(JNIEnv* env) {
  if (env->GetJavaVM(&stJavaVM) != JNI_OK) hostLog("get JavaVM Failed!");
}

JNIEnv* JNIHelper::getJNIEnv() {
  char threadName[] = "NativeThread";
  JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
  void* env = nullptr;
  // On a thread already attached this merely returns its env, so repeated calls do no harm.
  if (!stJavaVM || stJavaVM->AttachCurrentThread(&env, &arguments) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject object) {
  if (!env || !object) return nullptr;
  jobject global = env->NewGlobalRef(object);
  // The local reference is used up even when no global one could be made.
  env->DeleteLocalRef(object);
  return global;
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject object) {
  if (env && object) env->DeleteGlobalRef(object);
}

jobject JNIHelper::getJObject(jclass type) {
  JNIEnv* env = getJNIEnv();
  return env ? makeGlobalRef(env, env->AllocObject(type)) : nullptr;
}

}  // namespace game
