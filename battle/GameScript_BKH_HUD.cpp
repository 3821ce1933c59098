// The battle's heads-up display: health bars, condition icons, skills, potions, parry, the weapon
// swap, the monster's skill gauges, the wave indicator and the chest counter. Every label and bar
// is a retained interface object, so the terminal and the tests read what the player sees.

#include "battle/GameScript_BKH.h"

#include <algorithm>
#include <string>

#include "battle/CombatCues.h"
#include "battle/EffectManager_GamePlay.h"
#include "battle/Enemy_InGame.h"
#include "battle/HeroActor.h"
#include "battle/ItemManager.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefWeapon.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"
#include "rules/Unlock_Lv_Manager.h"

using engine::widgets::Bar;
using engine::widgets::Fill;
using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;

namespace {

// Skill slot 17 seals active skills; its name text floats instead.
constexpr engine::Color kRed{1, 0, 0, 1};

std::string GoldText(double x) {
  // Without the rules service the number is still written, as a plain integer instead of the gold
  // format.
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  return rules ? rules->Get_String_Number_Gold(x) : engine::IntToText(engine::TruncToInt64(x));
}

// An HP label: "hp / max" (form 0), "0 / max" (form 1) or the hp alone (form 2), rewritten only
// when what it shows changes.
template <class Shown>
void HpText(engine::Handle<engine::Label>& label, Shown& shown, int form, double hp, double max) {
  // Returns before shown is updated, so a label that is bound later still gets its first text.
  if (!label) return;
  if (shown.form == form && shown.hp == hp && shown.max == max) return;
  shown = {hp, max, form};
  switch (form) {
    case 0:
      label->SetText(GoldText(hp) + " / " + GoldText(max));
      break;
    case 1:
      label->SetText("0 / " + GoldText(max));
      break;
    default:
      label->SetText(GoldText(hp));
      break;
  }
}

// The trailing bar: it falls towards the value, faster the farther it is, and jumps up at once.
void Trail(float r, float& value, float& slow, float& speed) {
  // A gap of 0.5 gives speed 5, so the bar falls 1.0 per second; at a gap of 0.1 or less the speed
  // stays 1 and it falls 0.2 per second. The speed is worked out again on each call, so the fall
  // slows as the gap closes.
  speed = 1.0f;
  value = r;
  if (slow - r > 0.1f) speed = (slow - r) * 10.0f;
  // A long frame can carry slow a little below r; the other branch then puts it back on r at the
  // next call.
  if (slow > r)
    slow -= 0.2f * speed * engine::Time::DeltaTime();
  else
    slow = r;
}

// The icons of the active condition slots, in slot order, on a grid of nine per row.
template <class Objects, class Sprites, class Order>
void ConditionIcons(const ConditionSet* c, Objects& objects, Sprites& fills, Order& order) {
  std::int32_t shown = 0;
  // Entries past the shown count stay 0, which is also a real slot number, so only the first shown
  // entries mean anything.
  order.Fill(0);
  for (std::int32_t j = 0; j < ConditionSet::kSlots; ++j) {
    if (!objects[j]) continue;
    // A null set counts as every condition off, which is how SetSp_UI clears the icons of a
    // missing hero or enemy.
    const bool on = c && c->BOOL_CONDITION[j];
    objects[j]->SetActive(on);
    if (!on) continue;
    const float max = c->Max_Time_Sp_Condition[j];
    // With a maximum of 10 and 4 in the stream the fill is 0.6; a maximum of zero or less gives an
    // empty fill instead of a division by zero.
    Fill(fills[j], max > 0 ? (max - c->Stream_Time_Sp_Condition[j]) / max : 0.0f);
    order[shown++] = j;
  }
  // Placed by rank among the shown icons and not by slot, so there are no gaps: the eleventh icon,
  // i = 10, lands in column 1 of row 1, at (35, -35).
  for (std::int32_t i = 0; i < shown; ++i)
    objects[order[i]]->SetLocalPosition({35.0f * static_cast<float>(i % 9), -35.0f * static_cast<float>(i / 9), 0});
}

}  // namespace

// ---- Who the HUD draws

