#pragma once
// The item book: its cells (one per catalogue item) and its counters and claim-all buttons
// (Lobby_Book_Manager); UI_SetUI_Div holds the cell grids. A cell shows the item in
// colour once it was ever owned, with a claim button until its gems are taken, and an
// information button after; an item never owned shows dark, with the information button.
//
// The six cell classes differ only in their slot type, in how they number their item and in how
// they hand the number to their two buttons; the drawing is one.

#include <array>
#include <cstdint>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class BookCell : public engine::Component {
 public:
  std::int32_t Numb = 1;
  engine::Handle<engine::Sprite> Sprite_Icon;
  engine::Handle<engine::Label> Label_No_Numb;
  engine::Handle<engine::SceneObject> OB_LOCKED, OB_BOOK_INFOR, OB_BOOK_GETGEM;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Flame;
  bool StartBool = false;

  void SetUI_Img();
  void OnFirstFrame() override;
  void OnEnable() override;

 protected:
  virtual std::int32_t Type() const = 0;
  virtual std::int32_t Item() { return Numb; }
  // The slot-item cells: grey when never owned, a pair on their buttons.
  virtual bool SlotItem() const { return false; }
  // The rarity the draw found, for the cells that keep it.
  virtual void KeepRarity(std::int32_t) {}
};

class Lobby_Skin_Book : public BookCell {
 public:
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Type() const override { return 0; }
};

class Lobby_Wp_Book : public BookCell {
 public:
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Type() const override { return 1; }
};

class Lobby_Sd_Book : public BookCell {
 public:
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Type() const override { return 2; }
};

class Lobby_Pet_Book : public BookCell {
 public:
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Type() const override { return 15; }
};

class Lobby_eq13_Book : public BookCell {
 public:
  std::int32_t Plus_Index = 0;
  std::int32_t Index_End = 0;
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Type() const override { return 13; }
  std::int32_t Item() override { return Index_End = Numb + Plus_Index; }
};

class Lobby_eq_Book : public BookCell {
 public:
  std::int32_t Eq_Type = 3;
  std::int32_t index_this = 0;
  std::int32_t star_this_eq_ = 1;
  const engine::MethodTable* Methods() const override;

 protected:
  std::int32_t Type() const override { return Eq_Type; }
  std::int32_t Item() override { return index_this = Numb; }
  bool SlotItem() const override { return true; }
  void KeepRarity(std::int32_t rare) override { star_this_eq_ = rare; }
};

// The book page's counters (owned of the catalogue, per slot type) and claim-all buttons.
class Lobby_Book_Manager : public engine::Component {
 public:
  static Lobby_Book_Manager* instance;

  SceneList<engine::Label> Label_Now_On{"Label_Now_On"};
  SceneList<engine::Sprite> Sprite_Btn_Getgem_All{"Sprite_Btn_Getgem_All"};

  void SetUI_Book();
  void toget_gem_all(std::int32_t eq_type);

  void OnCreate() override;
  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  HookLease bookLease_;
  engine::InstanceClaim<Lobby_Book_Manager> claim_{instance, this, "Lobby_Book_Manager"};
};
