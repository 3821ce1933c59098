#pragma once
// A mastery card of the clear screen (BTN_WpPro, of the collections above the battle): shows the
// weapon, shield or skin of the number it is handed. The clear screen finds it on the card object.

#include <cstdint>

class IMasteryCard {
 public:
  virtual void Change_Wp_Index(std::int32_t index) = 0;

 protected:
  ~IMasteryCard() = default;
};
