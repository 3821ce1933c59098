/*
 * Fills the top bar's labels from the save record whenever the component is enabled or the redraw
 * is called by name. It keeps no copy of the amounts, so a change to the record shows only after
 * another redraw.
 */
#include "world/Top_Infor_Data.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "engine/MethodTable.h"
#include "engine/ui/Label.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

void Top_Infor_Data::SetUI_Enable() {
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (!rules) return;
  const GameData& record = RulesRecord::Get();
  mapui::Text(Label_Gold.Get(), rules->Get_String_Number_Gold(record.gold));
  mapui::Text(Label_Gem.Get(), rules->Get_String_Number_Gold(record.gem));
  mapui::Text(Label_Ruby.Get(), rules->Get_String_Number_Gold(record.ruby));
  for (int32_t i = 0; i < 4; i++) {
    const int32_t weight = rules->Get_Potion_Weight(i);
    // Whole potions that fit the total weight: 100 with a weight of 30 gives 3. A weight of 0
    // gives a cap of 0 instead of dividing by zero.
    const int32_t cap = weight == 0 ? 0 : rules->Get_Total_Weight() / weight;
    const int32_t have = record.Potion_Have[i];
    engine::Label* label = Label_Potion[i];
    mapui::Text(label, rules->Get_String_Number_Gold(have) + "/" + rules->Get_String_Number_Gold(cap));
    // Red means there is room for more, green that the cap is reached; 0/0 is green.
    mapui::Tint(label, have < cap ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
  }
}

const engine::MethodTable* Top_Infor_Data::Methods() const {
  static const auto table = engine::MethodTable::Of<Top_Infor_Data>({{"SetUI_Enable", &Top_Infor_Data::SetUI_Enable}});
  return &table;
}