namespace {

// The hero actor at work on the hero's figure (a switched-off one does not fight).
HeroActor* Hero(GameScript_BKH& d) {
  // Gives the first enabled actor, or null when there is no figure or none is enabled, so callers
  // have to test the result.
  if (!d.OB_PLAYER_INS) return nullptr;
  for (HeroActor* hero : d.OB_PLAYER_INS->GetComponents<HeroActor>())
    if (hero->Enabled()) return hero;
  return nullptr;
}

// An enemy marked dead counts as none, so the callers here handle a corpse and an empty place in
// the same way.
Enemy_InGame* Enemy(GameScript_BKH& d) {
  Enemy_InGame* e = d.SCRIPT_ENEMY_INS.Get();
  return e && !e->Dead_This ? e : nullptr;
}

// Wider than InFight as used here: potions can be taken, and the potion, parry and swap clocks
// run, in the cleared state too, while skills ask for InFight.
bool FightOrCleared(const GameScript_BKH& d) {
  return d.State() == BattleState::Fight || d.State() == BattleState::WaveCleared;
}

}  // namespace

// ---- A skill button and a potion button as their state stands

namespace {

// Ready: the ready face and no count; else the seconds left and the bar.
void DrawSkill(GameScript_BKH& d, std::int32_t k) {
  const bool ready = d.bool_skill_on[k];
  Show(d.BTN_SKILL_ON[k], ready);
  Show(d.BTN_SKILL_OFF[k], !ready);
  // left counts down from max, so the bar drains: 3 seconds left of 12 gives 0.25. A skill with no
  // cooldown length gets an empty bar instead of a division by zero.
  const float left = d.skill_coldtime_stream[k], max = d.skill_coldtime_max[k];
  Text(d.Label_Skill_Coldtime[k], ready ? std::string() : std::to_string(engine::TruncToInt<std::int32_t>(left)));
  Fill(d.Sprite_Skill_Bar[k], ready || max <= 0 ? 0.0f : left / max);
}

// The stock, dimmed when none is left, and the ready mark only when it is ready and in stock.
void DrawPotionStock(GameScript_BKH& d, std::int32_t k) {
  Text(d.Label_Now_Potion[k], std::to_string(d.POTION[k]));
  if (d.Sprite_Potion_Alpha[k]) d.Sprite_Potion_Alpha[k]->SetAlpha(d.POTION[k] <= 0 ? 0.3f : 1.0f);
  Show(d.OB_UI_POTION_ACTIVE[k], d.bool_potion_on[k] && d.POTION[k] > 0);
}

}  // namespace

// ---- Set-up on the first frame

void GameScript_BKH::SetUI_Material() { Text(Label_Chest, engine::IntToText(GET_CHEST_NUMB_VIEW)); }

void GameScript_BKH::SetStart_Data() {
  GameData& record = RulesRecord::Get();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  for (std::int32_t k = 0; k < 4; ++k) {
    // A working copy of the saved stock; use_potion lowers this one and does not touch the record.
    POTION[k] = record.Potion_Have[k];
    potion_coldtime_max[k] = k == 0 ? 0.5f : (rules ? static_cast<float>(rules->Get_Potion_Coldtime(k)) : 0.0f);
    // Zero left but not yet ready: Update_Skill_Coldtime takes the frame time off, finds the value
    // below zero and sets the ready flag.
    potion_coldtime_stream[k] = 0;
    bool_potion_on[k] = false;
    // Shown from the walk-in on: ready only after the first fight frame.
    DrawPotionStock(*this, k);
  }
  GETEXP = 0;
  GETEXP_PET = 0;
  if (rules) {
    const ParryData parry = rules->GetData_Parry();
    // The parry clock counts up, unlike the others, so starting at the maximum means fully
    // charged. The flag is still false, and Stream_Parry raises it on its first run once the
    // passive is owned.
    parry_coldtime_max = parry_coldtime_stream = parry[1];
    parry_spd = parry[3];
  }
  bool_parry_use_on = false;
}

void GameScript_BKH::SetStart_Skill_Icon() {
  const std::int32_t lv = RulesRecord::Get().playerLevel;
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  for (std::int32_t k = 0; k < 5; ++k) {
    // Buttons count from 0 and skills from 1: the cooldown and the icon name use k + 1, while the
    // unlock level is asked for with k.
    skill_equiped_index[k] = k + 1;
    skill_coldtime_max[k] = rules ? static_cast<float>(rules->Get_Skill_Coldtime_By_Index(k + 1)) : 0.0f;
    skill_coldtime_stream[k] = skill_coldtime_max[k] * 0.5f;
    bool_skill_on[k] = false;
    // Half charged through the walk-in and the tutorial page, which charge nothing.
    DrawSkill(*this, k);
    Picture(Sprite_SKILL_Icon[k], "sk_" + std::to_string(k + 1));
    const std::int32_t unlock = rules ? rules->Get_Unlock_Skill_Lv(k) : 0;
    // Reaching the unlock level exactly is enough. A locked skill also loses its collider, and
    // Update_Skill_Coldtime skips it, so it never charges there and keeps the ready flag false.
    const bool locked = lv < unlock;
    bool_skill_unlocked[k] = !locked;
    if (Collider_Skill[k]) Collider_Skill[k]->SetEnabled(!locked);
    Show(BTN_SKILL_UNLOCK[k], !locked);
    Show(BTN_SKILL_LOCK[k], locked);
    if (locked) Text(Label_Skill_Lock_Lv[k], "LV." + std::to_string(unlock));
  }
}

