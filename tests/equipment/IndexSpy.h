#pragma once
// A receiver for the messages a cell sends by name: it keeps the indexes it was given.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/MethodTable.h"

class IndexSpy : public engine::Component {
 public:
  std::vector<std::int32_t> got;
  void Take(std::int32_t i) { got.push_back(i); }
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<IndexSpy>({{"Take", &IndexSpy::Take}});
    return &table;
  }
};
