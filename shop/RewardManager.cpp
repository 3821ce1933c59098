#include "shop/RewardManager.h"

#include <cstdio>

#include "core/text/DateTimeText.h"
#include "engine/Clock.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"

RewardManager* RewardManager::instance = nullptr;

const engine::MethodTable* RewardManager::Methods() const {
  static const auto table = engine::MethodTable::Of<RewardManager>({
      {"GetData", &RewardManager::GetData},
  });
  return &table;
}

std::string RewardManager::Key(std::size_t entry) {
  char key[8];
  std::snprintf(key, sizeof key, "RM_%02zu", entry + 1);
  return key;
}

// The log is loaded with the claim, so an entry written before the first frame moves the
// stored lines, never empty ones.
void RewardManager::OnCreate() {
  claim_.emplace(instance, this, "RewardManager");
  for (std::size_t i = 0; i < kEntries; i++) DebugText[i] = engine::Settings::GetString(Key(i), "");
}

void RewardManager::OnFirstFrame() {
  if (ShowText) {
    // The overlay: one line per entry, 20 high, from y 100 down the screen at x 50.
    for (std::size_t i = 0; i < kEntries; i++) {
      auto& line = engine::SceneObject::Create("Line" + std::to_string(i), &Object());
      line.SetLocalPosition({50, 100 + 20 * static_cast<float>(i), 0});
      lines_[i] = &line.AddComponent<engine::Label>();
    }
  }
  Draw();
}

void RewardManager::GetData(std::string Datastring) {
  for (std::size_t i = kEntries - 1; i > 0; i--) DebugText[i] = DebugText[i - 1];
  DebugText[0] = "(" + DateTimeText(engine::Clock::LocalNow()) + ") " + Datastring;
  for (std::size_t i = 0; i < kEntries; i++) engine::Settings::SetString(Key(i), DebugText[i]);
  Draw();
}

void RewardManager::Draw() {
  for (std::size_t i = 0; i < kEntries; i++)
    if (engine::Label* line = lines_[i].Get()) line->SetText(DebugText[i]);
}