void GameScript_BKH::SetUI_Start() {
  GameData& record = RulesRecord::Get();
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  if (rules && Bar_Exp_Hero_First) {
    const double need = rules->Need_Exp(record.playerLevel);
    Bar(Bar_Exp_Hero_First, need > 0 ? static_cast<float>(std::min(record.playerExp / need, 1.0)) : 1.0f);
  }
  // Moves each HUD anchor to the HUD position that matches its figure's place in the world. It is
  // done once here and not followed per frame, and a pair with either object missing is left
  // alone.
  if (EffectManager_GamePlay* fx = EffectManager_GamePlay::instance) {
    auto place = [fx](ObjectRef& hud, ObjectRef& over) {
      if (!hud || !over) return;
      const engine::Vector3 at = over->Position();
      hud->SetPosition(fx->Get_Pos_HUD(at.x, at.y, at.z));
    };
    place(Pos_Enemy_HUD, Enemy_Pos);
    place(Pos_Player_HUD, Player_Pos);
  }
  // Only the first three of the four potion slots get their pictures here; without the rules the
  // loop does not run at all.
  for (std::int32_t k = 0; k < 3 && rules; ++k) {
    Picture(Sprite_Potion_Icon[k], rules->Get_Sprite_Potion_Player(k));
    Picture(Sprite_Potion_Icon_Shop[k], rules->Get_Sprite_Potion_Player(k));
  }
}

void GameScript_BKH::Set_Start_Unlock() {
  const Unlock_Lv_Manager* unlock = SceneService<Unlock_Lv_Manager>();
  // Without the manager nothing is shown or hidden, and the panels keep the state they had.
  if (!unlock) return;
  const std::int32_t lv = RulesRecord::Get().playerLevel;
  const bool potions = lv >= unlock->LV_Potion_On;
  for (std::int32_t k = 0; k < 4; ++k) Show(OB_UI_POTIONS[k], potions);
  // The swap panel appears at the potion level, while the weapon level below decides between its
  // button and its lock, so a player between the two levels sees the lock.
  Show(OB_UI_WEAPON_CHANGE, potions);
  const bool weapons = lv >= unlock->LV_Weapon_On;
  Show(BTN_WEAPON_CHANGE, weapons);
  Show(LOCK_BTN_WEAPON_CHANGE, !weapons);
  Show(OB_UI_NEXT_RESTART_BTN, lv >= unlock->LV_NEXT_BTN_On);
  Show(OB_UI_SKILLS, lv >= unlock->LV_Skill_On);
}

// n is the weapon slot to mark as in hand, 0 or 1; any other value leaves both unmarked.
// tochange_wp calls this after a swap, and the equipped indices are read again from the record
// each time.
void GameScript_BKH::SetUI_Weapon_Change(std::int32_t n) {
  GameData& record = RulesRecord::Get();
  Equiped_Wp_Index[0] = record.Inven_Weapon_Index[0];
  Equiped_Wp_Index[1] = record.Inven_Weapon_Index[1];
  Equiped_Sd_Index = record.Inven_Shield_Index[0];
  // Arrays of pointers let one loop fill both weapon slots, whose fields carry separate names;
  // each slot has two sprites to tint.
  Ref<engine::Sprite>* icons[2] = {&Sprite_Change_Wp_0_Icon, &Sprite_Change_Wp_1_Icon};
  Ref<engine::Label>* pluses[2] = {&Label_Change_Wp_0_Plus, &Label_Change_Wp_1_Plus};
  Array<Ref<engine::Sprite>, 2>* colours[2] = {&Sprite_Color_Change_Wp_0, &Sprite_Color_Change_Wp_1};
  for (std::int32_t s = 0; s < 2; ++s) {
    const std::int32_t index = record.Inven_Weapon_Index[s];
    Picture(*icons[s], "wp_" + std::to_string(index));
    Text(*pluses[s], "+" + std::to_string(record.Inven_Weapon_Plus[s]));
    const RefWeapon* row = TableOf<RefWeapon>(RulesTables::Get()).Find(index);
    // The rules are looked up only when the weapon has a table row; otherwise the icon and the
    // plus are still written and the old tint remains.
    if (const DataBaseScript* rules = row ? SceneService<DataBaseScript>() : nullptr) {
      const engine::Color tint = rules->Get_Color_Star(row->ITEM_RARE);
      for (std::int32_t c = 0; c < 2; ++c)
        if ((*colours[s])[c]) (*colours[s])[c]->SetColor(tint);
    }
  }
  for (std::int32_t s = 0; s < 2; ++s) Show(OB_SELECTE_CAHANGE_WP[s], false);
  if (n >= 0 && n < 2) Show(OB_SELECTE_CAHANGE_WP[n], true);
}

