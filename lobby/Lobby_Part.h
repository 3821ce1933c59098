#pragma once
// A part of the lobby controller can be reached on its own, by the screens that use only that
// part: each part holds a claim on its class's live pointer (`Lobby_Pages::Live()`, ...), set when
// the controller is made and cleared when it goes, only if it still points at this one. The
// controller's own claim on `Lobby_Main::instance` is the one that reports a second lobby.

template <class P>
class Lobby_Part_Claim {
 public:
  Lobby_Part_Claim(P*& slot, P* self) : slot_(slot), self_(self) { slot_ = self_; }
  ~Lobby_Part_Claim() {
    if (slot_ == self_) slot_ = nullptr;
  }
  Lobby_Part_Claim(const Lobby_Part_Claim&) = delete;
  Lobby_Part_Claim& operator=(const Lobby_Part_Claim&) = delete;

 private:
  P*& slot_;
  P* self_;
};
