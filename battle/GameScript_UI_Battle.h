#pragma once
// The battle screen: one set of panels for each state of the director, pause and resume, the
// fight timer, the low-health tint, and the two endings. A clear rates the fight and writes the
// drop plan and the gains into the save record in one pass and one save, as the stage is won;
// the clear screen then shows them. A defeat writes nothing. Both endings offer the potion shop and the ways out: the
// lobby (at a chosen page), the next stage, a restart, or a run of automatic repeats.
//
// Three files: the screen and its buttons (GameScript_UI_Battle.cpp), the results and the clear
// routine (GameScript_UI_Battle_Clear.cpp), the potion shop (GameScript_UI_Battle_Shop.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "battle/DropPlan.h"
#include "core/FixedArray.h"
#include "core/HookSlot.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Item_Mat;

class GameScript_UI_Battle : public engine::Component {
 public:
  static GameScript_UI_Battle* instance;

  template <class T, std::size_t N>
  using Array = FixedArray<T, N>;
  using ObjectRef = engine::Handle<engine::SceneObject>;
  using LabelRef = engine::Handle<engine::Label>;
  using SpriteRef = engine::Handle<engine::Sprite>;

  // ---- Panels (scene data)
  ObjectRef UI_ALWAYS_ON, UI_START, UI_GAME, UI_GAME_ALWAYS, UI_PAUSE, UI_OVER_WAIT, UI_OVER_END, UI_CLEAR_WAIT,
      UI_CLEAR_END, UI_NEXT, UI_NEXT_Black, UI_TUTORIAL, UI_POTION_SHOP;
  Array<ObjectRef, 21> UI_TUTORIAL_DETAIL{"UI_TUTORIAL_DETAIL"};
  ObjectRef UI_RED_BG;

  // ---- Results
  // One material cell per plan slot.
  Array<ObjectRef, DropPlan::kSlots> UI_GET_ITEMS{"UI_GET_ITEMS"};
  // The mastery cards of what the hero wore: main and support weapon, shield, skin.
  Array<ObjectRef, 4> UI_PRO_CARDS{"UI_PRO_CARDS"};
  ObjectRef UI_GET_ITEMS_1_Equipment, UI_GET_ITEMS_1_Equipment_NEW;
  ObjectRef UI_GET_ITEMS_2_Artipact, UI_GET_ITEMS_2_Artipact_NEW;
  ObjectRef UI_RUBY;
  engine::Handle<Item_Mat> UI_AVATOR;
  Array<ObjectRef, 4> OBSTAR_CLEAR{"OBSTAR_CLEAR"};

  // ---- Stage titles
  LabelRef Label_Now_Stage_Top, Label_Now_Stage, Label_Now_Stage_Over, Label_Now_Stage_Pause;

  // ---- Leaving
  ObjectRef UI_BTN_BOT_RESTART_NEXT, UI_BTN_NEXT_MODE_0, UI_BTN_BOT_RESTART_NEXT_WITH_TICKET;
  ObjectRef UI_ON_NEXT, UI_ON_RESTART, UI_ON_TICKET;
  Array<SpriteRef, 2> Sprite_Btn_Next_Restart_Alpha{"Sprite_Btn_Next_Restart_Alpha"};
  SpriteRef Sprite_Bot_Ticket;
  LabelRef Label_Bot_Ticket;
  // The ways out both endings offer (the lobby buttons, next and restart, the repeats): one set
  // of objects, moved into the ending panel the battle reaches.
  std::vector<ObjectRef> UI_END_BUTTONS;

  // ---- Repeats
  ObjectRef UI_OB_10X_PLAY;
  LabelRef Label_10x, Label_AutoBattle_10x_btn;
  // The seconds left before the next repeat, while they count; empty otherwise.
  LabelRef Label_Restart_10x;
  ObjectRef LOCK_BTN_AUTOBATTLE_10X;
  Array<ObjectRef, 2> BTNS_CLEAR{"BTNS_CLEAR"};
  // The repeat button's face: dimmed as the ticket buttons are when no ticket is left.
  SpriteRef Sprite_Btn_Repeat_Alpha;

  // ---- Potion shop
  Array<LabelRef, 3> Label_Potion_Now{"Label_Potion_Now"};
  ObjectRef BTN_POTION_FULL_CHARGE, BTN_POTION_FULL_CHARGED_END;
  SpriteRef Sprite_Alpha_Potion_Full_Charge;
  LabelRef Label_Price_Potion_Full_Charge;
  Array<ObjectRef, 2> UI_POTION_SHOP_OPEN{"UI_POTION_SHOP_OPEN"};

  // ---- Information panels (0 none, 1 information, 2 proficiency)
  Array<ObjectRef, 3> UI_Infor_OPEN{"UI_Infor_OPEN"};
  // The information panel's lines, written at the clear: the stage, the fight time, the stars,
  // the monsters defeated and the gains.
  struct ClearInformation {
    LabelRef Stage, Time, Stars, Kills, Gold, Exp, Materials;
  };
  ClearInformation Infor_Clear;

