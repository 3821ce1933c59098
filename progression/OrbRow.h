#pragma once
// One orb row of a skill or potion panel: the three materials and the gold the orb costs at the
// owner's rarity against what the record holds, and its buy button, hidden once the orb is owned.
// Btn_Skill_Orbs and Btn_Potion_Orbs differ only in whose orb it is and how they word the counts.

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "rules/UpgradeArrays.h"

class DataBaseScript;
struct GameData;

class OrbRow : public engine::Component {
 public:
  std::int32_t Orbs_Index = 1;
  bool StartBool = false;

  engine::Handle<engine::Sprite> Sprite_Orbs;
  engine::Handle<engine::SceneObject> FX_GLOW_ORBS;
  std::array<engine::Handle<engine::Label>, 3> Label_Mat;
  std::array<engine::Handle<engine::Sprite>, 3> Sprite_Mat;
  engine::Handle<engine::Label> Label_Price_Gold;
  engine::Handle<engine::Sprite> Sprite_Btn_Upgrade;
  engine::Handle<engine::SceneObject> Btn_Upgrade, Btn_Gedtted;

  std::array<std::int32_t, 3> Need_index_Mat{}, Need_Have_Mat{}, Now_Have_Mat{};
  double Value_Need_Gold = 0;
  double Value_Now_Gold = 0;
  std::int32_t Now_Rare = 1;

  virtual void SetUI() = 0;

  void OnFirstFrame() override;
  void OnEnable() override;

 protected:
  // Takes the price {material 1 to 3, count 1 to 3, gold} against the record: the material icons
  // and the gold label. Answers whether the record holds every material it asks for.
  bool ReadPrice(const DataBaseScript& db, const OrbMaterial& price, const GameData& record);
  // The owned orb glows and swaps its buy button for the owned mark; the button dims while the
  // orb is out of reach.
  void DrawOwned(bool owned, bool affordable);
  // Tells a tap on a row out of reach what its price, as last read, is short of: the gold, then
  // the first material, as the purchase itself tests them.
  void RefuseShortOfPrice() const;
};
