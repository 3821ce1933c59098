#pragma once
// The rows of the collection page. Each row shows one entry of a collection: what it asks for
// against what the player holds, its bonus, its level, and the button that enables or levels it.
// A row redraws from the record, the wallet and the tables on its first frame, each time it is
// shown again, and whenever Lobby_Collection acted on its kind.
//
// The three single-stock rows (monster kills, weapon or shield souls, skin copies) share one
// drawing; each differs only in its kind's line (CollectionKinds.h) and in its buttons: the
// monster row's buttons carry the entry's number to Lobby_Collection's handlers ("SetNum"), the
// other two rows ask Lobby_Collection themselves once their last draw found the stock enough.

#include <array>
#include <cstdint>
#include <string>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class CollectionSingleRow : public engine::Component {
 public:
  std::int32_t SCL_Numb = 0;
  bool FirstRun = false;
  bool Bool_Active_Collection = false;
  std::int32_t SP_INDEX = 0, SP_VALUE = 0;
  engine::Handle<engine::Sprite> Sprite_Top_Color;
  engine::Handle<engine::Label> Label_Name, Label_SP_INDEX_VALUE, Label_No, Label_Lv, Label_Kill_Numb;
  engine::Handle<engine::Sprite> Sprite_Mon;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Mon_Frame;
  engine::Handle<engine::SceneObject> BTN_BUY, BTN_UPGRADE, BTN_MAX;
  engine::Handle<engine::Sprite> Sprite_Mat;
  engine::Handle<engine::Label> Label_Price_Mat;
  engine::Handle<engine::Sprite> Sprite_btn_buy, Sprite_btn_upgrade;
  engine::Handle<engine::FillBar> BAR_MONCL;
  engine::Handle<engine::Sprite> Sprite_Bar_Color;
  float bar_float = 1;
  std::int32_t SP_VALUE_Plus = 0;
  std::int32_t Mon_Index = 0, Mon_Num = 0, Mat_Index = 0, Mat_Num = 0, Rare_CL = 0;
  double Now_Kill_Monster = 0;
  std::int32_t Now_Lv = 0, Max_Lv = 10;
  std::int32_t Now_Need_Upgrade_Mat = 0;
  double Now_Have_Mat = 0;
  std::int32_t Now_Need_Upgrade_Mon = 0;
  bool Bool_Can_Enable = false, Bool_Can_Upgrade = false;

  void SETUI();
  void UIEF_ON(std::int32_t efnumb);

  void OnFirstFrame() override;
  void OnEnable() override;

 protected:
  // The row's `Collection_Kind` and the entry's number for this draw.
  virtual std::int32_t Kind() const = 0;
  virtual std::int32_t Number() const { return SCL_Numb; }
  // Rows whose buttons carry the number to the handlers.
  virtual bool Messenger() const { return false; }
  // Tells a tap on a dimmed enable or level-up button what the row, as last drawn, is short of.
  void RefuseEnable() const;
  void RefuseUpgrade() const;
};

class BTN_WpCollect : public CollectionSingleRow {
 public:
  std::int32_t Numb = 1, Plus_Numb = 0;
  std::int32_t Eq_Type = 1;  // 1 weapon souls, 2 shield souls

  void toenable_eq();
  void toupgrade_eq();
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Kind() const override;
  std::int32_t Number() const override { return Numb + Plus_Numb; }
};

class BTN_SkinPCollect : public CollectionSingleRow {
 public:
  std::int32_t Numb = 1, Plus_Numb = 0;

  void toenable_eq();
  void toupgrade_eq();
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Kind() const override;
  std::int32_t Number() const override { return Numb + Plus_Numb; }
};

class BTN_MonCollect : public CollectionSingleRow {
 public:
  std::int32_t index_name_numb = 0;
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Kind() const override;
  bool Messenger() const override { return true; }
};

