// The hero stats screen: redrawn from the record after every lobby save.

#include "progression/Lobby_1_Hero_Manager.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/DataManager.h"
#include "core/text/NumberFormat.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyUpHooks.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

// Copies the hero's numbers from the save record and the rules service into fields, then paints
// labels, sprites and plus buttons from them. SetUI_Hero fills those fields before it calls
// DrawStat and DrawDerived, which rely on them. SetUI is independent: it shows the stats page
// chosen by State_Stats, which the arrow and tab handlers change before calling it.
Lobby_1_Hero_Manager* Lobby_1_Hero_Manager::instance = nullptr;

using engine::widgets::Show;
using engine::widgets::Text;

namespace {}  // namespace

// OnFirstFrame makes the first draw itself, so the screen does not depend on this hook firing
// first.
void Lobby_1_Hero_Manager::OnCreate() {
  heroLease_ = LobbyUpHooks::SetUI_Hero.Hold(this, [this] { SetUI_Hero(); });
}

void Lobby_1_Hero_Manager::OnFirstFrame() {
  SetUI_Hero();
  SetUI();
}

// Both early returns come before any field or label is touched, so the previous drawing stays.
// DrawDerived looks the service up again without a null test and relies on the check made here.
void Lobby_1_Hero_Manager::SetUI_Hero() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  if (!db) return;
  const GameData& g = RulesRecord::Get();
  // The blank record the debug reset leaves has no weapon in hand and so no power to show.
  if (g.Inven_Weapon_Index[0] == 0) return;
  hero_index = g.Equiped_Skin;
  hero_rare = db->Get_Rare_Skin(hero_index);
  player_lv = g.playerLevel;
  exp_now = g.playerExp;
  exp_max = db->Need_Exp(player_lv);
  // A fraction, not a percentage: 50 of 200 gives 0.25. The division is done in double and only
  // the result is narrowed.
  val_float_exp = static_cast<float>(exp_now / exp_max);
  Power = db->Get_Total_Power();
  for (int i = 0; i < 4; i++) {
    // The record keeps both tiers in one array: stat 1 reads slot 1 for its first tier and slot 5
    // for its second.
    NOW_LV_STAT1[i] = g.Staus_Abiliy[i];
    MAX_LV_STAT1[i] = db->Max_Hero_Status(i);
    TOTAL_LV_STAT1[i] = db->Get_Total_Stat_Status(i);
    NOW_LV_STAT2[i] = g.Staus_Abiliy[i + 4];
    MAX_LV_STAT2[i] = db->Max_Hero_Status(i + 4);
  }
  if (Sprite_Hero) Sprite_Hero->SetSpriteName("h" + std::to_string(hero_index));
  if (Sprite_Hero_Bg) Sprite_Hero_Bg->SetSpriteName(db->Get_String_Sprite_Bg_By_Rare(hero_rare));
  Text(Label_Lv.Get(), "Lv." + std::to_string(player_lv));
  Text(Label_Exp.Get(), "(" + db->View_Persent_Exp_String(val_float_exp) + "%)");
  Text(Label_Now_Sp.Get(), std::to_string(g.Sp));
  Text(Label_Power.Get(), db->Get_String_Number_Gold(Power));
  for (int i = 0; i < 4; i++) DrawStat(i, g.Sp);
  DrawDerived();
}

void Lobby_1_Hero_Manager::DrawStat(std::int32_t i, std::int32_t sp) {
  std::string text = "[E5AD7E]" + std::to_string(TOTAL_LV_STAT1[i]) + "[-]";
  // The second tier appears only once it has points: a total of 12 with 3 there reads 12(3),
  // without the 3 just 12.
  if (NOW_LV_STAT2[i] > 0) text += "[FF00FA](" + std::to_string(NOW_LV_STAT2[i]) + ")[-]";
  if (Label_Status_Ability.Has(i)) Text(Label_Status_Ability.At(i), text);
  // The second tier opens only when the first is full. At 5 of 10 the first plus button shows if
  // SP is left; at 10 of 10 and 2 of 5 the second one does; with no SP neither shows.
  const bool firstOpen = NOW_LV_STAT1[i] < MAX_LV_STAT1[i];
  const bool secondOpen = !firstOpen && NOW_LV_STAT2[i] < MAX_LV_STAT2[i];
  auto at = [i](const Objects& list) { return list.Has(i) ? list.At(i) : nullptr; };
  Show(at(BTN_Status_Up), firstOpen && sp > 0);
  Show(at(BTN_Status_Up_Max), !firstOpen);
  Show(at(BTN_Status2_Up), secondOpen && sp > 0);
  Show(at(BTN_Status2_Up_Max), !firstOpen && !secondOpen);
  Show(at(BTN_Status2_Up_Gray), !firstOpen);
}

