// The potion orb rows: each redraws from the record when shown and after every purchase.

#include "progression/Btn_Potion_Orbs.h"

#include <string>

#include "core/DataManager.h"
#include "core/SceneService.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/SkillOrbs.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"

using engine::widgets::kGrey;
using engine::widgets::Show;

namespace {}  // namespace

void Btn_Potion_Orbs::SetUI() {
  const DataBaseScript* db = SceneService(DataBaseScript::instance, "DataBaseScript", "Btn_Potion_Orbs");
  if (!db) return;
  GameData& record = DataManager::Instance()->gameData;
  Show(Btn_Upgrade, true);
  Show(Btn_Gedtted, false);
  Bool_Can_Upgrade = true;
  Bool_On = false;

  Now_Rare = record.Potion_Rare[Potion_Index];
  Get_Data_Need_Mat_Skill = db->GetData_Potion_Orbs_Material(Potion_Index, Orbs_Index, Now_Rare);
  Value_Need_Gold = Get_Data_Need_Mat_Skill[6];
  Value_Now_Gold = record.gold;
  for (std::size_t i = 0; i < 3; i++) {
    Need_index_Mat[i] = Get_Data_Need_Mat_Skill[i];
    Need_Have_Mat[i] = Get_Data_Need_Mat_Skill[3 + i];
    Now_Have_Mat[i] = engine::TruncToInt(record.Material_Have[Need_index_Mat[i]]);
    if (engine::Sprite* s = Sprite_Mat[i].Get()) s->SetSpriteName("m" + std::to_string(Need_index_Mat[i]));
    if (engine::Label* l = Label_Mat[i].Get(); l && Database_Etc::instance)
      l->SetText(Database_Etc::instance->Get_String_Txt_Now_Need_Full_Craft(Now_Have_Mat[i], Need_Have_Mat[i]));
    if (Now_Have_Mat[i] < Need_Have_Mat[i]) Bool_Can_Upgrade = false;
  }
  if (engine::Label* l = Label_Price_Gold.Get()) l->SetText(db->Get_String_Number_Gold(Value_Need_Gold));

  if (PotionOrbs::Of(record, Potion_Index)) {
    Bool_On = PotionOrbs::Owned(record, Potion_Index, Orbs_Index);
    Show(Btn_Upgrade, !Bool_On);
    Show(Btn_Gedtted, Bool_On);
  }
  if (Value_Need_Gold > Value_Now_Gold) Bool_Can_Upgrade = false;
  if (engine::Sprite* s = Sprite_Btn_Upgrade.Get()) s->SetAlpha(Bool_Can_Upgrade ? 1.0f : 0.5f);
  if (engine::Sprite* s = Sprite_Orbs.Get()) s->SetColor(Bool_On ? engine::Color::White() : kGrey);
  Show(FX_GLOW_ORBS, Bool_On);
}

void Btn_Potion_Orbs::upgrade_skill_orbs() {
  if (!Bool_Can_Upgrade) return;
  if (Lobby_2_Skill_Manager* screen = Lobby_2_Skill_Manager::instance) screen->toupgrade_orbs(Potion_Index, Orbs_Index);
}

void Btn_Potion_Orbs::OnFirstFrame() {
  SetUI();
  StartBool = true;
}

void Btn_Potion_Orbs::OnEnable() {
  if (StartBool) SetUI();
}

const engine::MethodTable* Btn_Potion_Orbs::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Potion_Orbs>({
      {"SetUI", &Btn_Potion_Orbs::SetUI},
      {"upgrade_skill_orbs", &Btn_Potion_Orbs::upgrade_skill_orbs},
  });
  return &table;
}
