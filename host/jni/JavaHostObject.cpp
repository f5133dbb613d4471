/*
 * Lets a bridge call the methods of a Java object through JNI. holdClass() must come first: it
 * reads the registering reference, which holdObject() then clears, and it provides the class that
 * findMethod() searches. findMethod() hands out indexes into methods_, and call() uses them to run
 * a method and turn its result into a C++ value. An exception thrown in Java is logged and gives
 * an empty value.
 */
#include "host/jni/JavaHostObject.h"

#include <cstring>

#include "Classes/bridge/wire/HostBridge.h"
#include "host/jni/JNIHelper.h"
#include "host/jni/JavaValues.h"

namespace game {
namespace {

// Enough for any call's arguments, result and exception; maps and lists free theirs entry by entry.
constexpr jint kLocalReferencesPerCall = 16;

JNIHelper& jvm() { return *JNIHelper::getInstance(); }

// Clears the pending exception and says what it was.
std::string takeException(JNIEnv* env) {
  // An exception must be pending here. It is cleared before the lookup because JNI permits hardly
  // any calls while one is pending.
  jthrowable exception = env->ExceptionOccurred();
  env->ExceptionClear();
  jmethodID toString = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
  jobject description = toString ? env->CallObjectMethod(exception, toString) : nullptr;
  // The lookup or toString itself may have thrown, so there is a fixed text for that case and a
  // second clearing after it.
  std::string text = env->ExceptionCheck() ? "an exception" : textFromJava(env, description);
  env->ExceptionClear();
  return text;
}

}  // namespace

JavaHostObject::~JavaHostObject() {
  jvm().deleteGlobalRef(object_);
  jvm().deleteGlobalRef(class_);
}

bool JavaHostObject::holdClass() {
  JNIEnv* env = jvm().getJNIEnv();
  if (env && registering_) class_ = static_cast<jclass>(jvm().makeGlobalRef(env, env->GetObjectClass(registering_)));
  return class_ != nullptr;
}

bool JavaHostObject::holdObject() {
  object_ = jvm().getJNIEnv()->NewGlobalRef(std::exchange(registering_, nullptr));
  return object_ != nullptr;
}

std::optional<HostObject::MethodId> JavaHostObject::findMethod(const char* name, const char* descriptor) {
  jmethodID id = jvm().getJNIEnv()->GetMethodID(class_, name, descriptor);
  if (!id) return std::nullopt;
  // Keeps the part after the parenthesis, by which invoke() chooses its JNI call: "(IF)Z" leaves
  // "Z".
  methods_.push_back({id, name, std::strchr(descriptor, ')') + 1});
  return methods_.size() - 1;
}

HostValue JavaHostObject::call(MethodId id, Arguments arguments) {
  const Method& method = methods_[id];
  JNIEnv* env = jvm().getJNIEnv();
  if (!env) return {};

  // The engine's thread may stay in native code for good, so nothing else would ever free this call's references.
  const bool framed = env->PushLocalFrame(kLocalReferencesPerCall) == JNI_OK;
  HostValue result = framed ? invoke(env, method, arguments) : HostValue();
  // This must happen before the frame is popped, so that the references takeException() makes are
  // freed with it. It also catches the error left pending when the frame could not be pushed.
  if (env->ExceptionCheck()) {
    hostLog("Java method " + method.name + " threw " + takeException(env));
    result = HostValue();
  }
  if (framed) env->PopLocalFrame(nullptr);
  return result;
}

HostValue JavaHostObject::invoke(JNIEnv* env, const Method& method, Arguments arguments) {
  std::vector<jvalue> values;
  for (const HostValue& argument : arguments) values.push_back(toJava(env, argument));
  // Converting an argument may have thrown, and no Java method may be called with an exception
  // pending.
  if (env->ExceptionCheck()) return {};

  switch (method.resultType.front()) {
    case 'V': env->CallVoidMethodA(object_, method.id, values.data()); return {};
    case 'Z': return env->CallBooleanMethodA(object_, method.id, values.data()) == JNI_TRUE;
    case 'I': return env->CallIntMethodA(object_, method.id, values.data());
    case 'F': return env->CallFloatMethodA(object_, method.id, values.data());
  }
  jobject result = env->CallObjectMethodA(object_, method.id, values.data());
  if (env->ExceptionCheck() || !result) return {};
  // Any other object type is read as text.
  if (method.resultType == "Ljava/util/ArrayList;") return textListFromJava(env, result);
  return textFromJava(env, result);
}

}  // namespace game
