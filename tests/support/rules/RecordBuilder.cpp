/*
 * Installs a saver that counts and copies each saved record; it captures this, so the destructor
 * has to clear it.
 */
#include "tests/support/rules/RecordBuilder.h"

#include "rules/RulesRecord.h"

void RecordBuilder::Start() {
  Record() = GameData();
  saves_ = 0;
  lastSaved_.reset();
  RulesRecord::SetSaver([this] {
    ++saves_;
    lastSaved_ = Record();
  });
}

GameData& RecordBuilder::Record() { return RulesRecord::Get(); }

RecordBuilder::~RecordBuilder() { RulesRecord::SetSaver(nullptr); }