  // ---- The prize preview panels of the normal chapters: the bottom of the fight screen and the
  // pause panel, two cards each (the equipment prize and the charm).
  ObjectRef OB_BOT_ITEM_DROP, OB_PAUSE_ITEM_DROP;
  Array<SpriteRef, 2> Sprite_Bot_Drop_Icon{"Sprite_Bot_Drop_Icon"}, Sprite_Pause_Drop_Icon{"Sprite_Pause_Drop_Icon"};
  Array<LabelRef, 2> Label_Bot_Drop_No{"Label_Bot_Drop_No"}, Label_Pause_Drop_No{"Label_Pause_Drop_No"};
  Array<ObjectRef, 2> OB_Bot_Drop_Owned{"OB_Bot_Drop_Owned"}, OB_Pause_Drop_Owned{"OB_Pause_Drop_Owned"};
  Array<LabelRef, 2> Label_Pause_Drop_Persent{"Label_Pause_Drop_Persent"};

  // ---- Own values
  float Stream_Time_Play = 0;
  std::int32_t Now_Star = 0;
  bool Game_End = false;
  bool IsWalking = false;
  std::int32_t Potion_State = 0;
  std::int32_t Infor_State = 0;
  bool Bool_Ticket_On = false, Bool_Next_Btn_On = false, Bool_Restart_Btn_On = false;
  bool Bool_Can_Go_Next_Restart = false;
  std::int32_t Max_Stage_This_Mode = 1;
  std::int32_t Now_Ticket_This_Mode = 0, Max_Ticket_This_Mode = 0;
  bool Bool_Pet_Lvup = false, Bool_Soul_Lvup = false;
  // Set once the clear routine has written the record (the once-only guard of the write itself).
  bool ClearSaved = false;
  // What the clear routine found of its prizes, for the screen that shows them: the equipment
  // piece and the charm were new to the player.
  bool NewEquipmentWon = false, NewCharmWon = false;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

  // ---- Buttons
  void topause();
  void topause_ingame();
  void toresume();
  void togiveup();
  void tolobby_inven();
  void tolobby_potion();
  void tolobby_skill();
  void tolobby_craft();
  void tolobby_summon();
  void tonext();
  void torestart();
  void tonext_ticket();
  void torestart_ticket();
  void torestart_10x();
  void tostart_auto_10x();
  // The repeat panel's Stop: no further battle starts; the player stays on the ending.
  void StopRepeats();
  void toopen_potion_shop(std::int32_t n);
  void tobuy_potion_full_gem();
  void tobuy_potion_full_ads();
  void toopen_infor();
  void toopen_wp_pro();
  void toclose_infor();

  // ---- Calls of the other pieces
  void Set_Tutorial(std::int32_t lv);
  void SetUI_Start_Bot_Drop_Item_MODE_0();
  void toend_buy_all_potion();

  // ---- Steps (public for the tests and the director)
  void SetUI();
  void SetUI_Once_Start();
  void Set10x_UI();
  void SetUIInfor();
  void SetUIInforClear();
  void SetUI_GetItems();
  // The clear routine's writing and its one save (called by the director as the stage is won).
  void Set_Save_Data_Clear();
  // The clear screen's drawing of what the clear routine stored.
  void ShowClearResults();
  void SetUI_Save_End_Next();
  void SetUIOverEndNext();
  // Next leads to a stage that exists and that the world map would let the player enter: one
  // he has cleared, or the one after his best.
  bool NextStageOpen() const;
  void SetUI_Potion_Shop();
  void full_charge_potion();
  void toauto_potion_full_charge();
  void Check_Pet_Lvup();
  void Check_Soul_Lvup();
  void New_Get_Eq(std::int32_t type, std::int32_t index);

  engine::Routine Wait_Auto_Potion();
  engine::Routine Wait_Restart_10x();
  engine::Routine Wait_View_New_Eq(std::int32_t type, std::int32_t index);

 private:
  void FinishClear();
  // A popup, a wait that holds input or a video stands over the clear screen.
  bool ClearScreenCovered() const;
  void Update_BackBtn();
  void Stream_Time();
  void Stream_Check_Hp();
  void LeaveTo(const char* scene, bool nextStage);
  void SetEndButtons(ObjectRef& panel);
  // The leaderboard a clear reports to and its score; board -1: none.
  struct ClearScore {
    std::int32_t board = -1;
    std::int64_t score = 0;
  };
  ClearScore ClearModeProgress();
  void HandWornToCards();

  // The numbers of what the hero wore, for the mastery cards: main and support weapon, shield,
  // skin. The cards take them when their panel is shown, as a hidden card takes no call.
  std::array<std::int32_t, 4> wornCards_{};
  bool wornKnown_ = false;

  HookLeases leases_;
  engine::InstanceClaim<GameScript_UI_Battle> claim_{instance, this, "GameScript_UI_Battle"};
};
