#include "core/popups/PopupInputLock.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/State_Manager.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"

namespace {

struct Hold {
  const void* holder;
  std::string what;
  double until;                               // game time its wait ends; negative: no set length
  engine::Handle<engine::SceneObject> shown;  // the popup whose buttons it takes; none for a wait
                                              // (but a panel of buttons that ask no lock)
};

std::vector<Hold>& Held() {
  static std::vector<Hold> holders;
  return holders;
}

// The lock is named by the latest hold that says what it is; a popup need not: it is on screen.
// The popups that hold it are the ones whose buttons are taken.
void NameTheLock() {
  const auto& held = Held();
  std::vector<engine::Handle<engine::SceneObject>> popups;
  for (const Hold& h : held)
    if (h.shown) popups.push_back(h.shown);
  auto named = std::find_if(held.rbegin(), held.rend(), [](const Hold& h) { return !h.what.empty(); });
  if (named != held.rend())
    State_Manager::SetHeldFor(named->what, named->until, std::move(popups));
  else
    State_Manager::SetHeldFor(held.empty() ? std::string() : std::string("the popup on screen"), -1.0,
                              std::move(popups));
}

// Taken again, a hold keeps its place and takes the new kind (a popup, or a wait of `until`).
void TakeHold(const void* holder, std::string what, double until, engine::SceneObject* shown) {
  auto& held = Held();
  auto at = std::find_if(held.begin(), held.end(), [holder](const Hold& h) { return h.holder == holder; });
  if (at == held.end()) {
    held.push_back({holder, std::move(what), until, shown});
  } else {
    if (!what.empty()) at->what = std::move(what);
    at->until = until;
    at->shown = shown;
  }
  State_Manager::SetInputOpen(false);
  NameTheLock();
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

void PopupInputLock::Take(const void* holder, engine::SceneObject& shown, std::string what) {
  TakeHold(holder, std::move(what), -1.0, &shown);
}

void PopupInputLock::TakeForWait(const void* holder, std::string what, double seconds, engine::SceneObject* through) {
  TakeHold(holder, std::move(what), seconds >= 0.0 ? engine::Time::SinceStartPrecise() + seconds : -1.0, through);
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
