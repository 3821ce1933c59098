#pragma once
// The workshop's cells: one per recipe, each showing what the recipe takes against what the
// player holds and arming its buttons, redrawn on its first frame, when shown again and once a
// second while shown. The buttons call the lobby's craft operations. Also the material bag's
// cells, which show one material or soul with its count.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

// What every workshop cell shares: the first draw, the redraw when shown again, the timer.
class CraftCellBase : public engine::Component {
 public:
  bool StartBool = false;
  float Stream_Time = 0;
  float Time_Repeat = 1;

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnFrame() override;
  virtual void SetUI() = 0;
};

// The equipment recipe cells. Btn_Wp_Craft, Btn_Sd_Craft, Btn_Eq_Craft, Btn_Pet_Craft and
// Btn_Ring_Craft differ only in the slot type whose recipe they show.
class BtnEquipmentCraft : public CraftCellBase {
 public:
  std::int32_t Craft_Rare = 1;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Need_Mat;
  engine::Handle<engine::Label> Label_Craft_Price;
  std::array<engine::Handle<engine::Label>, 2> Label_Craft_Need_Mat;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Color_Need_Mat1, Sprite_Color_Need_Mat2;
  engine::Handle<engine::Sprite> Sprite_Btn_Craft;
  engine::Handle<engine::SceneObject> Btn_Craft;
  engine::Handle<engine::Sprite> Sprite_Btn_Craft_11x;
  engine::Handle<engine::SceneObject> Btn_Craft_11x;
  double Value_Need_Gold = 0, Value_Now_Gold = 0;
  std::array<std::int32_t, 2> Need_Mat_Index{}, Value_Need{}, Value_Now{};
  engine::Handle<engine::Label> Label_Rare_Next_Item;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Color_Next_Item;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void CheckBtn();

 protected:
  explicit BtnEquipmentCraft(std::int32_t eq_type) : eq_type_(eq_type) {}
  // The single and eleven-fold crafts are affordable.
  bool can1_ = false, can11_ = false;

 private:
  std::int32_t eq_type_;
};

class Btn_Wp_Craft : public BtnEquipmentCraft {
 public:
  Btn_Wp_Craft() : BtnEquipmentCraft(1) {}
};
class Btn_Sd_Craft : public BtnEquipmentCraft {
 public:
  Btn_Sd_Craft() : BtnEquipmentCraft(2) {}
};
class Btn_Eq_Craft : public BtnEquipmentCraft {
 public:
  Btn_Eq_Craft() : BtnEquipmentCraft(3) {}
};
class Btn_Pet_Craft : public BtnEquipmentCraft {
 public:
  Btn_Pet_Craft() : BtnEquipmentCraft(15) {}
};
class Btn_Ring_Craft : public BtnEquipmentCraft {
 public:
  Btn_Ring_Craft() : BtnEquipmentCraft(11) {}
};

// A cell for any kind by slot type (necklaces, earrings, guards): its own buttons, which craft
// only when armed.
class Btn_Eq_All_Craft : public BtnEquipmentCraft {
 public:
  Btn_Eq_All_Craft() : BtnEquipmentCraft(9) {}
  std::int32_t Eq_Type = 9;
  engine::Handle<engine::Sprite> Sprite_Icon_Craft_Eq;
  bool Bool_Can_Craft_1x = false, Bool_Can_Craft_11x = false;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void tocraft_eq();
  void tocraft_eq_11x();

 private:
  void RefuseUnarmed(std::int32_t count) const;
};

class Btn_Material_Craft : public CraftCellBase {
 public:
  std::int32_t Numb = 0;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Color_Now, Sprite_Color_Next;
  engine::Handle<engine::Sprite> Sprite_Need_Mat, Sprite_End_Mat;
  engine::Handle<engine::Label> Label_Craft_Price, Label_Craft_Need_Mat, Label_Craft_End_Mat;
  engine::Handle<engine::Sprite> Sprite_Btn_Craft;
  engine::Handle<engine::SceneObject> Btn_Craft;
  engine::Handle<engine::Sprite> Sprite_Btn_Craft_10x;
  engine::Handle<engine::SceneObject> Btn_Craft_10x;
  std::int32_t Value_Need = 0, Value_Now = 0, Value_End_Now = 0;
  double Value_Need_Gold = 0, Value_Now_Gold = 0;
  std::int32_t Need_Mat_Index = 0, End_Mat_Index = 0;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void CheckBtn();
};

class Btn_Card_Craft : public CraftCellBase {
 public:
  std::int32_t Numb = 0;
  engine::Handle<engine::Sprite> Sprite_Need_Mat, Sprite_End_Mat;
  engine::Handle<engine::Label> Label_Craft_Need_Mat, Label_Craft_End_Mat;
  engine::Handle<engine::Sprite> Sprite_Btn_Craft;
  std::int32_t Value_Now = 0, Need_Mat_Index = 0, Need_Mat_Numb = 0, End_Mat_Index = 0, End_Mat_Numb = 0;

  const engine::MethodTable* Methods() const override;
  void SetUI() override;
  void CheckBtn();
  void tocraft_card();
};

// The workshop's holder of the material and box cells.
class Lobby_Craft_Manager : public engine::Component {
 public:
  static Lobby_Craft_Manager* instance;

  std::vector<engine::Handle<Btn_Card_Craft>> Invens_Craft_Cards;         // by conversion type
  std::vector<engine::Handle<Btn_Material_Craft>> Invens_Craft_Material;  // by product material

  const engine::MethodTable* Methods() const override;
  void SetUI_Invens();
  // The cell of a product material or a conversion type, or null (an index outside the array
  // is logged).
  Btn_Material_Craft* MaterialCell(std::int32_t index) const;
  Btn_Card_Craft* CardCell(std::int32_t numb) const;

 private:
  engine::InstanceClaim<Lobby_Craft_Manager> claim_{instance, this, "Lobby_Craft_Manager"};
};

// A cell of the material bag: one material, weapon soul, shield soul or avatar piece.
class Btn_Material : public engine::Component {
 public:
  bool Bool_Material = true, Bool_Piece_Wp = false, Bool_Piece_Sd = false, Bool_Piece_Avator = false;
  std::int32_t Numb = 0, Plus_Numb = 0;
  std::int32_t Final_Index = 1;
  engine::Handle<engine::Sprite> Sprite_Icon;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Frame;
  engine::Handle<engine::Label> Label_no, Label_num;
  bool StartBool = false;
  double Have_Numb = 0;

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;
  void SetUI();
};