// Turns the player's setting into the number of red potions drunk per tap; use_potion reads the
// result and caps it at the stock.
void GameScript_BKH::Set_Potion_One() {
  if (const DataBaseScript* rules = SceneService<DataBaseScript>())
    One_Use_Red_Potion = rules->Get_One_use_Red_Potion_Numb(engine::Settings::GetInt("Potion_One_Numb"));
}

// ---- Per-frame redraw

namespace {
// A maximum of zero or less reads as an empty bar, which keeps the division from producing a value
// the bar can't show.
float HealthShare(const HeroActor& hero) { return hero.HP_MAX > 0 ? static_cast<float>(hero.HP / hero.HP_MAX) : 0.0f; }
}  // namespace

// Sets the current share alone and leaves the trailing value where it was, so SetHpBar still has
// the distance to close.
void GameScript_BKH::TakeHeroHealth() {
  if (HeroActor* hero = Hero(*this)) f_bar_player = HealthShare(*hero);
}

void GameScript_BKH::SetHpBar() {
  // With no hero at work the player's half keeps its last drawing, while the enemy's half below is
  // emptied when there is no enemy.
  if (HeroActor* hero = Hero(*this)) {
    const float r = HealthShare(*hero);
    // Runs before the HP test, so the trailing value goes on falling after death even though both
    // bars are then drawn at zero.
    Trail(r, f_bar_player, f_bar_player_slow, f_bar_speed_player);
    if (hero->HP > 0) {
      Bar(Bar_Player_Hp, r);
      Bar(Bar_Player_Hp_Slow, f_bar_player_slow);
      HpText(Label_Player_Hp, shown_player_hp_, 0, hero->HP, hero->HP_MAX);
      // The colour is set outside HpText, which returns early when the text is unchanged; this way
      // the label turns white again as soon as HP is above zero.
      if (Label_Player_Hp) Label_Player_Hp->SetColor(engine::Color::White());
    } else {
      Bar(Bar_Player_Hp, 0);
      Bar(Bar_Player_Hp_Slow, 0);
      HpText(Label_Player_Hp, shown_player_hp_, 1, 0, hero->HP_MAX);
      if (Label_Player_Hp) Label_Player_Hp->SetColor(kRed);
    }
  }
  Enemy_InGame* enemy = Enemy(*this);
  if (!enemy) {
    Bar(Bar_Enemy_Hp, 0);
    Bar(Bar_Enemy_Hp_Slow, 0);
    // The enemy can no longer be asked for its maximum, so the value stored while it was alive
    // fills the text, such as "0 / 500".
    HpText(Label_Enemy_Hp, shown_enemy_hp_, 1, 0, Ins_Enemy_Max_Hp);
    return;
  }
  // A mimic's bar shows its timer in place of health, and the label counts the damage dealt: a
  // maximum of 1000 with 400 HP left reads 600.
  if (enemy->IsMimic()) {
    Bar(Bar_Enemy_Hp, enemy->X_SIZE_TIMER);
    Bar(Bar_Enemy_Hp_Slow, 0);
    HpText(Label_Enemy_Hp, shown_enemy_hp_, 2, enemy->HP_MAX - enemy->HP, 0);
    return;
  }
  // Kept for the branch above, which needs a maximum after the enemy is gone.
  Ins_Enemy_Max_Hp = enemy->HP_MAX;
  const float r = enemy->HP_MAX > 0 ? static_cast<float>(enemy->HP / enemy->HP_MAX) : 0.0f;
  Trail(r, f_bar_enemy, f_bar_enemy_slow, f_bar_speed_enemy);
  if (enemy->HP > 0) {
    Bar(Bar_Enemy_Hp, r);
    Bar(Bar_Enemy_Hp_Slow, f_bar_enemy_slow);
    HpText(Label_Enemy_Hp, shown_enemy_hp_, 0, enemy->HP, enemy->HP_MAX);
  } else {
    Bar(Bar_Enemy_Hp, 0);
    Bar(Bar_Enemy_Hp_Slow, 0);
    HpText(Label_Enemy_Hp, shown_enemy_hp_, 1, 0, enemy->HP_MAX);
  }
}

