#pragma once
// A number popup's number component: shows one value (0 or more).

#include <cstdint>

class IText {
 public:
  virtual ~IText() = default;
  virtual void SetTextData(std::int32_t n) = 0;
};
