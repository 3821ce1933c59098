#pragma once
// The save record of a rules test: a fresh record installed as the live one while the builder
// lives, set up by the test, with every save the rules ask for counted and its record kept.

#include <functional>
#include <optional>

#include "core/GameData.h"

class RecordBuilder {
 public:
  RecordBuilder();
  ~RecordBuilder();
  RecordBuilder(const RecordBuilder&) = delete;
  RecordBuilder& operator=(const RecordBuilder&) = delete;

  GameData& Record() { return record_; }
  RecordBuilder& With(const std::function<void(GameData&)>& edit) {
    edit(record_);
    return *this;
  }

  int Saves() const { return saves_; }
  // The record as it was at the last save.
  const std::optional<GameData>& LastSaved() const { return lastSaved_; }

 private:
  GameData record_;
  int saves_ = 0;
  std::optional<GameData> lastSaved_;
};
