/*
 * Runs the weapon and shield list panels with one implementation, steered by a traits row that
 * names the setting, the reset hook, the counting call and the break call. OnCreate restores the
 * rarity limit and draws; later changes to the limit or the open state go through SetUI, which
 * redraws the chooser and records the counts it shows. tobreak compares those recorded counts with
 * fresh ones before handing the limit to Lobby_Weapons. The limit is kept in the settings, while
 * the open state starts at 0 each time the panel is created.
 */
#include "equipment/WeaponListPanels.h"

#include <string>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "equipment/ListCells.h"
#include "equipment/Lobby_Weapons.h"
#include "lobby/LobbyUpHooks.h"
#include "rules/DataBaseScript.h"

// The member pointers let the shared code call the weapon or the shield version on whichever
// service object it finds.
struct WeaponListPanelTraits {
  std::int32_t type;
  const char* setting;  // the stored rarity limit
  HookSlot<void()>& resetSlot;
  std::int32_t (DataBaseScript::*count)(std::int32_t, bool, bool) const;
  void (Lobby_Weapons::*breakAll)(std::int32_t);
};

const WeaponListPanelTraits kWeaponListPanel{1, "SELECTED_WP_BREAK_RARE", LobbyUpHooks::reset_open_wp,
                                             &DataBaseScript::Get_Numb_Weapon_Numb,
                                             &Lobby_Weapons::tobreak_wp_all_rare};
const WeaponListPanelTraits kShieldListPanel{2, "SELECTED_SD_BREAK_RARE", LobbyUpHooks::reset_open_sd,
                                             &DataBaseScript::Get_Numb_Shield_Numb,
                                             &Lobby_Weapons::tobreak_sd_all_rare};

INVEN_UI_EQ_1_WP* INVEN_UI_EQ_1_WP::instance = nullptr;
INVEN_UI_EQ_2_SD* INVEN_UI_EQ_2_SD::instance = nullptr;

// The panel keeps a reference to the traits, so the row must outlive it; the two rows here are
// namespace-scope constants.
WeaponListPanel::WeaponListPanel(const WeaponListPanelTraits& traits) : EQ_TYPE(traits.type), traits_(traits) {}

// Element 0 stands for no rarity, so a list of 7 objects gives 6. An empty list gives -1, and the
// loops that start at rarity 1 then do nothing.
std::int32_t WeaponListPanel::MaxRare() const { return OB_SELECTED_RARE_UNDER.Length() - 1; }

void WeaponListPanel::OnCreate() {
  Selected_Break_Rare = engine::Settings::GetInt(traits_.setting, 0);
  // A missing setting reads as 0, and it ends up as 1 like any other value below 2.
  if (Selected_Break_Rare < 2) Selected_Break_Rare = 1;
  // A stored limit past the chooser's rows (an edited file, a scene with fewer rows) is held to
  // the last row rather than indexing past it.
  if (MaxRare() >= 1 && Selected_Break_Rare > MaxRare()) {
    engine::Log::Error(std::string("Break chooser: stored ") + traits_.setting + " " +
                       std::to_string(Selected_Break_Rare) + " is past its rows; " + std::to_string(MaxRare()) +
                       " is used");
    Selected_Break_Rare = MaxRare();
  }
  State_Open = 0;
  resetLease_ = traits_.resetSlot.Hold(this, [this] { reset_open(); });
  // Until this is set, OnEnable skips its redraw, so nothing is drawn with a limit that has not
  // been read and checked yet.
  created_ = true;
  SetUI();
}

void WeaponListPanel::OnEnable() {
  // Shown again (its slot, its page): the list may have changed meanwhile (a craft, a draw).
  if (created_) SetUI();
}

// Sized one past the highest rarity so that a rarity is its own index. Without DataBaseScript the
// counts stay 0.
std::vector<std::int32_t> WeaponListPanel::CountRarities() const {
  std::vector<std::int32_t> counts(static_cast<std::size_t>(MaxRare() >= 0 ? MaxRare() + 1 : 0), 0);
  if (const DataBaseScript* rules = SceneService<DataBaseScript>())
    for (std::int32_t r = 1; r <= MaxRare(); r++)
      counts[static_cast<std::size_t>(r)] = (rules->*traits_.count)(r, false, true);
  return counts;
}

