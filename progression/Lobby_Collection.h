#pragma once
// The collection page's controller: the rows of the seven flagged collections and the mastery
// cards of skins, weapons and shields, each list indexed by the entry's number, and every enable,
// level-up and mastery level-up. Each action tests the stock, pays (the wallet for materials, the
// record for kills, copies and souls), saves with the power popup and redraws the rows of its kind.
// Per-scene singleton of the lobby.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/InstanceClaim.h"

class BTN_MonCollect;
class BTN_EqCollect;
class BTN_MatCollect;
class BTN_WpCollect;
class BTN_SkinPCollect;
class BTN_WpPro;

class Lobby_Collection : public engine::Component {
 public:
  static Lobby_Collection* instance;

  SceneList<BTN_MonCollect> UIOB_1_MONCL_Script{"UIOB_1_MONCL_Script"};
  SceneList<BTN_EqCollect> UIOB_2_EQCL_Script{"UIOB_2_EQCL_Script"};
  SceneList<BTN_MatCollect> UIOB_3_MATCL_Script{"UIOB_3_MATCL_Script"};
  SceneList<BTN_EqCollect> UIOB_4_EQCL2_Script{"UIOB_4_EQCL2_Script"};
  SceneList<BTN_WpCollect> UIOB_6_WP{"UIOB_6_WP"};
  SceneList<BTN_WpCollect> UIOB_7_SD{"UIOB_7_SD"};
  SceneList<BTN_SkinPCollect> UIOB_8_SKINP{"UIOB_8_SKINP"};
  // Mastery cards by card number: skins, weapons, shields.
  SceneList<BTN_WpPro> UIOB_0_SKINPRO{"UIOB_0_SKINPRO"};
  SceneList<BTN_WpPro> UIOB_1_WPPRO{"UIOB_1_WPPRO"};
  SceneList<BTN_WpPro> UIOB_2_SDPRO{"UIOB_2_SDPRO"};

  void SetUI_Colletion(std::int32_t type);
  void Upgrade_UI_In_UIOB(std::int32_t type, std::int32_t index, std::int32_t ef_num);

  void toenable_mon_collection(std::int32_t index);
  void toenable_eq_collection(std::int32_t index);
  void toenable_mat_collection(std::int32_t index);
  void toenable_eq2_collection(std::int32_t index);
  void toenable_wp_collection(std::int32_t index);
  void toenable_sd_collection(std::int32_t index);
  void toenable_skin_piece_collection(std::int32_t index);

  void toupgrade_mon_collection(std::int32_t index);
  void toupgrade_mat_collection(std::int32_t index);
  void toupgrade_wp_collection(std::int32_t index);
  void toupgrade_sd_collection(std::int32_t index);
  void toupgrade_skin_piece_collection(std::int32_t index);

  // Mastery.
  void SetUI_Pro(std::int32_t eq_type);
  void Upgrade_Pro_UI_In_UIOB(std::int32_t eq_type, std::int32_t card, std::int32_t ef_num);
  void toupgrade_eq_pro(std::int32_t eq_type, std::int32_t card);
  void toupgrade_wp_pro(std::int32_t card);
  void toupgrade_sd_pro(std::int32_t card);
  void toupgrade_skin_pro(std::int32_t card);

  const engine::MethodTable* Methods() const override;

 private:
  engine::InstanceClaim<Lobby_Collection> claim_{instance, this, "Lobby_Collection"};
};