void GameScript_BKH::SetSp_UI() {
  HeroActor* hero = Hero(*this);
  // Called with null as well, so that the icons go out when the hero or the enemy does.
  ConditionIcons(hero ? &hero->Conditions : nullptr, UIOB_BUFF_PLAYER, Sprite_Bar_BUFF_PLAYER, Player_Buff_Index);
  Enemy_InGame* enemy = Enemy(*this);
  ConditionIcons(enemy ? &enemy->Conditions : nullptr, UIOB_BUFF_ENEMY, Sprite_Bar_BUFF_ENEMY, Enemy_Buff_Index);
}

// Works in two stages: skills charge only while the fight is on, then the parry, the potions and
// the weapon swap run in the cleared state as well. The clocks here count down to zero; the parry,
// kept by Stream_Parry, counts up.
void GameScript_BKH::Update_Skill_Coldtime() {
  const float dt = engine::Time::DeltaTime();
  if (InFight()) {
    HeroActor* hero = Hero(*this);
    // The two factors multiply and speed up skills alone: 1.5 and 1.2 take 1.8 seconds off the
    // cooldown for each second played. Without a hero the skills charge at the plain rate.
    const float charge = hero ? hero->Speed_Condition_Potion_Skill_Charge_up * hero->SKILL_SPEED_UP : 1.0f;
    for (std::int32_t k = 0; k < 5; ++k) {
      if (!bool_skill_unlocked[k]) continue;
      if (!bool_skill_on[k]) {
        skill_coldtime_stream[k] -= dt * charge;
        // The test is strict, so a stream that lands exactly on zero becomes ready on the next
        // frame; the reset keeps a negative rest out of the label and the bar.
        if (skill_coldtime_stream[k] < 0) {
          skill_coldtime_stream[k] = 0;
          bool_skill_on[k] = true;
        }
      }
      DrawSkill(*this, k);
      // Comes after the drawing: an automatic use restarts the cooldown now, and the button shows
      // it from the next frame.
      if (bool_skill_on[k]) Update_Use_Skill_Auto(k);
    }
  }
  if (!FightOrCleared(*this)) return;
  Stream_Parry();
  for (std::int32_t k = 0; k < 4; ++k) {
    if (!bool_potion_on[k]) {
      potion_coldtime_stream[k] -= dt;
      if (potion_coldtime_stream[k] < 0) {
        potion_coldtime_stream[k] = 0;
        bool_potion_on[k] = true;
      }
    }
    const float max = potion_coldtime_max[k];
    if (bool_potion_on[k]) {
      Fill(Sprite_Potion_Bar[k], 0);
      Show(UIOB_BUFF_POTION[k], false);
    } else {
      // The two fills mirror each other: with 3 seconds left of 10 the button shows 0.3 and the
      // buff icon 0.7.
      Fill(Sprite_Potion_Bar[k], max > 0 ? potion_coldtime_stream[k] / max : 0);
      Show(UIOB_BUFF_POTION[k], true);
      Fill(Sprite_Bar_BUFF_POTION[k], max > 0 ? (max - potion_coldtime_stream[k]) / max : 0);
    }
    // Drawn after the ready flag may have changed above, so the ready mark appears on the same
    // frame.
    DrawPotionStock(*this, k);
  }
  if (!bool_weapon_change_on) {
    weapon_change_coldtime_stream -= dt;
    if (weapon_change_coldtime_stream < 0) {
      weapon_change_coldtime_stream = 0;
      bool_weapon_change_on = true;
    }
  }
  // One share serves both weapon buttons, since there is a single swap clock; it is empty when the
  // swap is ready or has no length.
  const float swapFill = bool_weapon_change_on || weapon_change_coldtime_max <= 0
                             ? 0.0f
                             : weapon_change_coldtime_stream / weapon_change_coldtime_max;
  for (std::int32_t s = 0; s < 2; ++s) Fill(Sprite_weapon_change_Bar[s], swapFill);
}

