#pragma once
// The visible UI as text, for the console and tests: one line per visible labelled or
// tappable object, indented by depth, with its path; tappable buttons are numbered from 1
// in the order shown.
//
//   Canvas/Title  "Swordsman"
//   [1] Canvas/Start  "Start"

#include <string>
#include <vector>

namespace engine {

class SceneObject;

class UiText {
 public:
  struct Options {
    bool ansi = false;  // colour markup as ANSI colours; stripped otherwise
  };
  static std::string Render(const Options& options);
  static std::string Render() { return Render(Options{}); }
  // The tappable visible buttons' objects, in the numbering of Render.
  static std::vector<SceneObject*> Buttons();
};

}  // namespace engine
