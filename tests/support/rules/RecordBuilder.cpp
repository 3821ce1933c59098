#include "tests/support/rules/RecordBuilder.h"

#include "rules/RulesRecord.h"

RecordBuilder::RecordBuilder() {
  RulesRecord::Use(&record_, [this] {
    ++saves_;
    lastSaved_ = record_;
  });
}

RecordBuilder::~RecordBuilder() { RulesRecord::Use(nullptr, nullptr); }
