/*
 * Turns a HostValue into the jvalue that a JNI call takes, and Java strings and lists back into
 * std::string and TextList. Outgoing text goes through toModifiedUtf8(), since NewStringUTF does
 * not accept plain UTF-8. The small helpers look for a pending exception before they touch JNI, so
 * a chain of lookups needs only one test at its end.
 */
#include "host/jni/JavaValues.h"

#include "host/jni/ModifiedUtf8.h"

namespace game {
namespace {

jstring newString(JNIEnv* env, const std::string& text) {
  return env->ExceptionCheck() ? nullptr : env->NewStringUTF(toModifiedUtf8(text).c_str());
}

jmethodID findMethod(JNIEnv* env, jclass type, const char* name, const char* descriptor) {
  return env->ExceptionCheck() ? nullptr : env->GetMethodID(type, name, descriptor);
}

jobject newHashMap(JNIEnv* env, const TextMap& entries) {
  jclass type = env->FindClass("java/util/HashMap");
  jmethodID constructor = findMethod(env, type, "<init>", "()V");
  jmethodID put = findMethod(env, type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
  // One test covers the three lookups: once FindClass or the constructor has failed, its exception
  // is pending and the later findMethod() gives null without calling JNI.
  if (!put) return nullptr;

  jobject map = env->NewObject(type, constructor);
  for (const auto& entry : entries) {
    jstring key = newString(env, entry.first);
    jstring value = newString(env, entry.second);
    // Testing the value is enough, because newString() also gives null when the key before it has
    // failed.
    if (!value) break;
    // put() returns the value that the key had before, as one more local reference. Freeing it
    // here keeps a long map from filling the local reference table.
    env->DeleteLocalRef(env->CallObjectMethod(map, put, key, value));
    env->DeleteLocalRef(key);
    env->DeleteLocalRef(value);
  }
  return map;
}

}  // namespace

jvalue toJava(JNIEnv* env, const HostValue& value) {
  if (env->ExceptionCheck()) return {.l = nullptr};
  if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
  if (const auto* number = std::get_if<int32_t>(&value)) return {.i = *number};
  if (const auto* number = std::get_if<int64_t>(&value)) return {.j = *number};
  if (const auto* number = std::get_if<float>(&value)) return {.f = *number};
  if (const auto* text = std::get_if<std::string>(&value)) return {.l = newString(env, *text)};
  if (const auto* entries = std::get_if<TextMap>(&value)) return {.l = newHashMap(env, *entries)};
  return {.l = nullptr};
}

std::string textFromJava(JNIEnv* env, jobject string) {
  const char* bytes = string ? env->GetStringUTFChars(static_cast<jstring>(string), nullptr) : nullptr;
  if (!bytes) return {};
  // The copy must come before the release. It ends at the first zero byte, which can only be the
  // terminator, as modified UTF-8 spells NUL in two bytes.
  std::string text = bytes;
  env->ReleaseStringUTFChars(static_cast<jstring>(string), bytes);
  return text;
}

TextList textListFromJava(JNIEnv* env, jobject list) {
  jclass type = env->FindClass("java/util/ArrayList");
  jmethodID size = findMethod(env, type, "size", "()I");
  jmethodID get = findMethod(env, type, "get", "(I)Ljava/lang/Object;");
  if (!get) return {};

  TextList texts;
  const jint count = env->CallIntMethod(list, size);
  // If size() threw, count means nothing, so the exception is tested before the index.
  for (jint index = 0; !env->ExceptionCheck() && index < count; ++index) {
    jobject element = env->CallObjectMethod(list, get, index);
    if (env->ExceptionCheck() || !element) break;
    texts.push_back(textFromJava(env, element));
    env->DeleteLocalRef(element);
  }
  return texts;
}

}  // namespace game
