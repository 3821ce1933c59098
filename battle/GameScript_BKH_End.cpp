// The level display of the clear screen: the hero's level and experience with this fight's share,
// the gold and rubies won, and the pet and the sword soul with their experience.

#include "battle/GameScript_BKH.h"

#include <algorithm>
#include <string>

#include "battle/GameScript_UI_Battle.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// One companion panel (pet or sword soul); answers whether it is shown.
struct Companion {
  // Category code handed with index to the equipment lookups: SetUI_End_Level passes 15 for the
  // pet and 17 for the sword soul.
  std::int32_t type;
  std::int32_t index;
  std::int32_t level;
  std::int32_t exp;
  bool levelledUp;
  // The handles from here down are references to the caller's fields, so a Companion must not
  // outlive the object that owns them; each one here is a temporary that lasts for a single Draw
  // call.
  engine::Handle<engine::SceneObject>& panel;
  engine::Handle<engine::SceneObject>& lvupMark;
  engine::Handle<engine::Sprite>& icon;
  engine::Handle<engine::Label>& levelLabel;
  engine::Handle<engine::Label>& expLabel;
  engine::Handle<engine::FillBar>& bar;
};

bool Draw(const Companion& c, const DataBaseScript& db, const DB_Equipment_Manager& eq, bool pet) {
  // Both are hidden first, so the early return for an index below 1 leaves nothing on screen from
  // an earlier draw.
  Show(c.panel, false);
  Show(c.lvupMark, false);
  if (c.index < 1) return false;
  if (c.icon) c.icon->SetSpriteName(eq.Get_Sprite_Name_Equipment(c.type, c.index));
  Show(c.panel, true);
  const std::int32_t rare = eq.Get_Rare_Equipments(c.type, c.index);
  const std::int32_t max = pet ? db.Get_Max_Lv_Pet(rare) : db.Get_Max_Lv_Soul(rare);
  // Stays at 1 when the companion levelled up in this fight: the bar then reads full whatever exp
  // holds.
  float value = 1;
  if (c.levelledUp) {
    Show(c.lvupMark, true);
  } else {
    const std::int32_t need = pet ? db.NeedExpLvupPet() : db.NeedExpLvupSoul();
    // With 30 exp out of 120 the share is 0.25; a need of zero or less counts as full and avoids
    // the division.
    value = need > 0 ? static_cast<float>(c.exp) / static_cast<float>(need) : 1.0f;
  }
  value = std::clamp(value, 0.0f, 1.0f);
  Text(c.levelLabel, "Lv." + std::to_string(c.level));
  Text(c.expLabel, db.View_Persent_Exp_String(value) + "%");
  // Checked last because it overrides both results above: at the cap for this rarity the
  // percentage gives way to the text and the bar is full.
  if (c.level >= max) {
    Text(c.expLabel, "[00ff00]Max Level[-]");
    value = 1;
  }
  if (c.bar) c.bar->SetValue(value);
  return true;
}

}  // namespace

void GameScript_BKH::SetUI_End_Level() {
  // Both services are probed before anything is drawn, since the RequiredService calls below count
  // on them.
  if (!SceneService<DataBaseScript>() || !SceneService<DB_Equipment_Manager>()) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  const GameData& r = RulesRecord::Get();
  const std::int32_t lv = r.playerLevel;
  const double need = db.Need_Exp(lv);
  // Capped while still a double, then narrowed: 450 exp with 300 needed gives 1.0, which also
  // turns on OB_LVUP below.
  const float f = need > 0 ? static_cast<float>(std::min(r.playerExp / need, 1.0)) : 1.0f;
  // This fight's gain is measured against the need of the current level, so the text never goes
  // above a full share.
  const float plus = need > 0 ? static_cast<float>(std::min(GETEXP / need, 1.0)) : 1.0f;
  if (Sprite_Equiped_Skin_Icon_End)
    Sprite_Equiped_Skin_Icon_End->SetSpriteName(eq.Get_Sprite_Name_Skin(r.Equiped_Skin));
  if (Bar_Exp_Hero_End) Bar_Exp_Hero_End->SetValue(f);
  Text(Label_Hero_Lv_End, "Lv." + std::to_string(lv));
  Text(Label_Hero_Exp_float_End, db.View_Persent_Exp_String(f) + "%");
  Text(Label_Hero_Exp_Plus_float_End, "+" + db.View_Persent_Exp_String(plus) + "%");
  Text(Label_Hero_Get_Gold, "+" + db.Get_String_Number_Gold(GOLD));
  Text(Label_Hero_Get_Ruby, "+" + std::to_string(RUBY));
  Show(OB_LVUP, f >= 1.0f);

  GameScript_UI_Battle* screen = GameScript_UI_Battle::instance;
  const std::int32_t pet = r.Equiped_15_Pet;
  const std::int32_t soul = r.Equiped_17_Swordsoul;
  // The pet >= 1 tests keep an empty slot from indexing the level and exp arrays; the zeros used
  // instead are never drawn, because Draw returns first.
  const bool petShown = Draw({15, pet, pet >= 1 ? r.Eq_15_Pet_Level[pet] : 0, pet >= 1 ? r.Eq_15_Pet_Exp[pet] : 0,
                              screen && screen->Bool_Pet_Lvup, OB_ACTIVE_PET, OB_LVUP_PET, Sprite_Pet_Icon_End,
                              Label_Pet_Lv_End, Label_Pet_Exp_End, Bar_Exp_Pet_End},
                             db, eq, true);
  const bool soulShown =
      Draw({17, soul, soul >= 1 ? r.Eq_17_Soul_Level[soul] : 0, soul >= 1 ? r.Eq_17_Soul_Exp[soul] : 0,
            screen && screen->Bool_Soul_Lvup, OB_ACTIVE_SOUL, OB_LVUP_SOUL, Sprite_Soul_Icon_End, Label_Soul_Lv_End,
            Label_Soul_Exp_End, Bar_Exp_Soul_End},
           db, eq, false);
  auto place = [](ObjectRef& panel, float x) {
    if (panel) panel->SetLocalPosition({x, 0, 0});
  };
  // Two panels stand side by side, a lone one goes to the middle, and with neither shown the
  // positions stay as they were.
  if (petShown && soulShown) {
    place(OB_ACTIVE_PET, -145);
    place(OB_ACTIVE_SOUL, 145);
  } else if (petShown) {
    place(OB_ACTIVE_PET, 0);
  } else if (soulShown) {
    place(OB_ACTIVE_SOUL, 0);
  }
}
