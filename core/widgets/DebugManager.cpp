#include "core/widgets/DebugManager.h"

#include "core/text/DateTimeText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

DebugManager* DebugManager::instance = nullptr;

void DebugManager::OnCreate() { claim_.emplace(instance, this, "DebugManager"); }

const engine::MethodTable* DebugManager::Methods() const {
  static const auto table = engine::MethodTable::Of<DebugManager>({
      {"GetData", &DebugManager::GetData},
  });
  return &table;
}

void DebugManager::GetData(std::string Datastring) {
  for (size_t line = LineCount - 1; line > 0; --line) DebugText[line] = std::move(DebugText[line - 1]);
  DebugText[0] = "(" + DateTimeText(engine::Clock::LocalNow()) + ") " + Datastring;
}

void DebugManager::Write(const std::string& line) {
  engine::Log::Dev(line);
  if (instance) instance->GetData(line);
}

void DebugManager::OnFrame() {
  if (TestMode || labels_[0]) Draw();
}

// The labels are made the first time they are needed and hidden again when TestMode goes off.
void DebugManager::Draw() {
  for (size_t line = 0; line < LineCount; ++line) {
    if (!labels_[line]) {
      engine::SceneObject& row = engine::SceneObject::Create("DebugText_" + std::to_string(line), &Object());
      // Screen rows counted from the top edge, one line height each; a label spans the width.
      row.SetLocalPosition({0.0f, LineHeight * static_cast<float>(line), 0.0f});
      labels_[line] = &row.AddComponent<engine::Label>();
    }
    engine::Label& label = *labels_[line];
    label.Object().SetActive(TestMode);
    label.SetText(DebugText[line]);
  }
}
