#pragma once
// The visible UI as text, for the console and tests: one line per visible object that shows
// something, indented by depth, with its path and what it shows: a label's text in quotes, a
// sprite's name in parentheses with its fill when not full, a bar's or slider's value, an
// input field's text. Tappable buttons come first on their line with their number, counted
// from 1 in the order shown, and their caption (a label on them or the first below them).
//
//   Canvas/Title  "Swordsman"
//   Canvas/Hp  (bar_red) fill 0.50
//   [1] Canvas/Start  "Start"  (btn_green)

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
