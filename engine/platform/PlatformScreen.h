#pragma once
// What the platform itself puts before the player, over the game's own screen: the game
// services' lists, the address of a page the browser was asked to open. On a phone these are
// the platform's screens; here each is a text the terminal front end prints once, after the
// game's screen, and then forgets.

#include <string>
#include <vector>

namespace engine {

class PlatformScreen {
 public:
  // One text (it may hold several lines) for the terminal to print.
  static void Show(std::string text);
  // The texts shown since the last call, oldest first, and forgets them.
  static std::vector<std::string> Take();
};

}  // namespace engine
