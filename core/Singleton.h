#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

// The one live component of type T, reached from anywhere: found among the loaded objects. In
// the running game the start scene's persistent object carries it (the declared list in
// content/templates/MainDontDes.cpp); only a scene loaded without it (a tool, a test) gets one
// made here, on a new object named "_" + the type name that survives scene loads. T derives
// from Singleton<T>; a T that handles OnAppQuit itself calls Singleton<T>::OnAppQuit too.
template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* live = instance.Get()) return live;
    // An object of the scene is taken as it is: it goes with its scene, and the next call
    // finds or makes another.
    const auto found = engine::FindComponents<T>();
    if (!found.empty()) {
      instance = found.front();
      return found.front();
    }
    engine::SceneObject& object = engine::SceneObject::Create("_");
    T& made = object.AddComponent<T>([&](T& component) {
      // Before its creation callback, so code that runs there already finds this one.
      instance = &component;
      std::string name = "_";
      name += component.TypeName();
      object.SetName(std::move(name));
    });
    engine::DontDestroyOnLoad(object);
    return &made;
  }

  void OnAppQuit() override { instance.Reset(); }

 protected:
  Singleton() = default;

 private:
  static inline engine::Handle<T> instance;
};
