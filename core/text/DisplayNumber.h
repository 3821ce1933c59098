#pragma once
// Numbers as the screens show money: "0" for nothing, otherwise the whole number (halves away
// from zero) grouped by threes in the current culture. The rule book's
// DataBaseScript::Get_String_Number_Gold answers with this text.

#include <string>

class DisplayNumber {
 public:
  static std::string Gold(double value);
};
