#pragma once
// The equipment page's slots, a part of the lobby object: which item is selected in each slot
// type, selecting, equipping, taking off, upgrading, breaking and buying, the effects every
// equipment action plays. Its operations and by-name rows are in equipment/Lobby_Equipment.cpp.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_Pages;
class Lobby_Wallet;

class Lobby_Equipment : public engine::Component, public PageScreen {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Equipment* instance = nullptr;

  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the equipment page, whose slot panels it draws.
  Lobby_Page Page() const override { return Lobby_Page::Equipment; }
  void DrawSlot(std::int32_t eq_type_) override { SetUI_Eq(eq_type_); }
  // The worn pet selected, and what each slot wears taken from the record.
  void OpenLobby() override;

  std::int32_t Selected_Pet = 0;
  std::vector<std::int32_t> Selected_Eq_Index = std::vector<std::int32_t>(50, 0);

  void Start_Data_Equipment();
  void SetUI_Eq(std::int32_t eq_type_);
  void toEffect_Select(std::int32_t eq_type_);
  void toEffect_Equip(std::int32_t eq_type_);
  void toEffect_unEquip(std::int32_t eq_type_);
  void toEffect_Break(std::int32_t eq_type_);
  void toEffect_Lock(std::int32_t eq_type_);
  void toEffect_Buy(std::int32_t eq_type_);
  void toEffect_Upgrade(std::int32_t eq_type_);
  void Change_Skin();
  void Set_Soul_Ob();
  // Per-slot handlers.
  void toselect_3(std::int32_t numb_);
  void toselect_4(std::int32_t numb_);
  void toselect_5(std::int32_t numb_);
  void toselect_6(std::int32_t numb_);
  void toselect_7(std::int32_t numb_);
  void toselect_8(std::int32_t numb_);
  void toselect_11(std::int32_t numb_);
  void toselect_13(std::int32_t numb_);
  void toselect_15(std::int32_t numb_);
  void toselect_16(std::int32_t numb_);
  void toselect_17(std::int32_t numb_);
  void toselect_19(std::int32_t numb_);
  void toequip_3_helmet();
  void toequip_4_glove();
  void toequip_5();
  void toequip_6();
  void toequip_7();
  void toequip_8();
  void toequip_11();
  void toequip_13();
  void toequip_15();
  void toequip_16();
  void toequip_17();
  void toequip_19();
  void tounequip_3_helmet();
  void tounequip_4_glove();
  void tounequip_5();
  void tounequip_6();
  void tounequip_7();
  void tounequip_8();
  void tounequip_11();
  void tounequip_13();
  void tounequip_15();
  void tounequip_16();
  void tounequip_17();
  void tobreak_3_helmet();
  void tobreak_3_helmet_all();
  void tobreak_4_glove();
  void tobreak_4_glove_all();
  void tobreak_5_armor();
  void tobreak_5_armor_all();
  void tobreak_6_belt();
  void tobreak_6_belt_all();
  void tobreak_7_wing();
  void tobreak_7_wing_all();
  void tobreak_8_shoes();
  void tobreak_8_shoes_all();
  void tobreak_11_ring();
  void tobreak_11_ring_all();
  void tobreak_15_pet();
  void tobreak_15_pet_all();
  void toupgrade_eq_3();
  void toupgrade_eq_4();
  void toupgrade_eq_5();
  void toupgrade_eq_6();
  void toupgrade_eq_7();
  void toupgrade_eq_8();
  void toupgrade_eq_11();
  void toupgrade_eq_13();
  void toupgrade_eq_15();
  void tobuy_eq_17();
  // Slot-type handlers.
  void toselect_eq(std::int32_t eq_type_, std::int32_t eq_index_);
  void toequip_eq(std::int32_t eq_type_);
  void tounequip_eq(std::int32_t eq_type_);
  void toequip_eq_slot(std::int32_t eq_type_, std::int32_t slot_);
  void tounequip_eq_slot(std::int32_t eq_type_, std::int32_t slot_);
  void toupgrade_eq(std::int32_t eq_type_);
  void tobreak_eq(std::int32_t eq_type_);
  void tobreak_eq_all(std::int32_t eq_type_);

 private:
  friend struct EquipmentActions;

  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  engine::InstanceClaim<Lobby_Equipment> claim_{instance, this, "Lobby_Equipment"};
};
