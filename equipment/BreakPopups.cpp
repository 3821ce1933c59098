/*
 * Fills the three sale and break windows from values their callers pass in. Each setter writes
 * straight to its widgets and keeps no copy. Sprites and labels the template left out are skipped
 * by the widget helpers.
 */
#include "equipment/BreakPopups.h"

#include <algorithm>
#include <string>

#include "core/ServiceLookup.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "equipment/UI_EQ.h"
#include "rules/DB_Equipment_Manager.h"

using engine::widgets::Picture;
using engine::widgets::Text;

namespace {

// Puts the sign in front without checking the number, so 12 gives "+12" and 0 gives "+0".
std::string Plus(std::int32_t n) { return "+" + std::to_string(n); }

}  // namespace

void Break_Eq_Message::Set_Eq(std::int32_t eq_type_, std::int32_t eq_index_, std::int32_t numb_) {
  const DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  Picture(Sprite_Eq, eq.Get_Sprite_Name_Equipment(eq_type_, eq_index_));
  Text(Label_Get_Numb, Plus(numb_));
}

const engine::MethodTable* Break_Item_Message::Methods() const {
  static const auto table =
      engine::MethodTable::Of<Break_Item_Message>({{"Set_Materials", &Break_Item_Message::Set_Materials}});
  return &table;
}

void Break_Item_Message::Set_Materials(std::vector<std::int32_t> getdata_) {
  // Checked before the fixed indexes below are read. A short list changes nothing in the window;
  // entries past the fifth are ignored.
  if (getdata_.size() < 5) {
    engine::Log::Error("Break_Item_Message::Set_Materials: a break result has 5 entries, got " +
                       std::to_string(getdata_.size()));
    return;
  }
  // Counts and material numbers alternate after the first count: {3, 7, 2, 9, 1} shows +3, then m7
  // with +2 and m9 with +1.
  Text(Label_Get_Numb[0], Plus(getdata_[0]));
  Picture(Sprite_MAT1, "m" + std::to_string(getdata_[1]));
  Text(Label_Get_Numb[1], Plus(getdata_[2]));
  Picture(Sprite_MAT2, "m" + std::to_string(getdata_[3]));
  Text(Label_Get_Numb[2], Plus(getdata_[4]));
}

void Break_Item_All_Message::Set_Materials(std::vector<std::int32_t> index_, std::vector<std::int32_t> numb_) {
  // The shorter list sets the limit, so neither is read past its end. Too few entries are logged,
  // but those given are still drawn.
  const std::size_t given = std::min(index_.size(), numb_.size());
  if (given < Invens.size())
    engine::Log::Error("Break_Item_All_Message::Set_Materials: " + std::to_string(Invens.size()) +
                       " cells, but the lists hold " + std::to_string(given));
  for (std::size_t i = 0; i < Invens.size(); i++) {
    UI_EQ* cell = Invens[i].Get();
    if (!cell) continue;
    // Each cell is hidden first, so one left without an entry shows nothing from an earlier fill.
    // An index of 0 or less leaves just its own cell hidden, and the loop goes on to the next.
    cell->Object().SetActive(false);
    if (i >= given || index_[i] <= 0) continue;
    cell->Object().SetActive(true);
    cell->Set_Eq(100, index_[i], numb_[i]);
  }
}
