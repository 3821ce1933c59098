#pragma once
// One rules object reaching another through its per-scene pointer. A scene without that object is
// a scene-data fault: it raises an error naming the object (the engine logs it at the callback),
// never a null dereference.

#include <stdexcept>
#include <string>

template <class T>
T& RulesInstance(T* instance, const char* name) {
  if (!instance) throw std::logic_error(std::string(name) + " is not in this scene");
  return *instance;
}
