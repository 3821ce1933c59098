// The mastery cards' drawing and button.

#include "progression/BTN_WpPro.h"

#include <algorithm>
#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Lobby_Collection.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"

using engine::widgets::kGreen;
using engine::widgets::kGrey;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Reads the card's mastery row, progress and material into the fields, then draws from them.
// toupgrade_eq judges by these stored values, so SETUI has to run again after the level,
// experience or material changes.
void BTN_WpPro::SETUI() {
  Bool_Can_Upgrade = false;
  // Mastery rows count from 1: Numb 3 with Plus_Numb 20 is row 23, and a sum of 0 or less draws
  // the locked card.
  SCL_Numb = Numb + Plus_Numb;
  // No item in that place (a support weapon not worn): there is no mastery row to read.
  if (SCL_Numb < 1) return DrawLocked();
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  DB_Equipment_Manager& items = RequiredService<DB_Equipment_Manager>();
  const std::int32_t c = SCL_Numb;
  Max_Lv = items.Get_Max_Lv_WpSd_Pro(Eq_Type, c);
  const ProRow row = items.Get_Pro_Csv_Data(Eq_Type, c);
  // Two numbers are in play from here: the row number finds the progress, while Eq_Index, read
  // from the row, finds ownership, rarity and picture. It must be set before those lookups.
  Eq_Index = row[1];
  Mon_Num = row[2];
  Mat_Index = row[3];
  Mat_Num = row[4];
  SP_INDEX = row[5];
  SP_VALUE = row[6];
  Bool_Active_Collection = items.Get_Equipment_Bool(Eq_Type, Eq_Index, false);
  const ProProgress now = items.Get_Now_Pro_Data(Eq_Type, c);
  Now_Lv = static_cast<std::int32_t>(now[0]);
  Now_wp_pro_exp = now[1];
  Rare_CL = items.Get_Rare_Equipments(Eq_Type, Eq_Index);
  // The bonus and both costs depend on the level, so they come after the progress is read.
  SP_VALUE_Plus = items.Get_Data_WpSd_Pro_Plus_By_Lv(SP_VALUE, Now_Lv);
  Now_Need_Upgrade_Mat = items.Get_Data_Need_Material_WpSd_Pro_upgrade(Mat_Num, Now_Lv);
  Now_Need_Exp = items.Get_Data_Need_Exp_WpSd_Pro_upgrade(Mon_Num, Now_Lv);
  Now_Have_Mat = RulesRecord::Get().Material_Have[Mat_Index];

  // A first choice of colour; the owned branch below may replace it with green or grey, so it has
  // to stay ahead of that.
  Tint(Label_Kill_Numb, Now_wp_pro_exp < 1 ? kRed : engine::Color::White());
  Text(Label_Kill_Numb, db.View_Persent_String(Now_wp_pro_exp, static_cast<float>(Now_Need_Exp)) + "%");
  // At level 0 the plain value is shown in grey as a preview; from level 1 the value worked out
  // for the level is shown.
  if (Now_Lv > 0) {
    Tint(Sprite_Top_Color, db.Get_Color_Green_Dark());
    Tint(Label_SP_INDEX_VALUE, engine::Color::White());
    Text(Label_SP_INDEX_VALUE, db.Get_String_Collection_Data_One(SP_INDEX, SP_VALUE_Plus, true));
  } else {
    Tint(Sprite_Top_Color, db.Get_Color_Gray_Dark());
    Tint(Label_SP_INDEX_VALUE, kGrey);
    Text(Label_SP_INDEX_VALUE, db.Get_String_Collection_Data_One(SP_INDEX, SP_VALUE, false));
  }
  Text(Label_Name, "no." + std::to_string(c) + " " + RulesText::Ui(1285));
  // White undoes the black tint an earlier draw may have left while the item was not owned.
  if (engine::Sprite* s = Sprite_Mon.Get()) {
    s->SetSpriteName(items.Get_Sprite_Name_Equipment(Eq_Type, Eq_Index));
    s->SetColor(engine::Color::White());
  }
  Text(Label_No, "no." + std::to_string(Eq_Index));
  for (const auto& frame : Sprite_Mon_Frame) Tint(frame, db.Get_Color_By_Star(Rare_CL));
  Text(Label_Lv, "Lv." + std::to_string(Now_Lv));
  if (engine::Sprite* s = Sprite_Mat.Get()) s->SetSpriteName("m" + std::to_string(Mat_Index));

  float bar = 0;
  if (Bool_Active_Collection) {
    const bool open = Now_Lv < Max_Lv;
    Show(BTN_UPGRADE, open);
    Show(BTN_MAX, !open);
    if (open) {
      if (Now_wp_pro_exp >= Now_Need_Exp) Tint(Label_Kill_Numb, kGreen);
      // 30 of 40 fills 0.75 of the bar. A need of 0 counts as full, which also avoids dividing by
      // zero.
      bar = Now_Need_Exp > 0 ? Now_wp_pro_exp / static_cast<float>(Now_Need_Exp) : 1.0f;
    } else {
      Text(Label_Kill_Numb, "MAX LEVEL");
      Tint(Label_Kill_Numb, kGrey);
      bar = 1;
    }
    Show(BTN_LOCKED, false);
  } else {
    Tint(Sprite_Mon, engine::Color::Black());
    Show(BTN_UPGRADE, false);
    Show(BTN_MAX, false);
    Show(BTN_LOCKED, true);
  }
  Text(Label_Price_Mat,
       db.Get_String_Number_Gold(Now_Have_Mat) + " / " + db.Get_String_Number_Gold(Now_Need_Upgrade_Mat));
  // Dimmed first, then lifted to full only if both costs are met, so a redraw also dims a button
  // that was lit before. Exactly the needed amount is enough.
  if (engine::Sprite* s = Sprite_btn_upgrade.Get()) s->SetAlpha(0.6f);
  if (Now_Have_Mat >= Now_Need_Upgrade_Mat && Now_wp_pro_exp >= Now_Need_Exp) {
    if (engine::Sprite* s = Sprite_btn_upgrade.Get()) s->SetAlpha(1.0f);
    Bool_Can_Upgrade = true;
  }
  // 50 of 40 gives 1.25 and is cut to 1; an item not owned leaves 0, which becomes 0.01, the same
  // sliver DrawLocked sets.
  bar_float = std::clamp(bar, 0.01f, 1.0f);
  if (engine::FillBar* b = BAR_MONCL.Get()) b->SetValue(bar_float);
}

