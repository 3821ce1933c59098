#pragma once
// The skin list, a part of the lobby object: the selected skin with its level, price and
// abilities against the worn one, wearing and upgrading it. Its operations and by-name rows are in
// equipment/Lobby_Skins.cpp.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"
#include "lobby/PageScreen.h"

class Lobby_Equipment;
class Lobby_Pages;
class Lobby_Wallet;

class Lobby_Skins : public engine::Component, public PageScreen {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_Skins* instance = nullptr;

  const engine::MethodTable* Methods() const override;

  // A page of the lobby: the equipment page's skin detail.
  Lobby_Page Page() const override { return Lobby_Page::Equipment; }
  void DrawScreens() override { SetUI_Skin(); }
  // The worn skin selected.
  void OpenLobby() override;

  using Objects = SceneList<engine::SceneObject>;
  using Labels = SceneList<engine::Label>;

  std::int32_t Selected_Skin_Index = 1;
  std::int32_t skin_now_lv = 0;
  std::int32_t skin_max_lv = 0;
  std::int32_t skin_upgrade_price = 0;
  std::int32_t skin_passive_default_dam = 0;
  std::int32_t skin_passive_plus_dam = 0;
  engine::Handle<engine::Sprite> Sprite_selected_skin_Icon, Sprite_selected_skin_frame, Sprite_selected_skin_frame_bg,
      Sprite_selected_skin_upgrade_Icon, Sprite_selected_skin_upgrade_btn;
  engine::Handle<engine::Label> Label_selected_skin_Name, Label_selected_skin_Rare, Label_selected_skin_Have,
      Label_selected_skin_Lv, Label_selected_skin_upgrade, Label_selected_skin_passive_data;
  engine::Handle<engine::SceneObject> BTN_SKIN_UPGRADE, BTN_SKIN_MAXLV, BTN_SKIN_EQUIPED, BTN_SKIN_EQUIP,
      BTN_SKIN_LOCKED;
  // The eight ability rows of the skin detail (attack speed, hit, evasion, damage, reduction, HP,
  // potion, skill cooldown): row object, value text, up and down arrows against the worn skin.
  Objects OB_LABEL_SKIN_ABILITY{"OB_LABEL_SKIN_ABILITY"};
  Labels Label_selected_skin_Ability{"Label_selected_skin_Ability"};
  Objects OB_ARROW_SKIN_UP{"OB_ARROW_SKIN_UP"};
  Objects OB_ARROW_SKIN_DOWN{"OB_ARROW_SKIN_DOWN"};

  void SetUI_Skin();
  void SetUI_OnOff_Inven_Skin();
  void toselect_skin(std::int32_t numb_);
  void toequip_skin();
  void toupgrade_skin();

 private:
  // A skin worn or upgraded: the hero figure's look, the save with the power popup, the header.
  void WearChanged(bool look);

  Sibling<Lobby_Equipment> equipment_{this};
  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  engine::InstanceClaim<Lobby_Skins> claim_{instance, this, "Lobby_Skins"};
};