void GameScript_BKH::Update_Skill_Enemy() {
  Enemy_InGame* enemy = Enemy(*this);
  for (std::int32_t i = 0; i < 5; ++i) {
    if (!enemy) {
      Show(UI_ON_ENEMY_SKILL[i], false);
      continue;
    }
    // Only the fill level is refreshed here; which gauges are visible, with their pictures and
    // colours, is decided by Set_Enemy_Skill_UI.
    if (enemy->BOOL_A_SKILL[i]) Fill(Bar_Enemy_Skill[i], enemy->S_ACTIVE_SKILL_FLOAT[i]);
  }
}

void GameScript_BKH::CheckRay() {
  if (!engine::Input::PointerPressed()) return;
  const auto hit = engine::Pointer::WorldHit({}, engine::Input::PointerPosition());
  if (!hit || !hit->collider) return;
  engine::SceneObject& touched = hit->collider->Object();
  // The handler is found by name, so the string must match it exactly; Optional lets a tagged
  // object without that handler pass quietly.
  if (touched.CompareTag("CHEST")) touched.SendMessage("Destory_This", {}, engine::Receiver::Optional);
}

// ---- Skills

void GameScript_BKH::Update_Use_Skill_Auto(std::int32_t k) {
  // The two settings read in opposite senses: "autoskill" must be 1, but the skill's own entry
  // must be 0 to allow automatic use.
  if (engine::Settings::GetInt("autoskill") == 1 && engine::Settings::GetInt("Skill_on_" + std::to_string(k)) == 0)
    toskill(k);
}

void GameScript_BKH::toskill(std::int32_t k) {
  if (k < 0 || k >= 5) {
    engine::Log::Error("GameScript_BKH::toskill: no skill button " + std::to_string(k));
    return;
  }
  HeroActor* hero = Hero(*this);
  // The button keeps its number while its skill waits: a tap says what holds it (the automatic
  // use outside a tap says nothing).
  if (!InFight()) return engine::Input::Refuse("skills are used only while the fight is on");
  // Each refusal leaves before the cooldown is touched, so a tap that comes to nothing costs
  // nothing.
  if (!bool_skill_on[k]) return engine::Input::Refuse("this skill is not ready yet");
  if (!hero) return;
  if (hero->IsSkilling_Use) return engine::Input::Refuse("the hero is still in a skill");
  if (hero->Conditions.Active(kSkillsSealed)) {
    // Only the floating text depends on the setting and on the rules tables being present; the
    // sealed skill is refused either way.
    if (engine::Settings::GetInt("texton2") == 0 && RulesTables::Find())
      CombatCues::Get().Make_HUD_TEXT(5, RulesText::Name(kSealedText), hero->Object().Position());
    return engine::Input::Refuse("the hero's skills are sealed");
  }
  hero->toskill_use(k);
  // The full cooldown starts as soon as the hero has been told, and the cut scene runs as a
  // routine of its own that holds up nothing here.
  skill_coldtime_stream[k] = skill_coldtime_max[k];
  bool_skill_on[k] = false;
  StartRoutine(Wait_Skill_cut_scene(), "Wait_Skill_cut_scene");
}

engine::Routine GameScript_BKH::Wait_Skill_cut_scene() {
  if (OB_SKILL_CUT_SCENE) OB_SKILL_CUT_SCENE->SetActive(true);
  co_await engine::Wait(0.5f);
  // The handle is tested again because the object may have gone during the half second of waiting.
  if (OB_SKILL_CUT_SCENE) OB_SKILL_CUT_SCENE->SetActive(false);
}

// ---- Potions

