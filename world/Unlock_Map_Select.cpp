/*
 * Decides which of the eleven mode buttons are open at the player's level, and which red dots and
 * tutorial arrows show. Check_Unlock first puts every button into its locked state, then opens the
 * ones whose level is reached and gathers their dots into group flags, which drive the summary
 * dots at the end. It runs on the first frame and can be called again by name after the record
 * changes. A separate routine shows the first map arrow to low-level players after a short delay.
 */
#include "world/Unlock_Map_Select.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/save/DataManager.h"
#include "engine/MethodTable.h"
#include "engine/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/Unlock_Lv_Manager.h"

Unlock_Map_Select* Unlock_Map_Select::instance = nullptr;

namespace {
// The special dungeons are modes 1 to 8; the modes after them are the event dungeons.
constexpr std::int32_t kLastSpecialMode = 8;
}  // namespace

int32_t Unlock_Map_Select::UnlockLevel(const Unlock_Lv_Manager& lv, int32_t mode) {
  switch (mode) {
    case 1:
      return lv.LV_MODE_1_DARKTOWN;
    case 2:
      return lv.LV_MODE_2_PET;
    case 3:
      return lv.LV_MODE_3_CHEST;
    case 4:
      return lv.LV_MODE_4_NAZARIC;
    case 5:
      return lv.LV_MODE_5;
    case 6:
      return lv.LV_MODE_6;
    case 7:
      return lv.LV_MODE_7;
    case 8:
      return lv.LV_MODE_8;
    case 9:
      return lv.LV_MODE_9_Event;
    case 10:
      return lv.LV_MODE_10;
    default:
      // Mode 11 lands here, and so would any number outside 1 to 10.
      return lv.LV_MODE_11;
  }
}

void Unlock_Map_Select::OnFirstFrame() {
  Check_Unlock();
  StartRoutine(Wait_Tutorial(), "Wait_Tutorial");
}

void Unlock_Map_Select::Check_Unlock() {
  const GameData& r = RulesRecord::Get();
  const Unlock_Lv_Manager& lv = RequiredService<Unlock_Lv_Manager>();
  const DB_Dungeon_Manager& dungeons = RequiredService<DB_Dungeon_Manager>();
  const DataBaseScript& rules = RequiredService<DataBaseScript>();

  // Locking everything first makes a repeated call start clean: the second loop only opens buttons
  // and never has to close one. Entry 0 of Mode_Buttons is not touched, because the index is the
  // mode number.
  for (int32_t mode = 1; mode <= 11; mode++) {
    ModeButton& b = Mode_Buttons[mode];
    mapui::Show(b.OB_LOCK_BTN.Get(), true);
    mapui::TapArea(b.Collider_BTN.Get(), false, "is locked: " + Unlock_Lv_Manager::LockedText(UnlockLevel(lv, mode)));
    mapui::Show(b.RedIcon.Get(), false);
  }
  Bool_Sp_Dungeon_Redon = SpecialDungeonDotOn = EventDungeonDotOn = false;
  for (int32_t mode = 1; mode <= 11; mode++)
    mapui::Text(Mode_Buttons[mode].Label_Unlock_Lv.Get(), "Lv." + std::to_string(UnlockLevel(lv, mode)));
  mapui::Show(TUTO_ARROW_SP_DUNGEON.Get(), false);
  for (int32_t i = 1; i < TUTO_ARROW_SP_DUNGEON_ICONS.Length(); i++) mapui::Show(TUTO_ARROW_SP_DUNGEON_ICONS[i], false);

  for (int32_t mode = 1; mode <= 11; mode++) {
    // Reaching the level exactly is enough: with an unlock level of 20, level 19 stays locked and
    // level 20 opens.
    if (r.playerLevel < UnlockLevel(lv, mode)) continue;
    ModeButton& b = Mode_Buttons[mode];
    mapui::Show(b.OB_LOCK_BTN.Get(), false);
    mapui::TapArea(b.Collider_BTN.Get(), true, {});
    bool dot = false;
    // Modes 4 and 8 clear this, so their own button can show a dot without lighting the group
    // dots.
    bool summary = true;
    switch (mode) {
      case 1:
      case 2:
        dot = r.Now_Ticket[mode] > 0;
        break;
      case 4:
        dot = r.Max_stageclear[4] < rules.MAX_MODE_4_NAZARIC;
        summary = false;
        break;
      case 5:
        // Both parts are needed: floors left to clear and an entry still available.
        dot = r.Max_stageclear[5] < rules.MAX_MODE_5 && dungeons.Check_Mode_On(5);
        break;
      case 8:
        dot = true;
        summary = false;
        break;
      default:
        dot = dungeons.Check_Mode_On(mode);
        break;
    }
    mapui::Show(b.RedIcon.Get(), dot);
    const bool special = mode <= kLastSpecialMode;
    // A dot on mode 3 lights the special group, one on mode 9 the event group, and either lights
    // the dots for all dungeons.
    if (dot && summary) {
      Bool_Sp_Dungeon_Redon = true;
      (special ? SpecialDungeonDotOn : EventDungeonDotOn) = true;
    }
    // Arrows point at open modes that have no clear yet. The icon list is indexed by mode and may
    // be shorter than the mode range, hence the length test.
    if (r.Max_stageclear[mode] < 1) {
      if (special) mapui::Show(TUTO_ARROW_SP_DUNGEON.Get(), true);
      if (mode < TUTO_ARROW_SP_DUNGEON_ICONS.Length()) mapui::Show(TUTO_ARROW_SP_DUNGEON_ICONS[mode], true);
    }
  }
  // The group dots wait until the loop is done, since any mode may still raise a flag.
  mapui::Show(RedIcon_Sp_Dungeon.Get(), SpecialDungeonDotOn);
  mapui::Show(RedIcon_Sp_Dungeon2.Get(), SpecialDungeonDotOn);
  for (std::int32_t i = 0; i < EventDungeonDots.Length(); i++) mapui::Show(EventDungeonDots[i], EventDungeonDotOn);
  for (std::int32_t i = 0; i < AllDungeonDots.Length(); i++) mapui::Show(AllDungeonDots[i], Bool_Sp_Dungeon_Redon);
}

void Unlock_Map_Select::Check_Tutorial() {
  const int32_t level = RulesRecord::Get().playerLevel;
  // This only ever shows the arrow; hiding it is left to Wait_Tutorial.
  if (level < RequiredService<Unlock_Lv_Manager>().LV_MODE_1_DARKTOWN) mapui::Show(OB_ARROW_MAP_1.Get(), true);
}

engine::Routine Unlock_Map_Select::Wait_Tutorial() {
  mapui::Show(OB_ARROW_MAP_1.Get(), false);
  // The level is read after this one-second pause, so a level gained meanwhile counts.
  co_await engine::Wait(1.0f);
  Check_Tutorial();
}

const engine::MethodTable* Unlock_Map_Select::Methods() const {
  static const auto table = engine::MethodTable::Of<Unlock_Map_Select>({
      {"Check_Unlock", &Unlock_Map_Select::Check_Unlock},
      {"Check_Tutorial", &Unlock_Map_Select::Check_Tutorial},
      {"Wait_Tutorial", &Unlock_Map_Select::Wait_Tutorial},
  });
  return &table;
}
