#pragma once
// A message button whose number a list row sets with "SetNum".

#include <cstdint>

#include "core/widgets/MessageButton.h"
#include "engine/MethodTable.h"

class UIButtonMessageInt : public MessageButton<int32_t> {
 public:
  void SetNum(int32_t n) { num = n; }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<UIButtonMessageInt>({{"SetNum", &UIButtonMessageInt::SetNum}});
    return &table;
  }
};
