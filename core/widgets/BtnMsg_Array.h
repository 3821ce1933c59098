#pragma once
// A message button that sends two numbers, set by a list row with "GetNumb_Array".

#include <cstdint>
#include <vector>

#include "core/widgets/MessageButton.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"

class BtnMsg_Array : public MessageButton<std::vector<int32_t>> {
 public:
  BtnMsg_Array() { num = {0, 0}; }

  // Takes the first two entries of the list.
  void GetNumb_Array(std::vector<int32_t> values) {
    if (values.size() < 2) {
      engine::Log::Error("BtnMsg_Array: GetNumb_Array needs two numbers, got " + std::to_string(values.size()));
      return;
    }
    num = {values[0], values[1]};
  }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<BtnMsg_Array>({{"GetNumb_Array", &BtnMsg_Array::GetNumb_Array}});
    return &table;
  }
};