// Four items of four slot types (equipment collection, or the second one with BOOL_EQ2).
class BTN_EqCollect : public engine::Component {
 public:
  std::int32_t SCL_Numb = 0;
  bool BOOL_EQ2 = false;
  bool FirstRun = false;
  bool Bool_Active_Collection = false;
  std::int32_t SP_INDEX = 0, SP_VALUE = 0;
  engine::Handle<engine::Sprite> Sprite_Top_Color;
  engine::Handle<engine::Label> Label_Name, Label_SP_INDEX_VALUE;
  std::array<engine::Handle<engine::Label>, 4> Label_No, Label_Num;
  std::array<engine::Handle<engine::Sprite>, 4> Sprite_Items, Sprite__Frame_Round, Sprite__Frame_Bg;
  engine::Handle<engine::Sprite> Sprite_Btn_Buy;
  engine::Handle<engine::SceneObject> BTN_BUY, BTN_ON;
  std::array<std::int32_t, 4> need_eq_idex{}, need_eq_rare{}, need_eq_num{}, now_eq_have{};
  bool Bool_Can_Buy_Collection = false;

  void SETUI();
  void UIEF_ON(std::int32_t efnumb);
  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};

// Up to five materials; levels up to 20.
class BTN_MatCollect : public engine::Component {
 public:
  std::int32_t SCL_Numb = 0;
  bool FirstRun = false;
  bool Bool_Active_Collection = false;
  std::int32_t SP_INDEX = 0, SP_VALUE = 0;
  engine::Handle<engine::Sprite> Sprite_Top_Color;
  engine::Handle<engine::Label> Label_Name, Label_SP_INDEX_VALUE;
  std::array<engine::Handle<engine::SceneObject>, 5> OB_MAT_ACTIVE;
  std::array<engine::Handle<engine::Label>, 5> Label_No, Label_Num;
  std::array<engine::Handle<engine::Sprite>, 5> Sprite_Items, Sprite__Frame_Round, Sprite__Frame_Bg;
  engine::Handle<engine::Sprite> Sprite_Btn_Buy, Sprite_Btn_Upgrade;
  engine::Handle<engine::SceneObject> BTN_BUY, BTN_UPGRADE, BTN_ON;
  std::int32_t Now_Lv = 0, Max_Lv = 20, SP_VALUE_Plus = 0;
  std::array<std::int32_t, 5> need_eq_idex{}, need_eq_rare{}, need_eq_num{}, need_eq_num_upgrade{}, need_eq_num_end{},
      now_eq_have{};
  bool Bool_Can_Buy_Collection = false, Bool_Can_Upgrade_Collection = false;

  void SETUI();
  void UIEF_ON(std::int32_t efnumb);
  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};

// One skin of a skin set: in colour when owned, a black silhouette when not, hidden when the
// set's slot is empty.
class SkinCollect_Icon : public engine::Component {
 public:
  std::int32_t skin_num = 0;
  std::int32_t Grade_This = 1;
  engine::Handle<engine::Label> Label_No;
  engine::Handle<engine::SceneObject> Ob_Active;
  engine::Handle<engine::Sprite> Sprite_Icon;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Flame;

  void SETUI_HAVE(std::int32_t numb);
  void SETUI_NOTHAVE(std::int32_t numb);
  void DeActive_This();
  const engine::MethodTable* Methods() const override;

 private:
  void Draw(std::int32_t numb, bool have);
};

// A skin set: complete (its bonus counts) once every skin of it is owned. Nothing to press.
class BTN_SkinCollect : public engine::Component {
 public:
  std::int32_t SCL_Numb = 0;
  bool FirstRun = false;
  std::int32_t SP_INDEX = 0, SP_VALUE = 0;
  engine::Handle<engine::Sprite> Sprite_Top_Color;
  engine::Handle<engine::Label> Label_Name, Label_SP_INDEX_VALUE;
  std::array<engine::Handle<engine::SceneObject>, 6> Ob_Skin;
  std::array<std::int32_t, 6> in_skin_index{};
  std::int32_t MAX_SKIN_NEED = 0, NOW_SKIN_NEED = 0;
  std::int32_t index_name_numb = 0;

  void SETUI();
  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
};
