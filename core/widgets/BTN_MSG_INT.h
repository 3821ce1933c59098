#pragma once
// A message button whose number a list row sets with "SetNum", and that can be locked for good.

#include <cstdint>

#include "core/widgets/MessageButton.h"
#include "engine/MethodTable.h"

class BTN_MSG_INT : public MessageButton<int32_t> {
 public:
  bool lock_bool = false;

  void SetNum(int32_t n) { num = n; }
  void LockThis() { lock_bool = true; }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<BTN_MSG_INT>({
        {"SetNum", &BTN_MSG_INT::SetNum},
        {"LockThis", &BTN_MSG_INT::LockThis},
    });
    return &table;
  }

 protected:
  bool CanSend() const override { return !lock_bool; }
};
