#pragma once
// The skin grid of the hero's skin page: one cell per skin, filtered by star grade with a row of
// grade tabs (tab 0 all grades, tab g grade g) and between owned skins and all skins, the shown
// cells laid out on five columns. The skin detail and its actions are the lobby's
// (Lobby_Skins::SetUI_Skin and kin), which ask this panel to redraw. Per-scene singleton.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class BTN_Skin_Inven;

class INVEN_UI_EQ_SKIN : public engine::Component {
 public:
  static INVEN_UI_EQ_SKIN* instance;

  // Scene data. Element k stands for skin k; element 0 is never drawn.
  SceneList<BTN_Skin_Inven> DIV_INVENS{"DIV_INVENS"};
  SceneList<engine::Sprite> Sprite_Tap_Star{"Sprite_Tap_Star"};
  engine::Handle<engine::SceneObject> Pos_Scroll;
  std::int32_t State_Star = 0;
  bool Bool_All_View = false;  // true: every skin; false: owned skins only
  // [0] shown while every skin is shown, [1] while only owned ones are.
  SceneList<engine::SceneObject> OB_BTN_ALL_VIEW{"OB_BTN_ALL_VIEW"};
  bool Bool_All_Grade = true;
  // Working values of the layout.
  std::int32_t x_p = 0, y_p = 0, now_in_am = 0;
  std::int32_t this_rare = 1;

  void SetUI_OnOff_Inven();
  void SetUI_This() { SetUI_OnOff_Inven(); }
  void totap_skin(std::int32_t star);
  void toview_all(std::int32_t numb);

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  void ScrollToStart();

  engine::InstanceClaim<INVEN_UI_EQ_SKIN> claim_{instance, this, "INVEN_UI_EQ_SKIN"};
};