void GameScript_BKH::use_potion(std::int32_t k) {
  if (k < 0 || k >= 4) {
    engine::Log::Error("GameScript_BKH::use_potion: no potion button " + std::to_string(k));
    return;
  }
  // The button keeps its number through all three: a tap says which holds (the hero's own use
  // outside a tap says nothing).
  if (POTION[k] <= 0) return engine::Input::Refuse("no potion of this kind left");
  if (!FightOrCleared(*this)) return engine::Input::Refuse("potions are taken only while the fight is on");
  if (!bool_potion_on[k]) return engine::Input::Refuse("this potion is not ready yet");
  HeroActor* hero = Hero(*this);
  if (k == 0) {
    // Never takes more than is left: a dose of 5 with 3 in stock drinks 3 and leaves 0. The count
    // is stored because the heal is given for the potions really drunk.
    one_potion_ins_ = std::min(One_Use_Red_Potion, POTION[0]);
    POTION[0] -= one_potion_ins_;
    if (hero) hero->GetHeal_Potion(one_potion_ins_);
  } else {
    POTION[k] -= 1;
  }
  if (hero) {
    // The buff is given the cooldown's length, the same length that drives the buff icon in
    // Update_Skill_Coldtime.
    hero->Get_Potion_Buff(k, potion_coldtime_max[k]);
    if (engine::Settings::GetInt("texton2") == 0)
      if (const DataBaseScript* rules = SceneService<DataBaseScript>())
        CombatCues::Get().Make_HUD_TEXT(6, rules->Get_String_Potion_Ability_Name(k), hero->Object().Position());
    ItemManager* items = ItemManager::instance;
    // The effect is optional: a list shorter than the potion row, or an empty entry, simply shows
    // none.
    if (items && k < static_cast<std::int32_t>(items->FX_EAT.size()) &&
        !items->FX_EAT[static_cast<std::size_t>(k)].empty())
      if (engine::SceneObject* fx =
              engine::Templates::Instantiate(items->FX_EAT[static_cast<std::size_t>(k)], hero->Object().Position()))
        fx->GetTransform().SetLocalRotation({0, 0, Object().GetTransform().RotationZ()});
  }
  // From here Update_Skill_Coldtime counts this down and raises the ready flag again.
  potion_coldtime_stream[k] = potion_coldtime_max[k];
  bool_potion_on[k] = false;
}

// ---- Parry and the weapon swap

void GameScript_BKH::Stream_Parry() {
  if (!Bool_PSkill_Parry) return;
  // A charged parry waits here with its clock stopped until touse_Parry clears the flag.
  if (bool_parry_use_on) {
    Fill(Sprite_Bar_BUFF_PARRY, 0);
    return;
  }
  // parry_spd scales the charging: a maximum of 6 at speed 1.5 takes 4 seconds.
  parry_coldtime_stream += engine::Time::DeltaTime() * parry_spd;
  if (parry_coldtime_stream >= parry_coldtime_max) {
    parry_coldtime_stream = parry_coldtime_max;
    bool_parry_use_on = true;
  }
  // The fill is what remains to charge: 1.5 out of 6 gives 0.75, and a full clock gives 0.
  Fill(Sprite_Bar_BUFF_PARRY, parry_coldtime_max > 0 ? 1.0f - parry_coldtime_stream / parry_coldtime_max : 0.0f);
}

void GameScript_BKH::touse_Parry() {
  // The button shows only with the passive parry owned; while it fills, a tap says so.
  if (Bool_PSkill_Parry && !bool_parry_use_on) return engine::Input::Refuse("the parry is not ready yet");
  if (!Bool_PSkill_Parry) return;
  // The charge is spent before the hero is called, so the next one starts from empty whatever
  // toParry does.
  parry_coldtime_stream = 0;
  bool_parry_use_on = false;
  if (HeroActor* hero = Hero(*this)) hero->toParry();
}

void GameScript_BKH::tochange_wp(std::int32_t n) {
  HeroActor* hero = Hero(*this);
  // A bad slot or a missing hero ends quietly, unlike the cases below, which tell the player why.
  if (!hero || n < 0 || n > 1) return;
  if (!InFight()) return engine::Input::Refuse("weapons are swapped only while the fight is on");
  if (n == hero->WEAPON_PRIMARY_) return engine::Input::Refuse("this weapon is already in hand");
  if (!bool_weapon_change_on) return engine::Input::Refuse("the weapon swap is not ready yet");
  // The slot number and the weapon data are in place before Change_Wp, so that call already works
  // with the new weapon.
  hero->WEAPON_PRIMARY_ = n;
  hero->Set_Weapon_Data(n, true);
  SetUI_Weapon_Change(n);
  bool_weapon_change_on = false;
  weapon_change_coldtime_stream = weapon_change_coldtime_max;
  hero->Change_Wp();
  // A swap also parries when the parry is ready; one still filling is no refusal of the swap.
  if (bool_parry_use_on) touse_Parry();
}

// ---- The monster's skills

