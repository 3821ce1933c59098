#pragma once
// The world map "7_Select": the world pages with their chapter icons, the panel of every game
// mode, the ticket shop, the chapter star rewards, entering a stage (the stage hand-over the
// battle reads) and sweeping a cleared one. While it is open there is no wallet: it edits the
// save record directly and saves it through the save service. Per-scene singleton.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "world/MapRefs.h"

class Top_Infor_Data;
class Open_Dungeon_Mode;
class UI_MOVE;

class Select_Map : public engine::Component {
 public:
  static Select_Map* instance;

  engine::Handle<Top_Infor_Data> TOP_INFOR_DATA;
  engine::Handle<Open_Dungeon_Mode> Mode_1;
  engine::Handle<Open_Dungeon_Mode> Mode_2;

  // The three views: 0 the world page, 1 a mode panel, 2 the ticket shop.
  RefList<engine::SceneObject> UI_ALL{"UI_ALL"};
  int32_t State_UI_All = 0;
  RefList<engine::SceneObject> UI_WORLD{"UI_WORLD"};
  RefList<engine::Label> Label_World_Tap_Top{"Label_World_Tap_Top"};
  RefList<engine::Sprite> Sprite_World_Tap_Top{"Sprite_World_Tap_Top"};
  int32_t State_UI_World = 0;
  engine::Handle<engine::Label> Label_Wolrd;
  engine::Handle<engine::Sprite> Sprite_World_Color;
  RefList<engine::SceneObject> UI_MODE{"UI_MODE"};
  int32_t State_UI_Mode = 0;
  RefList<engine::SceneObject> UI_CHAPTER{"UI_CHAPTER"};
  int32_t State_UI_Chapter = 1;
  RefList<engine::Sprite> Sprite_Chapter_Map{"Sprite_Chapter_Map"};
  RefList<engine::Collider> Collider_Chapter_Map{"Collider_Chapter_Map"};
  RefList<engine::SceneObject> OB_LOCKIMG_Chapter{"OB_LOCKIMG_Chapter"};

  RefList<engine::Label> Label_Ticket{"Label_Ticket"};
  RefList<engine::Label> Label_Ticket_inshop{"Label_Ticket_inshop"};
  std::array<int32_t, 10> now_ticket{};
  std::array<int32_t, 10> max_ticket{};
  std::array<std::string, 10> ticket_time_ramain{};
  RefList<engine::Sprite> Sprite_Buy_Btn_Ticket{"Sprite_Buy_Btn_Ticket"};
  RefList<engine::Label> Label_Buy_Price_Ticket{"Label_Buy_Price_Ticket"};

  int32_t State_Mode_1 = 0;
  RefList<engine::SceneObject> INVEN_MODE_1{"INVEN_MODE_1"};
  RefList<engine::Sprite> Sprite_Tap_Mode_1{"Sprite_Tap_Mode_1"};
  int32_t State_Mode_2 = 0;
  RefList<engine::SceneObject> INVEN_MODE_2{"INVEN_MODE_2"};
  RefList<engine::Sprite> Sprite_Tap_Mode_2{"Sprite_Tap_Mode_2"};

  engine::Handle<engine::Label> Label_Mode_3_Score;
  engine::Handle<engine::SceneObject> BTN_MODE_3_GO;
  RefList<engine::Sprite> Sprite_Mode_3_Go{"Sprite_Mode_3_Go"};
  engine::Handle<engine::SceneObject> BTN_MODE_3_LOCK;

  engine::Handle<engine::Label> Label_Mode_4_Stage;
  engine::Handle<engine::Label> Label_Mode_4_Now_Stage_Max;
  engine::Handle<engine::SceneObject> BTN_MODE_4_GO;
  engine::Handle<engine::SceneObject> BTN_MODE_4_LOCK;

  engine::Handle<engine::Label> Label_Mode_5_Stage;
  engine::Handle<engine::Label> Label_Mode_5_Now_Stage_Max;
  engine::Handle<engine::SceneObject> BTN_MODE_5_GO;
  engine::Handle<engine::SceneObject> BTN_MODE_5_LOCK;

  // Modes 6 and 7 (the trials) have the same parts; index 0 is mode 6, 1 is mode 7.
  struct TrialPanel {
    engine::Handle<engine::Label> Label_Stage;
    engine::Handle<engine::Label> Label_Now_Stage_Max;
    engine::Handle<engine::SceneObject> BTN_GO;
    engine::Handle<engine::SceneObject> BTN_GO_PASS;
    engine::Handle<engine::SceneObject> BTN_GO_PASS_LOCK;
    engine::Handle<engine::SceneObject> BTN_LOCK;
    engine::Handle<engine::Sprite> Sprite_Alpha_Go;
    engine::Handle<engine::Sprite> Sprite_Alpha_Go_Pass;
    engine::Handle<UI_MOVE> ANI;
    RefList<engine::Sprite> Sprite_Frame_Eqs{"Sprite_Frame_Mode_Eqs"};
  };
  int32_t State_Mode_6 = 1;
  int32_t State_Mode_7 = 1;
  TrialPanel Mode_6;
  TrialPanel Mode_7;

