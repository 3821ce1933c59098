#include "engine/Handle.h"

#include <new>

namespace engine::detail {
namespace {
union LifelineSlot {
  LifelineSlot() : next(nullptr) {}
  Lifeline life;
  LifelineSlot* next;
};
constexpr size_t kSlotsPerBlock = 256;
// Blocks are kept for the program's life: objects that outlive the statics may still let go.
LifelineSlot* g_free = nullptr;
}  // namespace

Lifeline* NewLifeline(Tracked* target) {
  if (!g_free) {
    auto* block = new LifelineSlot[kSlotsPerBlock];
    for (size_t i = 0; i < kSlotsPerBlock; i++) block[i].next = i + 1 < kSlotsPerBlock ? &block[i + 1] : nullptr;
    g_free = block;
  }
  LifelineSlot* slot = g_free;
  g_free = slot->next;
  return new (&slot->life) Lifeline{target, 0};
}

void FreeLifeline(Lifeline* life) noexcept {
  auto* slot = reinterpret_cast<LifelineSlot*>(life);
  slot->next = g_free;
  g_free = slot;
}

}  // namespace engine::detail
