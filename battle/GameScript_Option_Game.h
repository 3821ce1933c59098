#pragma once
// The battle's options panel and the owner of the battle's game speed. Every option is a plain
// stored setting shared with the lobby's options: the panel writes them and redraws itself; the
// parts that act on them read them when they need them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class GameScript_Option_Game : public engine::Component {
 public:
  static GameScript_Option_Game* instance;

  using ObjectRef = engine::Handle<engine::SceneObject>;
  using SpriteRef = engine::Handle<engine::Sprite>;
  using LabelRef = engine::Handle<engine::Label>;

  // Camera.
  engine::Handle<engine::Camera> Cam_2D;
  std::vector<SpriteRef> Sprite_CamView;
  LabelRef Label_CamView;
  // Auto potion.
  engine::Handle<engine::Slider> Bar_Red_Potion;
  SpriteRef Sprite_Auto_Potion, Sprite_Auto_Potion_Icon, Sprite_Auto_Potion_Text, Sprite_Auto_Potion_Option;
  SpriteRef Sprite_OnOff_Potion_0, Sprite_OnOff_Potion_1, Sprite_OnOff_Potion_2, Sprite_OnOff_Potion_3;
  std::vector<ObjectRef> OB_AUTO_POTION_UI;
  // Auto move.
  SpriteRef Sprite_Auto_Move, Sprite_Auto_Move_Icon, Sprite_Auto_Move_Text;
  ObjectRef BTN_AUTOMOVE;
  // Auto skill.
  SpriteRef Sprite_Auto_Skill;
  LabelRef Label_Auto_Skill;
  SpriteRef Sprite_Auto_Skill_Option;
  SpriteRef Sprite_OnOff_Auto_Skill_0, Sprite_OnOff_Auto_Skill_1, Sprite_OnOff_Auto_Skill_2, Sprite_OnOff_Auto_Skill_3,
      Sprite_OnOff_Auto_Skill_4;
  ObjectRef On_AutoSkill, BTN_AUTOSKILL, LOCK_BTN_AUTOSKILL, TAP_BTN_AUTOSKILL;
  // Speed.
  ObjectRef BTN_SPD_PLAY, LOCK_BTN_SPD_PLAY;
  std::vector<SpriteRef> Sprite_Onoff_Spd_Option;
  SpriteRef Sprite_15x_Play_Sprite;
  LabelRef Sprite_15x_Play_Text;
  float Time_Scale_Game = 1.0f;
  // Pages.
  std::int32_t State_Option = 0;
  std::vector<SpriteRef> Sprite_Tap_Top;
  std::vector<ObjectRef> UI_OPTION;
  // Quality and sound.
  std::vector<SpriteRef> Sprite_Performance;
  ObjectRef OFF_OB_WEATHER;
  std::vector<ObjectRef> OFF_OB_UI_GLOW;
  SpriteRef Sprite_ONOFF_SFX_BGM, Sprite_ONOFF_SFX_EFFECT, Sprite_ONOFF_BONE;
  // Red potions per use.
  std::vector<LabelRef> Label_Redpotion_One;
  std::vector<SpriteRef> Sprite_Tap_Redpotion_One;
  std::int32_t RedPotion_One_Number = 1;
  // Others.
  ObjectRef BTN_POTION_SHOP;
  // The tabs and pages, folded behind the panel's own button so that the fight stays in view.
  ObjectRef UI_PANEL;
  std::int32_t nowlv_player_ = 0;
  std::string String_ins_tolocked;

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  // Speed.
  void SetUI_TimeScale();
  void Set_Change_TimeScale_toMove();
  void Set_Change_TimeScale_toGame();
  void Set_Change_TimeScale_1();
  void to15x();
  void to15x_numb(std::int32_t k);
  void tolocked(std::int32_t i);
  // Toggles.
  void toauto_move();
  void toauto_potion();
  void topause_potion_on(std::int32_t k);
  void topause_skill_on(std::int32_t k);
  void Btn_Autoskill();
  void Btn_Bone();
  void Btn_BGM();
  void Btn_EFFECTSOUND();
  // Choices.
  void tocam();
  void Btn_Fps(std::int32_t n);
  void totap_redpotion_one(std::int32_t n);
  void totap_option(std::int32_t n);
  void SetUI_Pause_Potion_Bar();
  void toopen_panel();
  void toclose_panel();
  // Redraws.
  void SetUI();
  void SetUI_Option();
  void SetUI_WideCam();
  void SetUI_Potion();
  void Set_Quality();
  void SetUI_Btns_Start();
  void SetUI_On();

  // The speed tables: fight and walking time scale of a "play15x" level (0 to 2).
  static float FightScale(std::int32_t level);
  static float WalkScale(std::int32_t level);
  // The orthographic size of a "WideCam" value (0 to 4); 0 for another value.
  static float CamSize(std::int32_t wide);

 private:
  // Sets the engine time scale unless the battle is paused: a speed chosen from the pause panel
  // is kept in Time_Scale_Game and applied when the battle resumes.
  void ApplyScale(float scale, const char* writer);
  static std::int32_t PlayerLevel();
  const SpriteRef& PotionSwitch(std::int32_t k) const;
  const SpriteRef& SkillSwitch(std::int32_t k) const;

  engine::InstanceClaim<GameScript_Option_Game> claim_{instance, this, "GameScript_Option_Game"};
};
