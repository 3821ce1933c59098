// Equipment draws. Weapons and shields go into the next free entry of their list; every other
// kind is kept per catalogue index as an owned flag and a count of spare copies. None of these
// tests the input lock, takes money or saves: the caller does.

#include "shop/Shop_Draw.h"

#include <array>
#include <string>
#include <vector>

#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/GameData.h"
#include "core/services/TrackingManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"
#include "shop/Shop_Draw_Detail.h"

using shop_draw::PlayError;
using shop_draw::PlayUpgrade;

namespace {

// The pool for draw code 0. Kinds 1 and 2 are absent because they are the weapon and shield types,
// which live in lists and go through Place, not through the owned flags DrawEqN writes.
constexpr std::array<std::int32_t, 8> kAnyKinds = {3, 4, 5, 6, 7, 8, 11, 15};
constexpr std::array<std::int32_t, 6> kArmorGroup = {3, 4, 5, 6, 7, 8};

// With random_rare set, rare is no longer a rarity but a choice of odds: 99 takes the normal
// equipment roll, and any other value takes the roll that weapons and shields use. So (true, 1)
// does not mean rarity 1, while (false, 4) gives exactly 4.
std::int32_t RollRare(bool random_rare, std::int32_t rare) {
  if (!random_rare) return rare;
  return rare == 99 ? RequiredService<DataBaseScript>().Get_Draw_Eq_Normal()
                    : RequiredService<DataBaseScript>().Get_Draw_Wp_Rare();
}

// Turns a draw code into an item kind. The two number ranges overlap but differ: code 3 gives kind
// 15 and code 2 gives kind 11, while passing 11 or 15 itself falls to the default and gives kind
// 3. Codes 9, 10 and 12 stand for themselves.
std::int32_t RollKind(std::int32_t kind) {
  switch (kind) {
    case 0:
      return RequiredService<DataBaseScript>().Random_Get_Select_One(kAnyKinds);
    case 1:
      return RequiredService<DataBaseScript>().Random_Get_Select_One(kArmorGroup);
    case 2:
      return 11;
    case 3:
      return 15;
    case 9:
    case 10:
    case 12:
      return kind;
    default:
      return 3;
  }
}

// Where a weapon or shield list keeps what a draw writes.
struct ListFields {
  // References into the save record, so a write through even a const ListFields changes the
  // record. An index of 0 marks a free entry. index and lock are addressed by list entry, but ever
  // is addressed by item index.
  SaveArray<std::int32_t>& index;
  SaveArray<bool>& lock;
  SaveArray<bool>& ever;
  // Set once the guaranteed first single draw has been given; weapons and shields have separate
  // flags.
  bool& first;
  std::int32_t eq_type;
};

// The values are matched to the fields of ListFields by position, so the order here must follow
// the struct.
ListFields ListOf(bool shield) {
  GameData& r = RulesRecord::Get();
  if (shield) return {r.Inven_Shield_Index, r.Inven_Shield_Lock, r.Shield_Bool, r.FIRST_GET_SD, 2};
  return {r.Inven_Weapon_Index, r.Inven_Weapon_Lock, r.Weapon_Bool, r.FIRST_GET_WP, 1};
}

std::int32_t IndexByRare(bool shield, std::int32_t rare) {
  return shield ? RequiredService<DataBaseScript>().Get_SD_Index_By_Rare(rare)
                : RequiredService<DataBaseScript>().Get_WP_Index_By_Rare(rare);
}

// The first free entry, or -1 when the list has none. The rules answer 0 for a full list too,
// and entry 0 is the item in hand: a full list must never write over it.
std::int32_t FreeEntry(bool shield) {
  const std::int32_t entry = shield ? RequiredService<DataBaseScript>().Get_Empty_Sd_Inven_num_()
                                    : RequiredService<DataBaseScript>().Get_Empty_Wp_Inven_num_();
  // Tells a real free entry 0 from the "full" answer. If entry 0 holds index 12 the result is -1;
  // if it holds 0 the result is 0, a valid place.
  if (ListOf(shield).index[entry] != 0) return -1;
  return entry;
}

// Expects an entry that FreeEntry has just returned, because it overwrites without looking. rare
// must belong to index, since it alone decides whether the item starts out locked.
void Place(const ListFields& list, std::int32_t entry, std::int32_t index, std::int32_t rare) {
  list.index[entry] = index;
  if (rare >= RequiredService<DataBaseScript>().Get_Minium_Locked_Eq_Rare()) list.lock[entry] = true;
  // The badge is raised just for an item index never held before; a further copy fills an entry
  // but raises nothing.
  if (!list.ever[index]) {
    list.ever[index] = true;
    Singleton<DataManager>::Instance()->to_RedOn_Equipments(list.eq_type, true);
  }
}

void TellListFull() {
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_FULL_INVEN();
  PlayError();
}

}  // namespace

