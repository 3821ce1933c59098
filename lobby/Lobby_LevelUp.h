#pragma once
// The hero's level-up in the lobby, a component of the lobby object: experience, the level-up and
// its gifts and popups, the unlock and tutorial popups, and the developer buttons. Its
// operations and by-name rows are in lobby/Lobby_LevelUp.cpp.

#include <cstdint>

#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "lobby/LobbySibling.h"

class Lobby_Pages;
class Lobby_Practice;
class Lobby_Wallet;

class Lobby_LevelUp : public engine::Component {
 public:
  // The open lobby's part; nullptr while no lobby is open.
  inline static Lobby_LevelUp* instance = nullptr;
  const engine::MethodTable* Methods() const override;

  void Check_Exp();
  void Level_Up();
  void Social_LVUP(std::int32_t Now_Lv);
  engine::Routine Wait_LVUP_Popup(std::int32_t nowlv_get_);
  void Get_Exp(std::int32_t Get_Exp_ins_);
  // Developer buttons: compiled in, bound in no shipped scene.
  void totest_exp();
  void totest_lvup();
  void totest_getgem();
  void totest_getbox();
  void totest_get_helmet();
  void totest_getgold();
  void totest_getmaterial();
  void totest_skin();
  void totest_reset_all_data();

  engine::Handle<engine::SceneObject> OB_ARROW_TO_WORLD;
  void Open_New_Lv(std::int32_t lv_);
  void ViewTutorial_Set(std::int32_t numb_);
  void Arrow_On_to_World();
  void toopen_soul();

 private:
  // A level-up gift of a material: raises the count to the gift, never lowers it.
  void GiftMaterialAtLeast(std::int32_t index_mat_, std::int32_t count_);

  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  Sibling<Lobby_Practice> practice_{this};
  engine::InstanceClaim<Lobby_LevelUp> claim_{instance, this, "Lobby_LevelUp"};
};
