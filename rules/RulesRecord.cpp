#include "rules/RulesRecord.h"

#include <stdexcept>
#include <utility>

namespace {
GameData* g_record = nullptr;
std::function<void()> g_save;
}  // namespace

GameData& RulesRecord::Get() {
  if (!g_record) throw std::logic_error("the rules were asked for the save record before it was loaded");
  return *g_record;
}

void RulesRecord::Save() {
  if (g_save) g_save();
}

void RulesRecord::Use(GameData* record, std::function<void()> save) {
  g_record = record;
  g_save = std::move(save);
}