  int32_t State_Mode_8 = 1;
  engine::Handle<engine::Label> Label_Mode_8_Stage;
  engine::Handle<engine::Label> Label_Mode_8_Now_Stage_Max;
  engine::Handle<engine::Sprite> Sprite_Mode_9_Now_Stage_Adv;
  engine::Handle<engine::SceneObject> BTN_MODE_8_GO;
  engine::Handle<engine::SceneObject> BTN_MODE_8_LOCK;
  engine::Handle<engine::Sprite> Sprite_Alpha_Go_Mode_8;
  engine::Handle<UI_MOVE> ANI_MODE_8;
  engine::Handle<engine::Label> Label_no_Mode_8_Eqs;
  engine::Handle<engine::Sprite> Sprite_Icon_Mode_8_Eqs;
  RefList<engine::Sprite> Sprite_Frame_Mode_8_Eqs{"Sprite_Frame_Mode_8_Eqs"};

  int32_t LOBBY_DUNGEON_OPEN = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  const engine::MethodTable* Methods() const override;

  // ---- Views ----
  void toselect_chapter(int32_t chapter_);
  void toselect_bossraid() { OpenMode(1); }
  void toselect_beastforest() { OpenMode(2); }
  void toselect_treasure() { OpenMode(3); }
  void toselect_4_nazaric() { OpenMode(4); }
  void toselect_5() { OpenMode(5); }
  void toselect_6() { OpenMode(6); }
  void toselect_7() { OpenMode(7); }
  void toselect_8() { OpenMode(8); }
  void toselect_9() { OpenMode(9); }
  void toselect_10() { OpenMode(10); }
  void toselect_11() { OpenMode(11); }
  void toticketshop();
  void CloseUI_ticketshop();
  void CloseUI();
  void toback();
  void totap_world(int32_t numb_);
  void toleft_world();
  void toright_world();
  void toworld_sp_dungeon();
  void toworld_world_dungeon();
  void totap_mode_1(int32_t numb_);
  void totap_mode_2(int32_t numb_);

  // ---- Stage steppers of modes 6 to 8 (the _10 buttons step by five) ----
  void toleft_mode_6() { StepTrial(6, -1, false); }
  void toright_mode_6() { StepTrial(6, 1, false); }
  void toleft_mode_6_10() { StepTrial(6, -5, true); }
  void toright_mode_6_10() { StepTrial(6, 5, true); }
  void toleft_mode_7() { StepTrial(7, -1, false); }
  void toright_mode_7() { StepTrial(7, 1, false); }
  void toleft_mode_7_10() { StepTrial(7, -5, true); }
  void toright_mode_7_10() { StepTrial(7, 5, true); }
  void toleft_mode_8() { StepTrial(8, -1, false); }
  void toright_mode_8() { StepTrial(8, 1, false); }
  void toleft_mode_8_10() { StepTrial(8, -5, true); }
  void toright_mode_8_10() { StepTrial(8, 5, true); }

  // ---- Entering a stage: the hand-over, then the loading scene into the battle ----
  void togo_mode_0(int32_t numb_);
  void togo_mode_1(int32_t stage_);
  void togo_mode_2(int32_t stage_);
  void togo_mode_3();
  void togo_mode_4();
  void togo_mode_5();
  void togo_mode_6();
  void togo_mode_7();
  void togo_mode_8();
  void togo_mode_9();
  void togo_mode_dungeon(int32_t mode_, int32_t stage_, int32_t stage_etc_);

  // ---- Sweeps of cleared stages ----
  void togo_mode_3_pass();
  void togo_mode_6_pass() { TrialPass(6); }
  void togo_mode_7_pass() { TrialPass(7); }
  void togo_mode_dungeon_pass(int32_t mode_, int32_t stage_, int32_t stage_etc_);
  void togo_mode_dungeon_pass_m9(int32_t stage_, int32_t stage_etc_);

  // ---- Ticket shop and star rewards ----
  void tobuy_ticket(int32_t index_);
  void reward_star_10(int32_t chapter_reward_) { RewardStar(chapter_reward_, 0); }
  void reward_star_20(int32_t chapter_reward_) { RewardStar(chapter_reward_, 1); }
  void reward_star_30(int32_t chapter_reward_) { RewardStar(chapter_reward_, 2); }

  // ---- Redraws and internal steps ----
  void SetUI();
  void SetUI_Modes();
  void SetUI_Mode_6_7_8();
  void SetUI_GetReward();
  void SaveData_SelectMap();
  void Stream_UI_Ticket();
  void Set_Start_Stage();
  void Start_Dungeon_Open();
  // The world page whose buttons hold the mode's button (the page shown when none does).
  int32_t WorldOfMode(int32_t mode) const;
  void Check_BackBtn();

 private:
  void OpenMode(int32_t mode);
  void StepTrial(int32_t mode, int32_t step, bool clamp);
  void TrialPass(int32_t mode);
  void RewardStar(int32_t chapter, int32_t k);
  void SetUITrial(int32_t mode);
  // Writes "MODE" and "STAGE" (and "STAGE_TYPE" when given) and loads the battle's loading scene.
  void Handoff(int32_t mode, int32_t stage, const int32_t* stageType = nullptr);
  // Grants a rolled sweep reward in the fixed order, saves and shows the popup.
  void GrantSweep(int32_t mode, int32_t stage, int32_t difficult, bool avatar);
  // A sweep never pays for a stage above the best cleared one.
  bool StageCleared(int32_t mode, int32_t stage) const;

  engine::InstanceClaim<Select_Map> claim_{instance, this, "Select_Map"};
};
