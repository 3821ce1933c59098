// The potion orb rows: each redraws from the record when shown and after every purchase.

#include "progression/Btn_Potion_Orbs.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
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
#include "rules/RulesRecord.h"

using engine::widgets::Show;

void Btn_Potion_Orbs::SetUI() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  GameData& record = RulesRecord::Get();
  // Puts the buttons back to the not-owned state before DrawOwned settles them, so nothing is left
  // over from an earlier draw.
  Show(Btn_Upgrade, true);
  Show(Btn_Gedtted, false);
  // The rarity must be read before the price, since the material list is looked up by potion, orb
  // and rarity together.
  Now_Rare = record.Potion_Rare[Potion_Index];
  Get_Data_Need_Mat_Skill = db->GetData_Potion_Orbs_Material(Potion_Index, Orbs_Index, Now_Rare);
  // The gold figures are not set in this method, so ReadPrice has to stay on the left of the &&,
  // where it runs before they are compared. Gold equal to the price is enough.
  Bool_Can_Upgrade = ReadPrice(*db, Get_Data_Need_Mat_Skill, record) && Value_Need_Gold <= Value_Now_Gold;
  if (SceneService<Database_Etc>())
    for (std::size_t i = 0; i < 3; i++)
      if (engine::Label* l = Label_Mat[i].Get())
        l->SetText(
            RequiredService<Database_Etc>().Get_String_Txt_Now_Need_Full_Craft(Now_Have_Mat[i], Need_Have_Mat[i]));
  // A potion outside the three colours owns no orb and shows none.
  Bool_On = PotionOrbs::Of(record, Potion_Index) && PotionOrbs::Owned(record, Potion_Index, Orbs_Index);
  DrawOwned(Bool_On, Bool_Can_Upgrade);
}

// Goes by the flag of the last SetUI and does not read the stock again. A tap while short ends in
// the refusal; otherwise the skill screen gets the potion and orb numbers, or nothing happens if
// there is no screen.
void Btn_Potion_Orbs::upgrade_skill_orbs() {
  if (!Bool_Can_Upgrade) return RefuseShortOfPrice();
  if (Lobby_2_Skill_Manager* screen = Lobby_2_Skill_Manager::instance) screen->toupgrade_orbs(Potion_Index, Orbs_Index);
}

const engine::MethodTable* Btn_Potion_Orbs::Methods() const {
  static const auto table = engine::MethodTable::Of<Btn_Potion_Orbs>({
      {"SetUI", &Btn_Potion_Orbs::SetUI},
      {"upgrade_skill_orbs", &Btn_Potion_Orbs::upgrade_skill_orbs},
  });
  return &table;
}
