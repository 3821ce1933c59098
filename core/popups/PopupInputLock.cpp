#include "core/popups/PopupInputLock.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/State_Manager.h"
#include "engine/Scenes.h"

namespace {

struct Hold {
  const void* holder;
  std::string what;
};

std::vector<Hold>& Held() {
  static std::vector<Hold> holders;
  return holders;
}

// The lock is named by the latest hold that says what it is; a popup need not: it is on screen.
void NameTheLock() {
  const auto& held = Held();
  auto named = std::find_if(held.rbegin(), held.rend(), [](const Hold& h) { return !h.what.empty(); });
  State_Manager::SetHeldFor(named != held.rend() ? named->what
                            : held.empty()       ? std::string()
                                                 : std::string("the popup on screen"));
}

// A new scene starts with no holds: the holders of the scene that went gave theirs back as they
// were destroyed, and one that outlived it keeps no lock over the next scene's screens. This is
// the one place the lock is opened past its holders.
void OpenForNewScene() {
  Held().clear();
  State_Manager::SetInputOpen(true);
  NameTheLock();
}

[[maybe_unused]] const bool kOpensAtSceneChange = (engine::Scenes::AddSceneChange(OpenForNewScene), true);

}  // namespace

void PopupInputLock::Take(const void* holder, std::string what) {
  auto& held = Held();
  auto at = std::find_if(held.begin(), held.end(), [holder](const Hold& h) { return h.holder == holder; });
  if (at == held.end())
    held.push_back({holder, std::move(what)});
  else if (!what.empty())
    at->what = std::move(what);
  State_Manager::SetInputOpen(false);
  NameTheLock();
}

void PopupInputLock::Give(const void* holder) {
  // One that holds nothing has nothing to give: it never opens another's lock.
  if (!Holds(holder)) return;
  auto& held = Held();
  held.erase(std::remove_if(held.begin(), held.end(), [holder](const Hold& h) { return h.holder == holder; }),
             held.end());
  if (held.empty()) State_Manager::SetInputOpen(true);
  NameTheLock();
}

bool PopupInputLock::Holds(const void* holder) {
  const auto& held = Held();
  return std::any_of(held.begin(), held.end(), [holder](const Hold& h) { return h.holder == holder; });
}

size_t PopupInputLock::Holders() { return Held().size(); }
