#pragma once
// A part's hold on another part of the lobby object. The part takes it from its own object once,
// when the object is composed (lobby/LobbyCompose.h calls the part's Take_Siblings), and reaches
// the sibling through it from then on, the same way in the game and in a test that composes the
// part alone with the parts it uses. A sibling missing (never there, or destroyed since) is a
// fault of the scene: said once per sibling, part and scene (core/SceneService.h).
//
//   Sibling<Lobby_Wallet> wallet_;                              // the sibling, named by its type
//   void Lobby_Pages::Take_Siblings() { wallet_.Take(*this); }  // the part that asks, by its own
//   wallet_->SAVE_DATA(false);                                  // or wallet_.Find()

#include <string_view>

#include "core/SceneService.h"
#include "engine/Component.h"
#include "engine/Handle.h"

template <class T>
class Sibling {
 public:
  // Called where engine/SceneObject.h is included (the part's own file).
  template <class Owner>
  void Take(const Owner& self) {
    part_ = self.template GetComponent<T>();
    owner_ = ServiceName<Owner>();
  }

  // The sibling; its absence is said once and the callback ends there.
  T& operator*() const {
    T* part = part_.Get();
    if (!part) [[unlikely]]
      FailMissingService(ServiceName<T>(), owner_);
    return *part;
  }
  T* operator->() const { return &**this; }
  // The sibling, or null with its absence said once: the caller leaves its step out.
  T* Find() const {
    T* part = part_.Get();
    if (!part) [[unlikely]]
      ReportMissingService(ServiceName<T>(), owner_);
    return part;
  }
  // The sibling, or null without a word: a part the object may lack.
  T* Get() const { return part_.Get(); }

 private:
  engine::Handle<T> part_;
  // The part that holds this sibling, once it has taken it.
  std::string_view owner_ = "a lobby part";
};
