#pragma once
// The material and equipment pick-up. It shows a reward the stage's drop plan already holds: it
// lies where it fell until the player taps it or the next wave begins, then flies to the bag.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/ItemPickup.h"
#include "engine/Arg.h"

class Item_Chest : public ItemPickup {
 public:
  // Scene data.
  bool Bool_Material = false, Bool_Equipment = false;
  std::vector<engine::Handle<engine::SceneObject>> OB_EQ_TYPE;    // one look per eq_type
  std::vector<engine::Handle<engine::SceneObject>> OB_RARE_GLOW;  // one glow per rarity
  std::string FX_DES;

  std::int32_t This_Type = 0;
  std::int32_t Thie_Index = 1;
  std::int32_t This_Numb = 1;
  std::int32_t Rare = 1;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void Set_Mat_New(std::int32_t index, std::int32_t numb);
  void Set_Eq_New(std::int32_t type, std::int32_t index);
  void Set_Eq_Objects(std::int32_t type, std::int32_t index);
  // By-name forms.
  void Set_Material(std::int32_t index, std::int32_t numb) { Set_Mat_New(index, numb); }
  void Set_Eq(std::int32_t type, std::int32_t index);
  void Destory_This() { MagActive(); }
  // What the battle's acquisition ticker shows for this pick-up: {0, material, count} or
  // {eq_type, index, count}; nothing when the template is neither kind.
  std::optional<engine::IntTriple> TickerItem() const;
  // Lets the chest come to the bag by itself after 2.5 s (a template may start it).
  engine::Routine WaitGetItme();

 protected:
  void Collect() override;
};
