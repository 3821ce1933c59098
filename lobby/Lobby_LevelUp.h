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

  // What the player has not seen of his last level-up, kept across a game that ends before he
  // closed it: the new level whose popup is still to come or open, and the lesson (its tutorial
  // number) still open. Written as the game ends or goes to the background, cleared once seen.
  static constexpr const char* kUnseenLevelKey = "LVUP_UNSEEN";
  static constexpr const char* kUnseenLessonKey = "TUTO_UNSEEN";
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  // Shows at the lobby's entry what a game that ended left unseen; false when there is nothing.
  bool ShowUnseen();
  engine::Routine Show_Unseen_LVUP(std::int32_t level);
  // The tutorial number of the first feature that opens at `level`, or 0.
  std::int32_t LessonOf(std::int32_t level) const;
  // Stores what is unseen now where it differs from what is stored: while the game runs only over
  // a marker stored before, as it ends everything.
  void StoreUnseen(bool asTheGameEnds) const;

  // A level-up gift of a material: raises the count to the gift, never lowers it.
  void GiftMaterialAtLeast(std::int32_t index_mat_, std::int32_t count_);

  std::int32_t unseenLevel_ = 0;
  std::int32_t unseenLesson_ = 0;
  Sibling<Lobby_Wallet> wallet_{this};
  Sibling<Lobby_Pages> pages_{this};
  Sibling<Lobby_Practice> practice_{this};
  engine::InstanceClaim<Lobby_LevelUp> claim_{instance, this, "Lobby_LevelUp"};
};
