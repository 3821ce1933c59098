// Tickets of the ticketed modes, and the names of modes and chapters.

#include "rules/DB_Dungeon_Manager.h"
#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "engine/Numbers.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "rules/RulesText.h"

namespace {

// Modes 1 and 2 keep saved keys that the timer keeper refills.
bool HasSavedKeys(int32_t mode) { return mode == 1 || mode == 2; }

// These modes count the tickets used today against the maximum plus those bought today.
bool HasDailyTickets(int32_t mode) {
  switch (mode) {
    case 3:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
      return true;
    default:
      return false;
  }
}

// A purchase flag doubles as "the bigger ticket pack is owned".
bool Bought(int32_t product) { return RulesRecord::Get().INAPP[product] >= 1; }

}  // namespace

int32_t DB_Dungeon_Manager::Now_Dungeon_Ticekt(int32_t index) const {
  const GameData& g = RulesRecord::Get();
  if (HasSavedKeys(index)) return g.Now_Ticket[index];
  if (HasDailyTickets(index))
    // The daily counts come from the stored record: formed wide, so a stored count near the
    // int range cannot wrap the tickets left.
    return amounts::Saturate(std::int64_t{Max_Dungeon_Ticekt(index)} + g.TICKET_DAILY_BUYED[index] -
                             g.TICKET_DAILY_USED[index]);
  return 99;  // no limit
}

int32_t DB_Dungeon_Manager::Max_Dungeon_Ticekt(int32_t index) const {
  switch (index) {
    case 1:
      return RequiredService<DataBaseScript>().GetData_Total_Max_Key_Mode_1();
    case 2:
      return RequiredService<DataBaseScript>().GetData_Total_Max_Key_Mode_2();
    case 3:
      return RequiredService<DataBaseScript>().GetData_Total_Max_Key_Mode_3();
    case 5:
      return Bought(14) ? 12 : 10;
    case 6:
    case 7:
      return Bought(14) ? 4 : 2;
    case 9:
      return Bought(14) ? 5 : 3;
    case 10:
      return Bought(17) ? 5 : 3;
    case 11:
      return Bought(18) ? 5 : 3;
    default:
      return 1;
  }
}

bool DB_Dungeon_Manager::Check_Mode_On(int32_t mode) const { return Now_Dungeon_Ticekt(mode) > 0; }

void DB_Dungeon_Manager::touse_Dungeon_Ticekt(int32_t mode) const {
  GameData& g = RulesRecord::Get();
  if (HasSavedKeys(mode)) {
    g.Now_Ticket[mode] = amounts::Pay(g.Now_Ticket[mode], 1);
  } else if (HasDailyTickets(mode)) {
    g.TICKET_DAILY_USED[mode] = amounts::Grow(g.TICKET_DAILY_USED[mode], 1);
  }
}

float DB_Dungeon_Manager::Max_Ticket_Time(int32_t) const { return 600.0f; }

std::string DB_Dungeon_Manager::Get_String_Chapter_Name(int32_t Chapter_Index) const {
  static constexpr int32_t kNames[10] = {51, 52, 53, 54, 55, 56, 61, 62, 63, 64};
  if (Chapter_Index < 1 || Chapter_Index > 10) return RulesText::Name(1);
  return RulesText::Name(kNames[Chapter_Index - 1]);
}

std::string DB_Dungeon_Manager::Get_String_Mode_Name(int32_t mode, int32_t stage, bool bool_with_stage,
                                                     int32_t difficult) const {
  std::string suffix = bool_with_stage ? " - " + engine::IntToText(stage) : std::string();
  switch (mode) {
    case 8:
      if (bool_with_stage) {
        // The text ends in a space for the grade number written straight after it; before
        // " - N" that space would double.
        std::string name = RulesText::Ui(1019);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return name + suffix;
      }
      return RulesText::Ui(1019) + engine::IntToText(stage) + "." +
             RequiredService<DataBaseScript>().Get_String_Advanturer_Grade(stage);
    case 0: {
      std::string name = Get_String_Chapter_Name((stage - 1) / 10 + 1) + suffix;
      if (difficult == 1) return name + " (" + RulesText::Ui(99) + ")";
      if (difficult == 2) return name + " (" + RulesText::Ui(116) + ")";
      return name;
    }
    case 3:
      return RulesText::UiOrEmpty(922);  // the chest is one stage: never a suffix
    default:
      if (const int32_t text = ModeNameText(mode)) return RulesText::Ui(text) + suffix;
      return "Dungeon";
  }
}

int32_t DB_Dungeon_Manager::ModeNameText(int32_t mode) {
  switch (mode) {
    case 1:
      return 863;
    case 2:
      return 862;
    case 3:
      return 922;
    case 4:
      return 535;
    case 5:
      return 998;
    case 6:
      return 534;
    case 7:
      return 1007;
    case 8:
      return 1019;
    case 9:
      return 1204;
    case 10:
      return 1282;
    case 11:
      return 1283;
    case 15:
      return 537;
    default:
      return 0;
  }
}
