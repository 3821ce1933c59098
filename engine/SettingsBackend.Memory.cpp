/*
 * Implements the settings backend on a shared in-memory map, so a second backend given the same
 * store loads what the first one wrote.
 */
#include "engine/SettingsBackend.h"

namespace engine {
namespace {

class MemorySettings : public SettingsBackend {
 public:
  explicit MemorySettings(std::shared_ptr<MemorySettingsStore> store) : store_(std::move(store)) {}
  SettingMap Load() override { return store_->stored; }
  void Write(const SettingChanges& changes) override {
    // Clearing comes first, or it would wipe the keys set in the same flush.
    if (changes.clearAll) store_->stored.clear();
    for (auto& [key, value] : changes.keys) {
      // The value is copied because Settings::Flush takes its own back after the write.
      if (value)
        store_->stored[key] = *value;
      else
        store_->stored.erase(key);
    }
    store_->flushes++;
  }
  std::string Where() const override { return "memory"; }

 private:
  std::shared_ptr<MemorySettingsStore> store_;
};

}  // namespace

std::unique_ptr<SettingsBackend> OpenMemorySettings(std::shared_ptr<MemorySettingsStore> store) {
  if (!store) store = std::make_shared<MemorySettingsStore>();
  return std::make_unique<MemorySettings>(std::move(store));
}

}  // namespace engine