void WeaponListPanel::SetUI() {
  UI_OPEN.Each([](std::int32_t, engine::SceneObject& o) { o.SetActive(false); });
  if (UI_OPEN.Has(State_Open))
    if (engine::SceneObject* open = UI_OPEN.At(State_Open)) open->SetActive(true);
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  // Recorded in the same pass that writes the labels, because tobreak treats these numbers as what
  // the player has seen.
  shownCounts_ = CountRarities();
  for (std::int32_t r = 1; r <= MaxRare(); r++) {
    if (engine::SceneObject* mark = OB_SELECTED_RARE_UNDER.At(r)) mark->SetActive(false);
    if (rules && Label_Rare_Break.Has(r))
      if (engine::Label* label = Label_Rare_Break.At(r))
        label->SetText(rules->Get_String_Rare_Name(r) + " (" +
                       std::to_string(shownCounts_[static_cast<std::size_t>(r)]) + ")");
    // These marks are cumulative while the other set marks a single row: with limit 3, rows 1, 2
    // and 3 are marked here, but only row 3 there.
    if (OB_SELECTED_ALL_RARE_UNDER.Has(r))
      if (engine::SceneObject* mark = OB_SELECTED_ALL_RARE_UNDER.At(r)) mark->SetActive(Selected_Break_Rare >= r);
  }
  if (OB_SELECTED_RARE_UNDER.Has(Selected_Break_Rare))
    if (engine::SceneObject* mark = OB_SELECTED_RARE_UNDER.At(Selected_Break_Rare)) mark->SetActive(true);
}

void WeaponListPanel::SetUI_OnOff_Inven() {
  // A hidden cell draws itself when it is shown again.
  UI_INVENS_EQ.Each([](std::int32_t, engine::SceneObject& cell) {
    if (!cell.ActiveInHierarchy()) return;
    if (ListCell* drawn = cell.GetComponent<ListCell>()) drawn->SETUI();
  });
  // The list redraws after each change to it and with every page redraw: the chooser's counts
  // follow, also while it stays open.
  SetUI();
}

void WeaponListPanel::toopen_break() {
  State_Open = 1;
  SetUI();
}

void WeaponListPanel::toclose_break() { reset_open(); }

// Also called through the hook slot that OnCreate holds, so code outside the panel can close the
// chooser and return the bar to 0.
void WeaponListPanel::reset_open() {
  State_Open = 0;
  SetUI();
  if (engine::Slider* bar = Bar_Side.Get()) bar->SetValue(0);
}

void WeaponListPanel::toselect_rare(std::int32_t rare) {
  // Checked before anything is stored, so a bad value reaches neither the setting nor the indexing
  // by rarity.
  if (rare < 1 || rare > MaxRare()) {
    engine::Log::Error("Break chooser " + Object().Path() + ": rarity " + std::to_string(rare) +
                       " has no row; nothing chosen");
    return;
  }
  Selected_Break_Rare = rare;
  engine::Settings::SetInt(traits_.setting, rare);
  SetUI();
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) click->AudioPlay_Click(0);
}

void WeaponListPanel::tobreak() {
  // The chooser breaks what it shows. Should the list have changed behind counts it still shows,
  // the tap brings the counts up to date instead, and the next tap breaks those.
  const std::vector<std::int32_t> now = CountRarities();
  // Only rarities within the limit are compared: with limit 2, a changed count at rarity 4 does
  // not hold up the break.
  for (std::int32_t r = 1; r <= Selected_Break_Rare && r <= MaxRare(); r++) {
    const auto k = static_cast<std::size_t>(r);
    // The size test comes first because the recorded counts may be shorter than the fresh ones if
    // rows were added since the last redraw.
    if (k >= shownCounts_.size() || shownCounts_[k] != now[k]) {
      SetUI();
      return;
    }
  }
  if (Lobby_Weapons* lobby = SceneService<Lobby_Weapons>()) (lobby->*traits_.breakAll)(Selected_Break_Rare);
  reset_open();
}

const engine::MethodTable* WeaponListPanel::Methods() const {
  static const auto table = engine::MethodTable::Of<WeaponListPanel>({
      {"SetUI", &WeaponListPanel::SetUI},
      {"SetUI_OnOff_Inven", &WeaponListPanel::SetUI_OnOff_Inven},
      {"toopen_break", &WeaponListPanel::toopen_break},
      {"toclose_break", &WeaponListPanel::toclose_break},
      {"reset_open", &WeaponListPanel::reset_open},
      {"toselect_rare", &WeaponListPanel::toselect_rare},
      {"tobreak", &WeaponListPanel::tobreak},
  });
  return &table;
}
