#pragma once
// A part's hold on another part of the lobby object. The part takes it from its own object once,
// when the object is composed (lobby/LobbyCompose.h calls the part's Take_Siblings), and reaches
// the sibling through it from then on, the same way in the game and in a test that composes the
// part alone with the parts it uses. A sibling missing (never there, or destroyed since) is a
// fault of the scene: said once per sibling, part and scene (core/services/SceneService.h).
//
//   Sibling<Lobby_Wallet> wallet_{"Lobby_Wallet", "Lobby_Pages"};   // the sibling, and who asks
//   void Lobby_Pages::Take_Siblings() { wallet_.Take(*this); }
//   wallet_->SAVE_DATA(false);                                      // or wallet_.Find()

#include <string_view>

#include "core/services/SceneService.h"
#include "engine/Component.h"
#include "engine/Handle.h"

template <class T>
class Sibling {
 public:
  Sibling(std::string_view name, std::string_view caller) : name_(name), caller_(caller) {}

  // Called where engine/SceneObject.h is included (the part's own file).
  void Take(const engine::Component& self) { part_ = self.GetComponent<T>(); }

  // The sibling; its absence is said once and the callback ends there.
  T& operator*() const { return RequiredService(part_.Get(), name_, caller_); }
  T* operator->() const { return &**this; }
  // The sibling, or null with its absence said once: the caller leaves its step out.
  T* Find() const { return SceneService(part_.Get(), name_, caller_); }
  // The sibling, or null without a word: a part the object may lack.
  T* Get() const { return part_.Get(); }

 private:
  engine::Handle<T> part_;
  std::string_view name_;
  std::string_view caller_;
};