// ---- Stacked kinds ----

void Shop_Draw::DrawEqN(bool random_rare, std::int32_t rare, std::int32_t kind, std::int32_t count) {
  DB_Equipment_Manager& eq = RequiredService<DB_Equipment_Manager>();
  std::vector<std::int32_t> kinds, indices;
  // Rarity and kind are rolled anew for each item, so one batch can mix kinds. Ownership is
  // written at once, so if the same new item comes up twice in an 11x draw, the first sets the
  // owned flag and the second becomes a spare copy.
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t item_rare = RollRare(random_rare, rare);
    const std::int32_t item_kind = RollKind(kind);
    const std::int32_t index = RequiredService<DataBaseScript>().Get_Eq_Index_By_Rare(item_kind, item_rare);
    if (eq.Get_Equipment_Bool(item_kind, index, false)) {
      eq.Get_Eq_Have_and_toPlus(item_kind, index, true, 1);
    } else {
      eq.Get_Equipment_Bool(item_kind, index, true);
      Singleton<DataManager>::Instance()->to_RedOn_Equipments(item_kind, true);
    }
    kinds.push_back(item_kind);
    indices.push_back(index);
  }
  PlayUpgrade();
  EffectManager* fx = SceneService<EffectManager>();
  if (!fx) return;
  // The single card reads element 0, so count must be at least 1. Any count other than 1 or 11
  // goes to the 55x popup.
  if (count == 1)
    fx->SystemMessage_GETEQ_1X(kinds[0], indices[0]);
  else if (count == 11)
    fx->SystemMessage_GETEQ_11X(std::move(kinds), std::move(indices));
  else
    fx->Make_Popup_GETEQ_55X(std::move(kinds), std::move(indices));
}

void Shop_Draw::Get_Eq_1(bool random_rare, std::int32_t rare, std::int32_t kind) {
  DrawEqN(random_rare, rare, kind, 1);
}
void Shop_Draw::Get_eq_11x(bool random_rare, std::int32_t rare, std::int32_t kind) {
  DrawEqN(random_rare, rare, kind, 11);
}
void Shop_Draw::Get_eq_55x(bool random_rare, std::int32_t rare, std::int32_t kind) {
  DrawEqN(random_rare, rare, kind, 55);
}

// Every code draws from the full kind pool. Code 0 passes 1 and so uses the weapon odds, while the
// others pass 99 for the normal odds. An unknown code returns before tracking, so no draw of 0
// items is reported.
void Shop_Draw::Get_Eq_Drawed(std::int32_t code) {
  std::int32_t drawn = 0;
  switch (code) {
    case 0:
      Get_Eq_1(true, 1, 0);
      drawn = 1;
      break;
    case 1:
      Get_Eq_1(true, 99, 0);
      drawn = 1;
      break;
    case 2:
    case 9:
      Get_eq_11x(true, 99, 0);
      drawn = 11;
      break;
    case 3:
      Get_eq_55x(true, 99, 0);
      drawn = 55;
      break;
    default:
      return;
  }
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_DRAW_EQUIPMENT(drawn);
}

// ---- Weapons and shields ----

