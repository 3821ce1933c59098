#include "core/popups/PopupInputLock.h"

#include <algorithm>
#include <vector>

#include "core/State_Manager.h"

namespace {

std::vector<const void*>& Held() {
  static std::vector<const void*> holders;
  return holders;
}

}  // namespace

void PopupInputLock::Take(const void* holder) {
  if (!Holds(holder)) Held().push_back(holder);
  State_Manager::Set_Input_Open(false);
}

void PopupInputLock::Give(const void* holder) {
  auto& held = Held();
  held.erase(std::remove(held.begin(), held.end(), holder), held.end());
  if (held.empty()) State_Manager::Set_Input_Open(true);
}

bool PopupInputLock::Holds(const void* holder) {
  const auto& held = Held();
  return std::find(held.begin(), held.end(), holder) != held.end();
}

size_t PopupInputLock::Holders() { return Held().size(); }
