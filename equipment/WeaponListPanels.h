#pragma once
// The weapon and shield list panels of the equipment page: they hold the list cells, have them
// redraw, and offer the bulk-break chooser: a rarity limit (kept in a stored setting) and one
// action that breaks every unlocked spare piece up to it. INVEN_UI_EQ_1_WP and INVEN_UI_EQ_2_SD
// are one implementation; what differs is a row of traits.

#include <cstdint>
#include <vector>

#include "core/HookSlot.h"
#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

struct WeaponListPanelTraits;

class WeaponListPanel : public engine::Component {
 public:
  // Scene data.
  std::int32_t EQ_TYPE = 0;
  SceneList<engine::SceneObject> UI_INVENS_EQ{"UI_INVENS_EQ"};
  engine::Handle<engine::Slider> Bar_Side;
  SceneList<engine::SceneObject> UI_OPEN{"UI_OPEN"};
  std::int32_t State_Open = 0;
  // Per rarity (element r for rarity r; element 0 is never drawn).
  SceneList<engine::SceneObject> OB_SELECTED_RARE_UNDER{"OB_SELECTED_RARE_UNDER"};
  SceneList<engine::SceneObject> OB_SELECTED_ALL_RARE_UNDER{"OB_SELECTED_ALL_RARE_UNDER"};
  std::int32_t Selected_Break_Rare = 1;
  SceneList<engine::Label> Label_Rare_Break{"Label_Rare_Break"};

  void SetUI();
  void SetUI_OnOff_Inven();
  void toopen_break();
  void toclose_break();
  void reset_open();
  void toselect_rare(std::int32_t rare);
  void tobreak();

  // The highest rarity the chooser has a row for.
  std::int32_t MaxRare() const;

  void OnCreate() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

 protected:
  explicit WeaponListPanel(const WeaponListPanelTraits& traits);

 private:
  // The spare unlocked pieces of each rarity in the list now (element r for rarity r).
  std::vector<std::int32_t> CountRarities() const;

  const WeaponListPanelTraits& traits_;
  HookLease resetLease_;
  std::vector<std::int32_t> shownCounts_;  // the counts the chooser shows, from its last redraw
  bool created_ = false;
};

extern const WeaponListPanelTraits kWeaponListPanel, kShieldListPanel;

class INVEN_UI_EQ_1_WP : public WeaponListPanel {
 public:
  static INVEN_UI_EQ_1_WP* instance;
  INVEN_UI_EQ_1_WP() : WeaponListPanel(kWeaponListPanel) {}

 private:
  engine::InstanceClaim<INVEN_UI_EQ_1_WP> claim_{instance, this, "INVEN_UI_EQ_1_WP"};
};

class INVEN_UI_EQ_2_SD : public WeaponListPanel {
 public:
  static INVEN_UI_EQ_2_SD* instance;
  INVEN_UI_EQ_2_SD() : WeaponListPanel(kShieldListPanel) {}

 private:
  engine::InstanceClaim<INVEN_UI_EQ_2_SD> claim_{instance, this, "INVEN_UI_EQ_2_SD"};
};
