#pragma once
// The coin (also the ruby and the avatar piece): flies out, comes to the bag about a second
// later and, for a gold coin, pays its gold into the battle's earnings or the lobby's wallet
// (the lobby's coins are paid as they are made, and only show their gold on the way).

#include <cstdint>

#include "battle/ItemPickup.h"

class Item_Gold : public ItemPickup {
 public:
  // Scene data.
  bool IN_LOBBY = false;
  bool Bool_Gold = false, Bool_Ruby = false, Bool_Piece = false;
  std::int32_t GETGOLD = 10;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void Set_Gold(std::int32_t gold) { GETGOLD = gold; }
  // Its gold was paid when it was made: it flies to the bag only to show it.
  void MarkPaid() { paid_ = true; }
  // A battle's gold coin that pays its gold when it reaches the bag.
  bool PaysOnLanding() const { return Bool_Gold && !IN_LOBBY && !paid_ && !Collected(); }
  engine::Routine WaitGetItme();
  // Shows the coin's worth and goes without reaching the bag (a template may start it).
  engine::Routine WaitGetGold();

 protected:
  void Collect() override;

 private:
  bool paid_ = false;
};
