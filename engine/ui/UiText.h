#pragma once
// The visible UI as text, for the console and tests: one line per visible object that shows
// something, indented by depth, with its path and what it shows: a label's text in quotes, a
// sprite's name in parentheses with what it depicts, its tint when not white, "dim" when half
// transparent and its fill when not full, a bar's or slider's value, an input field's text.
// Tappable buttons come first on their line with their number, counted from 1 in the order
// shown, and their caption (a label on them or the first below them); a slider a player can set
// (one the game listens to) has a number of its own, "[s1]" on. A slider nothing listens to
// reads as a bar. A button or slider is numbered exactly when a tap or drag on it is taken, as
// engine/ui/Reach.h answers for the input too: one under the shown modal panel
// (engine/ui/Modal.h), or, while the game holds input, one outside the popups that hold it, is
// shown without a number.
//
//   Canvas/Title  "Swordsman"
//   Canvas/Hp  (bar_red) fill 0.50
//   [1] Canvas/Start  "Start"  (btn_green) orange
//
// A slider a player can set reads with its caption, as a button does: what it sets.
//
// With `seen` set, only what a player would make out is shown: a picture drawn over by a later
// one at the same place is left out, a row of digit pictures reads as its number, and a run of
// list cells that look alike but for their own number is one line after the first of them,
// naming the buttons in the cells its numbers tap ("[4-5] .../Product3/Buy .. Product4/Buy").

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class UiText {
 public:
  struct Options {
    bool ansi = false;  // colour markup as ANSI colours; stripped otherwise
    bool seen = false;  // only what a player would make out (see above); else the full tree
  };
  // The screen; `buttons`, when given, receives the numbered buttons in their numbering, and
  // `sliders` the sliders a player can set in theirs ("[s1]", "[s2]", ...).
  static std::string Render(const Options& options, std::vector<SceneObject*>* buttons = nullptr,
                            std::vector<SceneObject*>* sliders = nullptr);
  static std::string Render() { return Render(Options{}); }
  // The tappable buttons of the full tree, in the numbering of Render.
  static std::vector<SceneObject*> Buttons();
  // What the content says a picture depicts ("m11" -> "Iron Ore"), shown after its name; ""
  // for nothing. One function, set by the content pack; empty by default.
  static void SetPictureNames(std::function<std::string(const std::string& sprite)> names);
};

}  // namespace engine
