#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace game {

// Starts a JVM under -Xcheck:jni with the Java host of tests/jni/java, and fails on anything that the JVM complains
// of. A process can start only one, so each test needs a process of its own, as ctest gives it.
class JvmTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An instance of a class under com/common/android/, and one that has registered itself.
  jobject newHost(const std::string& className);
  jobject registerHost(const std::string& className);

  // Has the JVM call one of the host's natives.
  template <class... Arguments>
  void callNative(jobject host, const std::string& name, const char* descriptor = "()V", Arguments... arguments) {
    env->CallVoidMethod(host, methodOf(host, name, descriptor), arguments...);
    expectNoException();
  }

  // Calls a static method of the Java class Recorder.
  template <class... Arguments>
  void tellRecorder(const char* name, const char* descriptor, Arguments... arguments) {
    env->CallStaticVoidMethod(recorder_, env->GetStaticMethodID(recorder_, name, descriptor), arguments...);
    expectNoException();
  }
  std::string askRecorder(const char* name);
  // The host methods called since last time, as "name(arguments) name(arguments)".
  std::string takeJournal() { return askRecorder("takeJournal"); }

  jmethodID methodOf(jobject object, const std::string& name, const char* descriptor);
  bool logged(const std::string& line) const;

  JNIEnv* env = nullptr;

 private:
  void expectNoException();

  jclass recorder_ = nullptr;
  std::vector<std::string> log_;
  engine::Subscription logObserver_;
};

}  // namespace game
