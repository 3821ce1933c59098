#pragma once
// A part's hold on another part of the lobby object. The part names itself as its owner where it
// declares the member, and the sibling is found on the owner's object when it is first used (and
// again should it have been destroyed since), the same way in the game and in a test that
// composes the part alone with the parts it uses: nothing is taken when the object is composed,
// so no part can forget to take one. A sibling missing (never there, or destroyed since) is a
// fault of the scene: said once per sibling, part and scene (core/SceneService.h), and the
// callback ends there.
//
//   Sibling<Lobby_Wallet> wallet_{this};   // the sibling, named by its type; its owner, the part
//   wallet_->SAVE_DATA(false);             // or *wallet_: the one way to a sibling

#include <string_view>

#include "core/ServiceLookup.h"
#include "engine/Component.h"
#include "engine/Handle.h"

template <class T>
class Sibling {
 public:
  template <class Owner>
  explicit Sibling(const Owner* owner) : owner_(owner), ownerName_(ServiceName<Owner>()) {}
  Sibling(const Sibling&) = delete;
  Sibling& operator=(const Sibling&) = delete;

  // The sibling; its absence is said once and the callback ends there (every part of the one list
  // is on the object, so a part has no step to leave out for a sibling). Used where
  // engine/SceneObject.h is included (the part's own file).
  T& operator*() const {
    T* part = Look();
    if (!part) [[unlikely]]
      FailMissingService(ServiceName<T>(), ownerName_);
    return *part;
  }
  T* operator->() const { return &**this; }

 private:
  T* Look() const {
    if (T* part = part_.Get()) [[likely]]
      return part;
    part_ = owner_->template GetComponent<T>();
    return part_.Get();
  }

  const engine::Component* owner_;
  // The part that holds this sibling, for the line that says it missing.
  std::string_view ownerName_;
  mutable engine::Handle<T> part_;
};
