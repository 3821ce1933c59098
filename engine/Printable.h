#pragma once
// Text made safe to print on a terminal: every character that would drive it is written out
// as an escape (the control characters but tab and line feed as "\x1b", the C1 controls as
// "\u009b", a byte that is not UTF-8 as "\xff"). What a player typed or pasted, or a file
// or a reply held, is shown, never obeyed.

#include <string>
#include <string_view>

namespace engine {

std::string Printable(std::string_view text);

}  // namespace engine