void GameScript_BKH::Set_Enemy_Skill_UI() {
  Enemy_InGame* enemy = Enemy(*this);
  std::int32_t shown = 0;
  const Database_Etc* etc = SceneService<Database_Etc>();
  for (std::int32_t i = 0; i < 5; ++i) {
    // With no living enemy all five gauges are hidden, and the row below keeps its position.
    const bool on = enemy && enemy->BOOL_A_SKILL[i];
    Show(UI_ON_ENEMY_SKILL[i], on);
    if (!on) continue;
    ++shown;
    // Without this service an active gauge is still shown and counted, with whatever picture and
    // colour it had.
    if (etc) {
      Picture(Sprite_Enemy_Skill[i], etc->Get_Sprite_Skill_Icon_Type(enemy->S_ACTIVE_SKILL_TYPE[i]));
      if (Bar_Enemy_Skill[i])
        Bar_Enemy_Skill[i]->SetColor(etc->Get_Color_Skill_Icon_Type(enemy->S_ACTIVE_SKILL_TYPE[i]));
    }
  }
  if (enemy && Pos_Enemy_Skill) {
    engine::Vector3 at = Pos_Enemy_Skill->LocalPosition();
    // Each further gauge moves the row 25 to the left: one gives 0, three give -50. The other
    // coordinates are kept.
    at.x = 25.0f - 25.0f * static_cast<float>(shown);
    Pos_Enemy_Skill->SetLocalPosition(at);
  }
}

engine::Routine GameScript_BKH::Wait_Enemy_Skill_Icons() {
  // The enemy is looked up after the wait, so the icons belong to whichever one stands there a
  // second later.
  co_await engine::Wait(1.0f);
  Set_Enemy_Skill_UI();
}

// ---- Waves and the chest counter

void GameScript_BKH::SetUI_Stage_Wave() {
  const std::int32_t m = MAX_WAVE;
  // A nonzero index means a boss step follows the MAX_WAVE ordinary waves, which adds one to the
  // total and to the marks.
  const bool boss = Index_Boss_Index != 0;
  // The walk to the clear after the last wave of a stage without a boss still shows that wave
  // ("3 / 3", not "4 / 3", and no green mark past the row).
  const std::int32_t w = boss ? NOW_WAVE : std::min(NOW_WAVE, std::max(m - 1, 0));
  // NOW_WAVE counts from 0. With three waves and a boss, wave 1 reads "2 / 4" and the boss, at 3,
  // reads "BOSS 4 / 4".
  std::string label = std::to_string(w + 1) + " / " + std::to_string(boss ? m + 1 : m);
  if (boss && w >= m) label = "BOSS " + label;
  Text(Label_Now_Wave, label);
  // There are five marks in a row, so longer stages are cut to five here while the label keeps the
  // true total.
  const std::int32_t c = std::clamp(boss ? m + 1 : m, 0, 5);
  const std::int32_t last = std::max(c - 1, 0);
  for (std::int32_t i = 0; i < 5; ++i) {
    Show(OB_WAVE_GRAY[i], i < c);
    Show(OB_WAVE_BOSS[i], i == last);
    // The two rows differ: this one is green up to and including the current wave, while the _C
    // row is green only before it and puts the hero mark on it. At w = 2 that is marks 0 to 2
    // against 0 and 1.
    Show(OB_WAVE_GREEN[i], i <= w);
    Show(OB_WAVE_GRAY_C[i], i < c);
    Show(OB_WAVE_BOSS_C[i], i == last);
    Show(OB_WAVE_GREEN_C[i], i < w);
    Show(OB_WAVE_HERO_C[i], i == w);
  }
  for (ObjectRef* row : {&POS_WAVE_OB, &POS_WAVE_OB_C}) {
    if (!*row) continue;
    engine::Vector3 at = (*row)->LocalPosition();
    // Each unused mark moves the row 22.5 to the right: three marks give 45 and five give 0.
    at.x = static_cast<float>(5 - c) * 22.5f;
    (*row)->SetLocalPosition(at);
  }
  if (const DataBaseScript* rules = SceneService<DataBaseScript>())
    for (std::int32_t i = 0; i < Sprite_Hero_Skin.Length(); ++i)
      Picture(Sprite_Hero_Skin[i], rules->Get_Sprite_Name_Player_Skin_Avator());
}

void GameScript_BKH::GetChest_View() {
  // Counted before SetUI_Material, which prints this number, so the label is already right when
  // the chest animation starts.
  ++GET_CHEST_NUMB_VIEW;
  SetUI_Material();
  if (Ani_Chest) Ani_Chest->Play("get");
}