// SETUI clears Bool_Can_Upgrade before coming here, so a tap on a locked card is refused.
void BTN_WpPro::DrawLocked() {
  Bool_Active_Collection = false;
  Show(BTN_UPGRADE, false);
  Show(BTN_MAX, false);
  Show(BTN_LOCKED, true);
  Tint(Sprite_Mon, engine::Color::Black());
  bar_float = 0.01f;
  if (engine::FillBar* b = BAR_MONCL.Get()) b->SetValue(bar_float);
}

// The tap says which of the two is short, with what is held and what the level-up takes.
void BTN_WpPro::toupgrade_eq() {
  if (!Bool_Can_Upgrade) {
    // Material is tested first, so when both are short only the material is named. The last
    // refusal covers a card with neither short, such as one drawn locked while its amounts are
    // still 0.
    if (Now_Have_Mat < Now_Need_Upgrade_Mat)
      return engine::Input::RefuseShort("material for the level-up", Now_Have_Mat, Now_Need_Upgrade_Mat);
    if (Now_wp_pro_exp < Now_Need_Exp)
      return engine::Input::RefuseShort("experience for the level-up", Now_wp_pro_exp, Now_Need_Exp);
    return engine::Input::Refuse("this mastery cannot level up now");
  }
  // The card changes no level itself: the collection page does, given the type and row number.
  // Without that page the tap does nothing.
  if (Lobby_Collection::instance) Lobby_Collection::instance->toupgrade_eq_pro(Eq_Type, SCL_Numb);
}

// Plus_Numb is still added to the given index, and the card is redrawn at once.
void BTN_WpPro::Change_Wp_Index(std::int32_t index) {
  Numb = index;
  SETUI();
}

void BTN_WpPro::UIEF_ON(std::int32_t n) {
  // The effect hangs on the first of the two frames; without that frame or the spawner, nothing is
  // shown.
  engine::Sprite* frame = Sprite_Mon_Frame[0].Get();
  if (!frame) return;
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->UIEF_ON(n, &frame->Object());
}

void BTN_WpPro::OnFirstFrame() {
  FirstRun = true;
  SETUI();
}

void BTN_WpPro::OnEnable() {
  // An enable before the first frame is left to OnFirstFrame. Later ones redraw, so a card shown
  // again picks up what changed while it was off.
  if (FirstRun) SETUI();
}

const engine::MethodTable* BTN_WpPro::Methods() const {
  // Change_Wp_Index is not listed by name; it is reached through the IMasteryCard interface.
  static const auto table = engine::MethodTable::Of<BTN_WpPro>({
      {"SETUI", &BTN_WpPro::SETUI},
      {"toupgrade_eq", &BTN_WpPro::toupgrade_eq},
      {"UIEF_ON", &BTN_WpPro::UIEF_ON},
  });
  return &table;
}
