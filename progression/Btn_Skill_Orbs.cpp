// The skill orb rows: each redraws from the record when shown and after every purchase.

#include "progression/Btn_Skill_Orbs.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "progression/SkillOrbs.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

using engine::widgets::Show;

void Btn_Skill_Orbs::SetUI() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  GameData& record = RulesRecord::Get();
  // An earlier draw of an owned orb leaves these backs at half alpha, so they are brought back to
  // full before the new state is known.
  for (const auto& back : Sprite_Frame_Bg)
    if (engine::Sprite* s = back.Get()) s->SetAlpha(1.0f);
  Show(Btn_Upgrade, true);
  Show(Btn_Gedtted, false);
  if (engine::SceneObject* button = Btn_Upgrade.Get())
    button->SendMessage("SetNum", engine::Arg(Skill_Index), engine::Receiver::Optional);

  Now_Rare = record.Skill_Rare[Skill_Index];
  // The material result is kept apart from the gold test; the two are joined when DrawOwned is
  // called, after the labels have been written.
  const bool materials = ReadPrice(*db, db->GetData_Skill_Orbs_Material(Skill_Index, Orbs_Index, Now_Rare), record);
  for (std::size_t i = 0; i < 3; i++) {
    // Equal counts as enough: 3 held against a need of 3 reads "3/3" in green, while 2 held reads
    // "2/3" in red.
    const bool enough = Now_Have_Mat[i] >= Need_Have_Mat[i];
    if (engine::Label* l = Label_Mat[i].Get())
      l->SetText(std::string(enough ? "[99ff00]" : "[FF0000]") + db->Get_String_Number_Gold(Now_Have_Mat[i]) + "/" +
                 db->Get_String_Number_Gold(Need_Have_Mat[i]) + "[-]");
    const engine::Color colour = db->Get_Color_Material(Need_index_Mat[i]);
    if (engine::Sprite* s = Sprite_Frame[i].Get()) s->SetColor(colour);
    if (engine::Sprite* s = Sprite_Frame_Bg[i].Get()) s->SetColor(colour);
  }

  const bool owned = SkillOrbs::Owned(record, Skill_Index, Orbs_Index);
  DrawOwned(owned, materials && Value_Now_Gold >= Value_Need_Gold);
  // Has to follow the loop above, which writes the counts and colours for owned orbs too: here the
  // counts are blanked and the backs faded to half.
  if (owned) {
    for (const auto& label : Label_Mat)
      if (engine::Label* l = label.Get()) l->SetText("");
    for (const auto& back : Sprite_Frame_Bg)
      if (engine::Sprite* s = back.Get()) s->SetAlpha(0.5f);
  }
}

const engine::MethodTable* Btn_Skill_Orbs::Methods() const {
  // No purchase method is listed, because the buy button does not call the row: it gets
  // Skill_Index through SetNum and goes to the lobby.
  static const auto table = engine::MethodTable::Of<Btn_Skill_Orbs>({
      {"SetUI", &Btn_Skill_Orbs::SetUI},
  });
  return &table;
}
