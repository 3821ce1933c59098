#pragma once
// The cells of the weapon, shield and skin grids: one scene object per weapon or shield list
// entry, one per skin. A cell draws its entry or skin from the save record (icon, rarity frame,
// plus level or spare copies, lock mark, selected and equipped marks) and, on the pointer event
// the scene data chose, hands its entry number or skin index to a method named there (in the
// lobby: toselect_wp, toselect_sd, toselect_skin).
//
// The three classes share the sending, the pointer events and the life cycle (ListCell); each
// keeps the fields it reads under its own names and draws itself.

#include <cstdint>
#include <string>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/ui/PointerEvents.h"

class ListCell : public engine::Component, public engine::PointerEvents {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

  // Scene data. Frame 0 carries the occupied (owned) alpha, frame 1 the rarity colour.
  SceneList<engine::Sprite> Sprite_Flame{"Sprite_Flame"};
  engine::Handle<engine::Label> Label_Lv;
  engine::Handle<engine::SceneObject> UIOB_LOCK;
  engine::Handle<engine::SceneObject> UI_SELECT;
  engine::Handle<engine::SceneObject> UI_EQUIP_Wp;
  // A click sends only while true: false before the first draw and for an empty entry.
  bool ACTIVE_BUTTON = false;
  bool FirstRun = false;
  engine::Handle<engine::SceneObject> target;  // the cell's own object when left empty
  std::string functionName;
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;
  bool mStarted = false;

  virtual void SETUI() = 0;
  void Send();

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnClick() override;
  void OnDoubleClick() override;
  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  const engine::MethodTable* Methods() const override;

 protected:
  // The entry number or skin index the cell sends.
  virtual std::int32_t SentIndex() const = 0;
  // Whether an event other than the click may send: a weapon or shield entry must hold an item
  // (the select operations expect one), read from the record at the moment of the event.
  virtual bool HoldsItem() const { return true; }

 private:
  void SendIf(bool fire);
};

class BTN_Wp_Inven : public ListCell {
 public:
  std::int32_t Wp_Inven = 0;  // weapon list entry, 0 to 99
  engine::Handle<engine::Sprite> Sprite_Wp;
  std::int32_t Wp_Index_Real = 0;
  std::int32_t Wp_Plus_ = 0;
  std::int32_t Wp_Rare = 1;
  bool Wp_Lock_ = false;

  void SETUI() override;

 protected:
  std::int32_t SentIndex() const override { return Wp_Inven; }
  bool HoldsItem() const override;
};

class BTN_Sd_Inven : public ListCell {
 public:
  std::int32_t Wp_Inven = 0;
  std::int32_t Plus_Numb = 0;   // added to Wp_Inven
  std::int32_t Final_Numb = 1;  // the shield list entry drawn and sent, computed at each draw
  engine::Handle<engine::Sprite> Sprite_Wp;
  std::int32_t Wp_Index_Real = 0;
  std::int32_t Wp_Plus_ = 0;
  std::int32_t Wp_Rare = 1;
  bool Wp_Lock_ = false;

  void SETUI() override;

 protected:
  std::int32_t SentIndex() const override { return Final_Numb; }
  bool HoldsItem() const override;
};

class BTN_Skin_Inven : public ListCell {
 public:
  std::int32_t skin_index = 0;
  engine::Handle<engine::Sprite> Sprite_skin;
  std::int32_t sk_Have_ = 0;
  std::int32_t sk_Rare = 1;
  bool sk_Unlocked_ = false;

  void SETUI() override;

 protected:
  std::int32_t SentIndex() const override { return skin_index; }
};
