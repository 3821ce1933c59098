#pragma once
// The one rule for a rules object (or the tables) that is not there. Inside the rule book, one
// rules object reaches another through its per-scene pointer with RulesInstance: a scene without
// that object is a scene-data fault (the start scene's persistent object carries them all), so it
// raises an error naming the object, which the engine logs at the callback, never a null
// dereference and never a silent default. Code above the rules (the game folders, the popups)
// treats a rules object as any per-scene singleton: it tests the pointer first and leaves out what
// the missing object would add.

#include <stdexcept>
#include <string>

template <class T>
T& RulesInstance(T* instance, const char* name) {
  if (!instance) throw std::logic_error(std::string(name) + " is not in this scene");
  return *instance;
}
