#pragma once

#include <string>
#include <unordered_map>

#include "Classes/util/Prelude.h"
#include "Classes/util/Service.h"
#include "engine/core/Ref.h"

namespace game {

// Makes effects and logics by class name, which is how the tool tables refer to them.
class RuntimeFactory final : public Service<RuntimeFactory> {
 public:
  using Creator = Ref* (*)();

  // The first creator of a name stays in force.
  void registRuntime(const std::string& name, Creator creator) { creators_.try_emplace(name, creator); }

  // A new object at every call. Null when no T is registered under that name.
  template <class T = Ref>
  T* getRuntimeByName(const std::string& name) const {
    const auto found = creators_.find(name);
    return found == creators_.end() ? nullptr : dynamic_cast<T*>(found->second());
  }

 private:
  std::unordered_map<std::string, Creator> creators_;
};

template <class T>
Ref* createRuntime() {
  return createObject<T>();
}

// As a static object, it registers a class while the program loads.
struct CreateDynamic {
  CreateDynamic(const char* name, RuntimeFactory::Creator creator) {
    RuntimeFactory::getInstance()->registRuntime(name, creator);
  }
};

// A macro, so that the registered name cannot differ from the class's.
#define REGISTER_RUNTIME(Class) static const CreateDynamic Class##gd(#Class, &createRuntime<Class>)

}  // namespace game