void Lobby_1_Hero_Manager::DrawDerived() {
  const DataBaseScript* db = SceneService<DataBaseScript>();
  auto put = [](const Labels& list, int i, std::string text) {
    if (list.Has(i)) Text(list.At(i), std::move(text));
  };
  // Values 0 to 5 fill three label pairs, even numbers in the main label and odd ones in the label
  // under it; only the first pair has no percent sign.
  put(Label_Ability_Stats, 0, NumberFormat::General(db->Get_Data_Hero_by_Stats(0)));
  put(Label_Ability_Stats_Under, 0, NumberFormat::General(db->Get_Data_Hero_by_Stats(1)));
  put(Label_Ability_Stats, 1, NumberFormat::General(db->Get_Data_Hero_by_Stats(2)) + "%");
  put(Label_Ability_Stats_Under, 1, NumberFormat::General(db->Get_Data_Hero_by_Stats(3)) + "%");
  put(Label_Ability_Stats, 2, NumberFormat::General(db->Get_Data_Hero_by_Stats(4)) + "%");
  put(Label_Ability_Stats_Under, 2, NumberFormat::General(db->Get_Data_Hero_by_Stats(5)) + "%");
  // The bonus loses its fraction before it is added: base 100 with 6.9 gives 106.
  const double hp = db->Get_Hp_Player_by_Lv(player_lv) + engine::TruncToInt(db->Get_Data_Hero_by_Stats(6));
  put(Label_Ability_Stats, 3, NumberFormat::General(static_cast<float>(hp)));
  put(Label_Ability_Stats_Under, 3, std::to_string(db->Default_Heal_Red_Potion()));
  for (int n = 4; n <= 7; n++) {
    const float v = db->Get_Data_Hero_by_Stats_Sp(n);
    // Values 4 to 7 map to label slots 0 to 3, hence the offset.
    if (!Label_Ability2_Stats.Has(n - 4)) continue;
    engine::Label* l = Label_Ability2_Stats.At(n - 4);
    if (!l) continue;
    l->SetText("+" + NumberFormat::General(v) + "%");
    l->SetColor(v > 0 ? db->Get_Color_Green() : db->Get_Color_Gray());
  }
}

void Lobby_1_Hero_Manager::SetUI() {
  const std::int32_t pages = UI_Stats.Length();
  Show(Btn_Left_Stats.Get(), State_Stats > 0);
  // The arrows vanish at the ends: of three pages, page 2 hides the right one. With no pages both
  // are hidden.
  Show(Btn_Right_Stats.Get(), State_Stats < pages - 1);
  UI_Stats.Each([&](std::int32_t k, engine::SceneObject& page) { page.SetActive(k == State_Stats); });
  // Only the tab colours need the rules service, so paging still works without it.
  if (const DataBaseScript* db = SceneService<DataBaseScript>())
    Sprite_Tap_Icon_0_Type.Each([&](std::int32_t k, engine::Sprite& icon) {
      icon.SetColor(k == State_Stats ? db->Get_Color_Orange() : db->Get_Color_Gray());
    });
}

void Lobby_1_Hero_Manager::toright_stat() {
  // Stops at the last page instead of wrapping; the redraw and click follow either way.
  if (State_Stats + 1 <= UI_Stats.Length() - 1) State_Stats++;
  SetUI();
  EffectManager_Click::Click();
}

void Lobby_1_Hero_Manager::toleft_stat() {
  if (State_Stats - 1 >= 0) State_Stats--;
  SetUI();
  EffectManager_Click::Click();
}

void Lobby_1_Hero_Manager::tobtn_state(std::int32_t numb) {
  // Each tab passes its own page; one outside the pages is a fault of the scene.
  if (!UI_Stats.Has(numb)) {
    // The result is dropped; returning here keeps State_Stats within the pages.
    UI_Stats.At(numb);
    return;
  }
  State_Stats = numb;
  SetUI();
}

const engine::MethodTable* Lobby_1_Hero_Manager::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_1_Hero_Manager>({
      {"SetUI_Hero", &Lobby_1_Hero_Manager::SetUI_Hero},
      {"SetUI", &Lobby_1_Hero_Manager::SetUI},
      {"toright_stat", &Lobby_1_Hero_Manager::toright_stat},
      {"toleft_stat", &Lobby_1_Hero_Manager::toleft_stat},
      {"tobtn_state", &Lobby_1_Hero_Manager::tobtn_state},
  });
  return &table;
}
