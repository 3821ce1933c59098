#pragma once
// The save record of a rules test: the save service's live record, fresh when the builder is made,
// set up by the test, with every save the rules ask for counted and its record kept.

#include <functional>
#include <optional>

#include "core/save/GameData.h"

class RecordBuilder {
 public:
  RecordBuilder() = default;
  ~RecordBuilder();
  RecordBuilder(const RecordBuilder&) = delete;
  RecordBuilder& operator=(const RecordBuilder&) = delete;

  // Starts a fresh record in the save service (the engine must be running).
  void Start();

  GameData& Record();
  RecordBuilder& With(const std::function<void(GameData&)>& edit) {
    edit(Record());
    return *this;
  }

  int Saves() const { return saves_; }
  // The record as it was at the last save.
  const std::optional<GameData>& LastSaved() const { return lastSaved_; }

 private:
  int saves_ = 0;
  std::optional<GameData> lastSaved_;
};
