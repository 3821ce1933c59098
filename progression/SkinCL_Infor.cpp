// The collection summary: the tabs, the rows of the ability sums and the completion bar.

#include "progression/SkinCL_Infor.h"

#include <array>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "rules/DataBaseScript.h"

using engine::widgets::kGreen;

namespace {

// Entries are numbered from 1 and max itself is included; with a max of 0 nothing is asked and the
// count is 0.
template <class Check>
std::int32_t OwnedCount(std::int32_t max, Check have) {
  std::int32_t n = 0;
  for (std::int32_t k = 1; k <= max; k++)
    if (have(k)) n++;
  return n;
}

// A default Tab has zero sums and a max of 0, which Draw shows as no rows and a full bar.
struct Tab {
  AbilityVector bonus{};
  std::int32_t active = 0, max = 0;
};

// Tabs 1 to 8: one kind's sums and its active entries out of the kind's maximum.
Tab KindTab(const DataBaseScript& db, std::int32_t type) {
  switch (type) {
    case 1:
      return {db.Get_Data_Mon_Collection_Data_All(), db.Check_Mon_Collection_Now_On(), db.MAX_MONCL_INDEX};
    case 2:
      return {db.Get_Data_Eq_Collection_Data_All(), db.Check_Eq_Collection_Now_On(), db.MAX_EQCL_INDEX};
    case 3:
      return {db.Get_Data_Eq2_Collection_Data_All(), db.Check_Eq2_Collection_Now_On(), db.MAX_EQCL2_INDEX};
    case 4:
      return {db.Get_Data_Mat_Collection_Data_All(), db.Check_Mat_Collection_Now_On(), db.MAX_MATCL_INDEX};
    case 5:
      return {db.Get_Data_Skin_Collection_Data_All(), db.Check_Skin_Collection_Now_On(), db.MAX_SKINCL_INDEX};
    case 6:
      return {db.Get_Data_Wp_Collection_Data_All(),
              OwnedCount(db.MAX_WP_CL_INDEX, [&](std::int32_t k) { return db.Check_Wp_Collection_Have(k); }),
              db.MAX_WP_CL_INDEX};
    case 7:
      return {db.Get_Data_Sd_Collection_Data_All(),
              OwnedCount(db.MAX_SD_CL_INDEX, [&](std::int32_t k) { return db.Check_Sd_Collection_Have(k); }),
              db.MAX_SD_CL_INDEX};
    case 8:
      return {db.Get_Data_Skin_P_Collection_Data_All(),
              OwnedCount(db.MAX_SKIN_PIECE_CL_INDEX,
                         [&](std::int32_t k) { return db.Check_Skin_Piece_Collection_Have(k); }),
              db.MAX_SKIN_PIECE_CL_INDEX};
    default:
      return {};
  }
}

// Tab 0: every kind at once, its bar the share of all active entries of the eight kinds.
Tab AllTab(const DataBaseScript& db) {
  Tab all;
  for (std::int32_t type = 1; type <= 8; type++) {
    const Tab one = KindTab(db, type);
    // The sums are added slot by slot, while active and max add up as plain counts, so a large
    // kind weighs more in the bar. With 10 of 10 in one kind and 0 of 90 in another, the share is
    // 10 percent, not 50.
    for (std::size_t s = 0; s < all.bonus.size(); s++) all.bonus[s] += one.bonus[s];
    all.active += one.active;
    all.max += one.max;
  }
  return all;
}

}  // namespace

// State_This is set before SetUI, which reads it both to light the tab and to choose what to draw.
// The click sound is optional and is skipped when the scene has no such service.
void SkinCL_Infor::totap(std::int32_t numb) {
  State_This = numb;
  SetUI();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

void SkinCL_Infor::SetUI() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  Sprite_Taps.Each([&](std::int32_t i, engine::Sprite& s) {
    s.SetSpriteName(db.Get_String_Sprite_Btn_ONOFF_Orange(i == State_This));
  });
  SETUI_Collection(State_This);
}