void Shop_Draw::DrawListN(bool shield, std::int32_t count, bool first_rule) {
  const ListFields list = ListOf(shield);
  std::vector<std::int32_t> indices;
  bool full = false;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t rare = RequiredService<DataBaseScript>().Get_Draw_Wp_Rare();
    std::int32_t index = IndexByRare(shield, rare);
    // Asked again on each pass, because Place has filled the entry found on the pass before.
    const std::int32_t entry = FreeEntry(shield);
    if (entry < 0) {
      full = true;
      break;
    }
    // Tested after the free entry is known, so a full list does not use up the first-draw gift.
    // The index is drawn again as well, because the one rolled above belongs to the old rarity.
    if (first_rule && !list.first) {
      // The first single draw of a new game is always a good one.
      list.first = true;
      rare = engine::Random::RangeInt(3, 5);
      index = IndexByRare(shield, rare);
    }
    Place(list, entry, index, rare);
    indices.push_back(index);
  }
  // Items already placed stay. With 4 free entries and an 11x draw, 4 are placed, the log reports
  // 7 not placed, and the player gets both the full-list message and the card for the 4.
  if (full) {
    engine::Log::Dev(std::string("Shop_Draw: the ") + (shield ? "shield" : "weapon") + " list is full, " +
                     std::to_string(count - static_cast<std::int32_t>(indices.size())) + " drawn items not placed");
    TellListFull();
  }
  // Nothing was placed, so there is nothing to show; this also guarantees that indices[0] exists
  // below.
  if (indices.empty()) return;
  PlayUpgrade();
  EffectManager* fx = SceneService<EffectManager>();
  if (!fx) return;
  // The card follows the number asked for, not the number placed: an 11x draw that placed 4 still
  // opens the 11x card, with 4 indices.
  if (count == 1) {
    shield ? fx->SystemMessage_GETSD_1X(indices[0]) : fx->SystemMessage_GETWP_1X(indices[0]);
  } else if (count == 11) {
    shield ? fx->SystemMessage_GETSD_11X(std::move(indices)) : fx->SystemMessage_GETWP_11X(std::move(indices));
  } else {
    // The popup takes a kind beside each index. The size has to be read before indices is moved
    // from.
    std::vector<std::int32_t> kinds(indices.size(), list.eq_type);
    fx->Make_Popup_GETEQ_55X(std::move(kinds), std::move(indices));
  }
}

// The single draws alone pass true. The 11x and 55x draws neither give nor use up the first-draw
// gift, so it is still waiting at the next single draw.
void Shop_Draw::Get_Wp_1() { DrawListN(false, 1, true); }
void Shop_Draw::Get_Wp_11x() { DrawListN(false, 11, false); }
void Shop_Draw::Get_Wp_55x() { DrawListN(false, 55, false); }
void Shop_Draw::Get_Sd_1() { DrawListN(true, 1, true); }
void Shop_Draw::Get_Sd_11x() { DrawListN(true, 11, false); }
void Shop_Draw::Get_Sd_55x() { DrawListN(true, 55, false); }

void Shop_Draw::Get_Wp_Drawed(std::int32_t code) {
  if (code == 0 || code == 1) Get_Wp_1();
  if (code == 2) Get_Wp_11x();
  if (code == 3) Get_Wp_55x();
}

void Shop_Draw::Get_Sd_Drawed(std::int32_t code) {
  if (code == 0 || code == 1) Get_Sd_1();
  if (code == 2) Get_Sd_11x();
  if (code == 3) Get_Sd_55x();
}

// Gives one chosen weapon with no roll. Unlike DrawListN it gives up without a message or sound
// when there is no room, and a caller gets no result to test. The rarity is looked up under kind 1
// because Place needs it for the lock.
void Shop_Draw::Get_Wp_Index(std::int32_t index) {
  if (!RequiredService<DataBaseScript>().Check_Can_Weapon()) return;
  const std::int32_t entry = FreeEntry(false);
  if (entry < 0) return;
  Place(ListOf(false), entry, index, RequiredService<DB_Equipment_Manager>().Get_Rare_Equipments(1, index));
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SystemMessage_GETWP_1X(index);
}
