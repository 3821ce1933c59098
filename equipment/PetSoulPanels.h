#pragma once
// The pet panel (slot type 15) and the sword-soul panel (slot type 17) of the equipment page:
// the detail of the equipment slot panel plus the item's level with its maximum by rarity, its
// experience bar, its damage line with the damage it deals now and the bonus that grows at the
// maximum level. Pets upgrade with spare copies and break into materials; sword souls are bought
// with the currency of their row. The panels only draw; the lobby controller's handlers for the
// two slot types act and then redraw them. One implementation; what differs is a row of traits.

#include <cstdint>
#include <string>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "equipment/SlotPanels.h"

struct PetSoulPanelTraits;
struct PetSoulItem;
class DataBaseScript;
class DB_Equipment_Manager;

class PetSoulPanel : public engine::Component, public SlotPanel {
 public:
  // Scene data (a field only one of the two panels uses is left empty by the other's scene).
  std::int32_t EQ_TYPE = 0;
  engine::Handle<engine::Label> Label_UP_Passive;  // pet
  // Element k stands for item k; element 0 is never drawn.
  SceneList<engine::SceneObject> DIV_INVENS{"DIV_INVENS"};
  engine::Handle<engine::Label> Label_no;  // soul
  engine::Handle<engine::Label> Label_selected_3_helmet_Name, Label_selected_3_helmet_Rare,
      Label_selected_3_helmet_Plus;
  engine::Handle<engine::Sprite> Sprite_selected_3_helmet_Icon, Sprite_selected_3_helmet_frame,
      Sprite_selected_3_helmet_frame_bg;
  engine::Handle<engine::SceneObject> UI_OB_LOCK;      // soul
  engine::Handle<engine::SceneObject> OB_SP1, OB_SP2;  // pet
  engine::Handle<engine::Label> Label_Damage_Persent;  // soul's damage line
  engine::Handle<engine::Label> Label_selected_3_helmet_SP1_NAME, Label_selected_3_helmet_SP2_NAME,
      Label_selected_3_helmet_SP1, Label_selected_3_helmet_SP2;
  engine::Handle<engine::SceneObject> OB_PASSIVE_DAMUP;   // pet
  engine::Handle<engine::Label> Label_Selected_eq_damup;  // pet
  engine::Handle<engine::SceneObject> OB_LV_EXP;
  engine::Handle<engine::Label> Label_Lv, Label_Exp;
  engine::Handle<engine::Slider> Bar_Exp;
  engine::Handle<engine::SceneObject> BTN_3_HELMET_EQUIP, BTN_3_HELMET_EQUIPED, BTN_3_HELMET_LOCKED;
  engine::Handle<engine::SceneObject> BTN_3_HELMET_UPGRADE, BTN_3_HELMET_UPGRADE_MAX;  // pet
  engine::Handle<engine::SceneObject> BTN_3_HELMET_BUY;                                // soul
  engine::Handle<engine::SceneObject> BTN_BREAK;                                       // pet
  engine::Handle<engine::Sprite> Sprite_Alpha_Break, Sprite_Alpha_Break_all, Sprite_break_Icon_eq,
      Sprite_break_Icon_mat;  // pet
  engine::Handle<engine::Label> Label_Have;
  engine::Handle<engine::Label> Label_Defense;  // pet's damage line
  engine::Handle<engine::Label> Label_Price_Upgrade;
  engine::Handle<engine::Sprite> Sprite_Icon_Upgrade, Sprite_Alpha_Upgrade;  // pet
  engine::Handle<engine::Label> Label_Damup, Label_Price_Buy;                // soul
  engine::Handle<engine::Sprite> Sprite_Icon_Buy, Sprite_Alpha_Buy;          // soul
  // Working values.
  std::int32_t Pet_Damage_End = 0;
  std::string String_Back_Pet_Damage;

  void SetUI_This();
  void RedrawSlot() override { SetUI_This(); }
  void SetUI_OnOff_Inven();

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 protected:
  explicit PetSoulPanel(const PetSoulPanelTraits& traits);

 private:
  void DrawEmpty();
  // The redraw's parts, in the order it draws them.
  std::string DrawHeader(const DataBaseScript& rules, const DB_Equipment_Manager& db, std::int32_t i,
                         const PetSoulItem& item);
  void DrawSpecial(const DataBaseScript& rules, std::int32_t s, std::int32_t value, engine::SceneObject* holder,
                   engine::Label* name, engine::Label* shown);
  void DrawEquipState(bool owned, bool worn);
  void DrawDamageLine(const DataBaseScript& rules, const PetSoulItem& item);
  void DrawLevel(const DataBaseScript& rules, const PetSoulItem& item, std::int32_t M);
  void DrawPassive(const DataBaseScript& rules, const PetSoulItem& item, std::int32_t M);
  void DrawUpgradeAndBreak(const DataBaseScript& rules, const PetSoulItem& item, const std::string& icon);
  void DrawBuy(const DataBaseScript& rules, const PetSoulItem& item);
  const PetSoulPanelTraits& traits_;
};

extern const PetSoulPanelTraits kPetPanel, kSoulPanel;

class INVEN_UI_EQ_15 : public PetSoulPanel {
 public:
  static INVEN_UI_EQ_15* instance;
  INVEN_UI_EQ_15() : PetSoulPanel(kPetPanel) {}

 private:
  engine::InstanceClaim<INVEN_UI_EQ_15> claim_{instance, this, "INVEN_UI_EQ_15"};
};

class INVEN_UI_EQ_17 : public PetSoulPanel {
 public:
  static INVEN_UI_EQ_17* instance;
  INVEN_UI_EQ_17() : PetSoulPanel(kSoulPanel) {}

 private:
  engine::InstanceClaim<INVEN_UI_EQ_17> claim_{instance, this, "INVEN_UI_EQ_17"};
};
