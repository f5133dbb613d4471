/*
 * Starts the JVM inside the test process and wraps the JNI calls that the tests repeat. SetUp has
 * to come first, since it fills in the environment and the recorder class that the helpers use.
 * Whatever the JVM prints gathers in one string, which TearDown expects to be empty.
 */
#include "tests/jni/JvmTest.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"
#include "host/jni/JavaValues.h"

// Tells the JVM that the library is linked into this program, so that the JVM and the tests share its bridges.
extern "C" JNIEXPORT jint JNI_OnLoad_poolparty(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace game {
namespace {

// The JVM prints nothing here but complaints.
std::string jvmOutput;

// Also passes each piece on to stderr, so that a complaint can be read while the test runs.
jint collectOutput(FILE*, const char* pattern, va_list arguments) {
  char piece[1024];
  std::vsnprintf(piece, sizeof piece, pattern, arguments);
  jvmOutput += piece;
  return std::fputs(piece, stderr);
}

}  // namespace

void JvmTest::SetUp() {
  logObserver_ = engine::observeLog([this](engine::LogKind, const std::string& line) { log_.push_back(line); });

  // The hook must stay the first flag, because front() below receives the function that goes with
  // it.
  std::string flags[] = {"vfprintf", "-Xcheck:jni", "-Xint", "-XX:+UseSerialGC",
                         "-Djava.class.path=" JAVA_HOST_CLASSES};
  std::vector<JavaVMOption> options;
  // Taken by reference, since the options point into these strings until the JVM has been created.
  for (std::string& flag : flags) options.push_back({flag.data(), nullptr});
  options.front().extraInfo = reinterpret_cast<void*>(collectOutput);
  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* jvm = nullptr;
  ASSERT_EQ(JNI_CreateJavaVM(&jvm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

  recorder_ = env->FindClass("testhost/Recorder");
  tellRecorder("loadGame", "()V");
}

void JvmTest::TearDown() {
  // The environment is still null if the JVM could not be created.
  if (env) expectNoException();
  EXPECT_EQ(jvmOutput, "");
}

jobject JvmTest::newHost(const std::string& className) {
  jclass type = env->FindClass(("com/common/android/" + className).c_str());
  // Creates the object without running a constructor, so registration happens only through
  // callNative.
  jobject host = env->AllocObject(type);
  env->DeleteLocalRef(type);
  return host;
}

jobject JvmTest::registerHost(const std::string& className) {
  jobject host = newHost(className);
  callNative(host, "nativeInit");
  return host;
}

std::string JvmTest::askRecorder(const char* name) {
  jobject answer =
      env->CallStaticObjectMethod(recorder_, env->GetStaticMethodID(recorder_, name, "()Ljava/lang/String;"));
  expectNoException();
  const std::string text = textFromJava(env, answer);
  env->DeleteLocalRef(answer);
  return text;
}

jmethodID JvmTest::methodOf(jobject object, const std::string& name, const char* descriptor) {
  jclass type = env->GetObjectClass(object);
  jmethodID method = env->GetMethodID(type, name.c_str(), descriptor);
  env->DeleteLocalRef(type);
  return method;
}

// Compares whole lines, including the prefix added here.
bool JvmTest::logged(const std::string& line) const { return std::ranges::count(log_, "E/from jni: " + line) > 0; }

void JvmTest::expectNoException() {
  if (!env->ExceptionCheck()) return;
  ADD_FAILURE() << "a Java exception is pending";
  // Printing the exception also clears it, so it is not reported twice.
  env->ExceptionDescribe();
}

}  // namespace game
