#pragma once

#include <jni.h>

#include "Classes/bridge/wire/HostObject.h"

namespace game {

// A host object that lives in the JVM. It is made and registered inside one native, whose local reference it borrows
// until holdObject().
class JavaHostObject final : public HostObject {
 public:
  explicit JavaHostObject(jobject registering) : registering_(registering) {}
  JavaHostObject(const JavaHostObject&) = delete;
  JavaHostObject& operator=(const JavaHostObject&) = delete;
  ~JavaHostObject() override;

  bool holdClass() override;
  bool holdObject() override;

  // A failed lookup leaves its exception pending, so that the host hears which method it lacks.
  std::optional<MethodId> findMethod(const char* name, const char* descriptor) override;
  // An exception is logged and cleared, and the call then has no result.
  HostValue call(MethodId method, Arguments arguments) override;

 private:
  struct Method {
    jmethodID id;
    std::string name;
    std::string resultType;
  };

  HostValue invoke(JNIEnv* env, const Method& method, Arguments arguments);

  jobject registering_;
  jclass class_ = nullptr;
  jobject object_ = nullptr;
  std::vector<Method> methods_;
};

}  // namespace game
