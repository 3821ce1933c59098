#pragma once
// A message button whose number a list row sets with "GetNumb_".

#include <cstdint>

#include "core/widgets/MessageButton.h"
#include "engine/MethodTable.h"

class BtnMsg : public MessageButton<int32_t> {
 public:
  void GetNumb_(int32_t n) { num = n; }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<BtnMsg>({{"GetNumb_", &BtnMsg::GetNumb_}});
    return &table;
  }
};