// This call and the fixed-kind ones below draw without changing State_This or the tab sprites, so
// the next SetUI goes back to the selected tab.
void SkinCL_Infor::SETUI_Collection(std::int32_t type) { Draw(type, false); }
void SkinCL_Infor::SETUI_MonCL() { Draw(1, false); }
void SkinCL_Infor::SETUI_EqCL() { Draw(2, false); }
void SkinCL_Infor::SETUI_BowCL() { Draw(3, false); }
void SkinCL_Infor::SETUI_MatCL() { Draw(4, false); }
void SkinCL_Infor::SETUI_SkinCL() { Draw(5, false); }
void SkinCL_Infor::SETUI_ALLCL() { Draw(0, true); }

// Rows and bar come from one Tab, with zero standing for all kinds together. Bonuses are read anew
// on each call, so a redraw picks up whatever has changed in the collections.
void SkinCL_Infor::Draw(std::int32_t type, bool skin_sets_bar) {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  Tab tab = type == 0 ? AllTab(db) : KindTab(db, type);
  // Here the rows keep the sums of the chosen type, while the bar and its percentage count only
  // the skin collection, kind 5.
  if (skin_sets_bar) {
    const Tab sets = KindTab(db, 5);
    tab.active = sets.active;
    tab.max = sets.max;
  }
  // Counts the abilities drawn so far, not the slot number, so hidden abilities leave no gap
  // between rows.
  std::int32_t shown = 0;
  // Ability slots run from 1 to 24; slot 0 of the vector is not drawn.
  for (std::int32_t s = 1; s <= 24; s++) {
    engine::SceneObject* row = POS_VIEW.Has(s) ? POS_VIEW.At(s) : nullptr;
    const std::int32_t value = tab.bonus[static_cast<std::size_t>(s)];
    if (value <= 0) {
      if (row) row->SetActive(false);
      continue;
    }
    if (row) {
      row->SetActive(true);
      // With the default step of -32 the third visible row lands at y = -64. The whole local
      // position is replaced, so x and z become 0.
      row->SetLocalPosition({0, Array_Lenge * static_cast<float>(shown), 0});
    }
    // Row and label are looked up separately, so either may be absent from the scene without
    // stopping the other. The ability still takes its place in the stack.
    if (engine::Label* label = Label_Datas.Has(s) ? Label_Datas.At(s) : nullptr) {
      label->SetText(db.Get_String_Collection_Data(s, value, 0));
      label->SetColor(kGreen);
    }
    shown++;
  }
  // A kind without entries has nothing left to collect: its bar is full, never 0 / 0.
  Float_Bar_Skincl = tab.max > 0 ? static_cast<float>(tab.active) / static_cast<float>(tab.max) : 1.0f;
  if (engine::FillBar* bar = Bar_Skincl.Get()) bar->SetValue(Float_Bar_Skincl);
  if (engine::Label* label = Label_Skincl_Persent.Get())
    label->SetText(db.View_Persent_Exp_String(Float_Bar_Skincl) + "%");
}

// The page starts on tab 0 whatever State_This held before, and started_ lets later enables
// redraw.
void SkinCL_Infor::OnFirstFrame() {
  State_This = 0;
  started_ = true;
  SetUI();
}

// Enables before the first frame are ignored; later ones redraw the tab chosen last.
void SkinCL_Infor::OnEnable() {
  if (started_) SetUI();
}

const engine::MethodTable* SkinCL_Infor::Methods() const {
  static const auto table = engine::MethodTable::Of<SkinCL_Infor>({
      {"totap", &SkinCL_Infor::totap},
      {"SetUI", &SkinCL_Infor::SetUI},
      {"SETUI_Collection", &SkinCL_Infor::SETUI_Collection},
      {"SETUI_MonCL", &SkinCL_Infor::SETUI_MonCL},
      {"SETUI_EqCL", &SkinCL_Infor::SETUI_EqCL},
      {"SETUI_BowCL", &SkinCL_Infor::SETUI_BowCL},
      {"SETUI_MatCL", &SkinCL_Infor::SETUI_MatCL},
      {"SETUI_SkinCL", &SkinCL_Infor::SETUI_SkinCL},
      {"SETUI_ALLCL", &SkinCL_Infor::SETUI_ALLCL},
  });
  return &table;
}
