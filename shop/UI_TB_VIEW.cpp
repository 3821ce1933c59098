/*
 * Draws the panel from the saved draw level and experience and from the rules: first the level and
 * its bar, then six rows with chance, item number, colour and icon. SetUI only reads the record,
 * so it can run again whenever the values may have changed. It runs on the first frame, on later
 * enables and by name through the method table.
 */
#include "shop/UI_TB_VIEW.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/ServiceLookup.h"
#include "core/tables/TableOf.h"
#include "data/RefTB.h"
#include "engine/MethodTable.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "shop/Shop_Draw_Detail.h"

using engine::widgets::Text;

namespace {

std::string Percent(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr) + "%";
}

}  // namespace

const engine::MethodTable* UI_TB_VIEW::Methods() const {
  static const auto table = engine::MethodTable::Of<UI_TB_VIEW>({{"SetUI", &UI_TB_VIEW::SetUI}});
  return &table;
}

void UI_TB_VIEW::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

void UI_TB_VIEW::OnEnable() {
  // An enable before the first frame is left to OnFirstFrame, which draws and then sets StartBool.
  if (StartBool) SetUI();
}

void UI_TB_VIEW::SetUI() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const GameData& r = RulesRecord::Get();
  const std::int32_t lv = r.TB_DRAW_LV;
  const std::int32_t exp = r.TB_DRAW_EXP;
  const std::int32_t need = rules.Need_Exp_DRAW_TB(lv);
  engine::FillBar* bar = Bar_Exp.Get();
  if (lv >= rules.Max_Draw_Lv_Tb()) {
    if (bar) bar->SetValue(1.0f);
    Text(Label_Draw_Lv, "Level MAX");
    Text(Label_Draw_Exp, "");
  } else {
    // 30 of 120 sets the bar to 0.25. A need of zero or less shows it full instead of dividing by
    // it, and experience past the need stays at 1.
    if (bar)
      bar->SetValue(std::clamp(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f, 0.0f, 1.0f));
    Text(Label_Draw_Lv, "Level " + std::to_string(lv));
    Text(Label_Draw_Exp, rules.Get_String_Number_Gold(exp) + " / " + rules.Get_String_Number_Gold(need));
  }
  const DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  for (int i = 0; i < kRows; ++i) {
    // Rows count from 0, the rules' steps from 1.
    const std::int32_t step = i + 1;
    Text(Label_Persent_Items[i], Percent(rules.Get_Draw_Tb_Persent(step)));
    const std::int32_t k = rules.Get_TB_INDEX_By_Rare(step, lv);
    Text(Label_No_Items[i], "no." + std::to_string(k));
    // Without the tables the row keeps the colour of star 1.
    std::int32_t star = 1;
    if (const DataTables* tables = RulesTables::Find()) star = TableOf<RefTB>(*tables).at(k).ITEM_RARE;
    const engine::Color colour = rules.Get_Color_By_Star(star);
    if (engine::Sprite* s = Sprite_Bg_Items[i].Get()) s->SetColor(colour);
    if (engine::Sprite* s = Sprite_Round_Items[i].Get()) s->SetColor(colour);
    if (engine::Sprite* s = Sprite_Icon_Items[i].Get()) s->SetSpriteName(eq.Get_Sprite_Name_Equipment(18, k));
  }
}
