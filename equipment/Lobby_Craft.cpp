// The workshop's crafts: materials into higher materials, boxes into other boxes, and equipment
// of a chosen rarity from two materials and gold, singly or eleven at a time. Weapons and shields
// go into their lists here; every other kind comes out of the draw shop's producer with the
// rarity fixed.

#include "equipment/Lobby_Craft.h"

#include <string>
#include <vector>

#include "core/SceneService.h"
#include "core/State_Manager.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/TrackingManager.h"
#include "core/social/SocialManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "equipment/CraftCells.h"
#include "equipment/EquipmentUpHooks.h"
#include "equipment/PanelKit.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/TabGroup.h"
#include "lobby/UIEF_W_Script.h"
#include "rules/DataBaseScript.h"
#include "rules/InventoryRoom.h"
#include "rules/RulesRecord.h"

using panel_kit::Sound;

namespace {

GameData& Rec() { return RulesRecord::Get(); }

// The wallet every craft pays from and saves through, and the spine that redraws the pages.
using WalletPart = Sibling<Lobby_Wallet>;
using PagesPart = Sibling<Lobby_Pages>;

void CraftRedraw(const PagesPart& pages) { pages->SetUI(); }

// Rarities above 3 need the game-services sign-in: without it the player is told and the
// sign-in starts; nothing is tested or paid.
bool SignedInFor(std::int32_t rare) {
  // Rarity 3 passes without a sign-in, rarity 4 does not.
  if (rare <= 3) return true;
  SocialManager* social = SceneService<SocialManager>();
  // A scene without the social service counts as not signed in.
  if (social && social->IsLgoined_Activity()) return true;
  if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_NEED_LOGIN();
  // The craft does not wait for the sign-in: this tap ends as refused, and the player has to tap
  // again afterwards.
  if (social) social->Login_Go();
  return false;
}

// Gives the lowest free entry, 0 being the mark of an empty one, or -1 when the list is full.
std::int32_t FirstEmptySlot(const SaveArray<std::int32_t>& list) {
  for (std::int32_t i = 0; i < list.Length(); ++i)
    if (list[i] == 0) return i;
  return -1;
}

void EffectOn(engine::Sprite* icon) {
  if (UIEF_W_Script* fx = SceneService<UIEF_W_Script>(); fx && icon) fx->UIEF_ON(10, &icon->Object());
}

// Tests the two materials and the gold of a recipe taken count times, in that order, and pays
// them; false (nothing paid, no popup, the tap told what is short) at the first that is short.
bool PayRecipe(Lobby_Wallet& wallet, const EquipmentRecipe& recipe, std::int32_t count) {
  // A recipe holds the first material and its amount, the second material and its amount, then the
  // gold. Amounts of 5 and 2 with 1000 gold, taken eleven times, come to 55, 22 and 11000.
  const std::int32_t m1 = recipe[1] * count, m2 = recipe[3] * count;
  const double gold = static_cast<double>(recipe[4]) * count;
  // All three stocks are tested before the first subtraction, so a craft is never paid in part.
  // The helper answers true when something is short, which makes this function answer false.
  if (Lobby_Craft::RefuseShortOfRecipe(
          {wallet.Now_Material(recipe[0]), wallet.Now_Material(recipe[2]), wallet.Now_Gold()},
          {static_cast<double>(m1), static_cast<double>(m2), gold}))
    return false;
  wallet.Minus_Gold(gold);
  wallet.Minus_Material(recipe[0], m1);
  wallet.Minus_Material(recipe[2], m2);
  return true;
}

}  // namespace

// The three arrays run in parallel as first material, second material, gold, and callers must fill
// them in that order. Only the first shortage is reported, and a stock equal to the need passes.
bool Lobby_Craft::RefuseShortOfRecipe(const std::array<double, 3>& held, const std::array<double, 3>& need) {
  static constexpr const char* kWhat[] = {"material for this craft", "material for this craft", "gold for this craft"};
  for (std::size_t k = 0; k < held.size(); ++k)
    if (held[k] < need[k]) {
      engine::Input::RefuseShort(kWhat[k], held[k], need[k]);
      return true;
    }
  return false;
}

namespace {

// ---- Weapons and shields ----

void CraftList(const WalletPart& walletPart, const PagesPart& pages, bool shield, std::int32_t rare,
               std::int32_t count) {
  // The gates run in the order input, sign-in, room, payment, and each returns before the lists or
  // the wallet change.
  if (!State_Manager::InputOpen()) return;
  if (!SignedInFor(rare)) return;
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  const EquipmentRecipe recipe = shield ? rules.GetData_Craft_Shield(rare) : rules.GetData_Craft_Weapon(rare);
  GameData& r = Rec();
  // References into the record let one body serve both lists; what is written through them is what
  // the save below stores.
  SaveArray<std::int32_t>& list = shield ? r.Inven_Shield_Index : r.Inven_Weapon_Index;
  bool room = count == 1 ? (shield ? rules.Check_Can_Shield() : rules.Check_Can_Weapon())
                         : (shield ? rules.Check_Can_Shield_11x() : rules.Check_Can_Weapon_11x());
  // A list that is not packed may pass the end-entry test with fewer free entries than items.
  room = room && inventory_room::FreeEntries(list) >= count;
  // Tested before the payment, so a full list costs nothing. The count of free entries also
  // guarantees that FirstEmptySlot finds a place for each item in the loop: with 5 free entries a
  // craft of eleven stops here.
  if (!room) {
    if (EffectManager* fx = SceneService<EffectManager>()) fx->SYS_MSG_FULL_INVEN();
    Sound(&EffectManager_Click::AudioPlay_Error);
    return;
  }
  Lobby_Wallet& wallet = *walletPart;
  if (!PayRecipe(wallet, recipe, count)) return;

  // The two arrays are indexed differently: lock by the list entry, ever by the weapon or shield
  // index.
  SaveArray<bool>& lock = shield ? r.Inven_Shield_Lock : r.Inven_Weapon_Lock;
  SaveArray<bool>& ever = shield ? r.Shield_Bool : r.Weapon_Bool;
  std::vector<std::int32_t> made;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t index = shield ? rules.Get_SD_Index_By_Rare(rare) : rules.Get_WP_Index_By_Rare(rare);
    // Only a single craft of a rarity 1 weapon uses this up; a craft of eleven or of another
    // rarity leaves the flag for later.
    if (!shield && count == 1 && rare == 1 && !r.FIRST_CRAFT_WP) {
      // The first plain weapon a player crafts is always the same one.
      r.FIRST_CRAFT_WP = true;
      index = 10;
    }
    // Searched again for each item, because the entry just filled is no longer 0. With entries 4,
    // 7 and 9 free, three items go there in that order.
    const std::int32_t entry = FirstEmptySlot(list);
    list[entry] = index;
    // Items of the rules' minimum locked rarity and above arrive already locked.
    if (rare >= rules.Get_Minium_Locked_Eq_Rare()) lock[entry] = true;
    // The red mark is raised only for an index the player never had. The flag is set at once, so a
    // second copy in the same batch does not raise it again.
    if (!ever[index]) {
      ever[index] = true;
      Singleton<DataManager>::Instance()->to_RedOn_Equipments(shield ? 2 : 1, true);
    }
    made.push_back(index);
  }
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_CRAFT_EQ();
  // One save after the loop covers the payment and all the items, so the stored record never holds
  // half a batch.
  wallet.SAVE_DATA(false);
  CraftRedraw(pages);
  Sound(&EffectManager_Click::AudioPlay_Upgrade);
  EffectManager* fx = SceneService<EffectManager>();
  // Everything is paid, stored and redrawn by now, so a scene without the effect manager loses
  // only the message.
  if (!fx) return;
  if (count == 1)
    shield ? fx->SystemMessage_GETSD_1X(made[0]) : fx->SystemMessage_GETWP_1X(made[0]);
  else
    shield ? fx->SystemMessage_GETSD_11X(std::move(made)) : fx->SystemMessage_GETWP_11X(std::move(made));
}

}  // namespace

// The four weapon and shield handlers differ only in the list they choose and the count, 1 or 11.
void Lobby_Craft::tocraft_wp(std::int32_t wp_rare_) { CraftList(wallet_, pages_, false, wp_rare_, 1); }
void Lobby_Craft::tocraft_wp_11x(std::int32_t wp_rare_) { CraftList(wallet_, pages_, false, wp_rare_, 11); }
void Lobby_Craft::tocraft_sd(std::int32_t wp_rare_) { CraftList(wallet_, pages_, true, wp_rare_, 1); }
void Lobby_Craft::tocraft_sd_11x(std::int32_t wp_rare_) { CraftList(wallet_, pages_, true, wp_rare_, 11); }

// ---- Kinds made by the draw ----

namespace {

void CraftDrawn(const WalletPart& walletPart, const PagesPart& pages, std::int32_t eq_type, std::int32_t kind,
                std::int32_t rare, std::int32_t count) {
  if (!State_Manager::InputOpen()) return;
  if (!SignedInFor(rare)) return;
  // Both slots are tested before the payment, although one call uses only one of them; otherwise
  // materials could be taken with nobody there to make the item.
  if (!EquipmentUpHooks::Get_Eq_1 || !EquipmentUpHooks::Get_eq_11x) {
    engine::Log::Error("Lobby_Main: no Shop_Draw in this scene to craft kind " + std::to_string(kind));
    return;
  }
  // eq_type chooses only the recipe; what is made depends on kind, which goes to the producer.
  const EquipmentRecipe recipe = RequiredService<DataBaseScript>().GetData_Craft_Eq_by_Type(eq_type, rare);
  Lobby_Wallet& wallet = *walletPart;
  if (!PayRecipe(wallet, recipe, count)) return;
  // The producer is called only after the payment went through. Its first argument, random_rare,
  // is false, so the item is asked for at the rarity that was paid.
  if (count == 1)
    EquipmentUpHooks::Get_Eq_1(false, rare, kind);
  else
    EquipmentUpHooks::Get_eq_11x(false, rare, kind);
  if (TrackingManager* tracking = SceneService<TrackingManager>()) tracking->TRK_CRAFT_EQ();
  wallet.SAVE_DATA(true);
  CraftRedraw(pages);
}

// The recipe of the armour pieces is the one of slot type 3; pets and rings have their own.
}  // namespace

// The third and fourth arguments are separate numberings: armour pays recipe type 3 and asks for
// kind 1, pets 15 and 3, rings 11 and 2.
void Lobby_Craft::tocraft_eq(std::int32_t eq_rare_) { CraftDrawn(wallet_, pages_, 3, 1, eq_rare_, 1); }
void Lobby_Craft::tocraft_eq_11x(std::int32_t eq_rare_) { CraftDrawn(wallet_, pages_, 3, 1, eq_rare_, 11); }
void Lobby_Craft::tocraft_pet(std::int32_t eq_rare_) { CraftDrawn(wallet_, pages_, 15, 3, eq_rare_, 1); }
void Lobby_Craft::tocraft_pet_11x(std::int32_t eq_rare_) { CraftDrawn(wallet_, pages_, 15, 3, eq_rare_, 11); }
void Lobby_Craft::tocraft_ring(std::int32_t eq_rare_) { CraftDrawn(wallet_, pages_, 11, 2, eq_rare_, 1); }
void Lobby_Craft::tocraft_ring_11x(std::int32_t eq_rare_) { CraftDrawn(wallet_, pages_, 11, 2, eq_rare_, 11); }
// Here one number serves as both recipe type and kind: type 7 at rarity 2 pays the type 7 recipe
// and asks the producer for kind 7.
void Lobby_Craft::tocraft_all_eq(std::int32_t eq_type_, std::int32_t eq_rare_) {
  CraftDrawn(wallet_, pages_, eq_type_, eq_type_, eq_rare_, 1);
}
void Lobby_Craft::tocraft_eq_all_11x(std::int32_t eq_type_, std::int32_t eq_rare_) {
  CraftDrawn(wallet_, pages_, eq_type_, eq_type_, eq_rare_, 11);
}

// ---- Materials and boxes ----

namespace {

void CraftMaterial(const WalletPart& walletPart, std::int32_t index_, std::int32_t factor) {
  // index_ is the material to be made. It is checked against the save array before it is used for
  // the recipe or the stock.
  if (index_ < 0 || index_ >= Rec().Material_Have.Length()) {
    engine::Log::Error("Lobby_Craft::tocraft_material: no material " + std::to_string(index_));
    return;
  }
  // The recipe names the material used up, its amount and the gold for one unit. At 5 pieces and
  // 100 gold, a factor of 10 takes 50 and 1000 and gives 10 of index_.
  const MaterialRecipe recipe = RequiredService<DataBaseScript>().GetData_Craft_Material(index_);
  const std::int32_t need = recipe[1] * factor;
  const double gold = static_cast<double>(recipe[2]) * factor;
  Lobby_Wallet& wallet = *walletPart;
  // Material and gold are both tested before either is taken; when both are short, only the
  // material is reported.
  if (wallet.Now_Material(recipe[0]) < need)
    return engine::Input::RefuseShort("material for this craft", wallet.Now_Material(recipe[0]), need);
  if (wallet.Now_Gold() < gold) return engine::Input::RefuseShort("gold for this craft", wallet.Now_Gold(), gold);
  wallet.Minus_Gold(gold);
  wallet.Minus_Material(recipe[0], need);
  wallet.Plus_Material(index_, factor);
  wallet.SAVE_DATA(false);
  // Only the workshop's own cells are redrawn here, not the whole page as in the other crafts.
  // Without the manager the craft still counts, since it is already saved.
  Lobby_Craft_Manager* manager = Lobby_Craft_Manager::instance;
  if (manager) manager->SetUI_Invens();
  Sound(&EffectManager_Click::AudioPlay_Buy);
  // The effect plays on the cell of the material that was made, and is left out when there is no
  // such cell.
  if (manager)
    if (Btn_Material_Craft* cell = manager->MaterialCell(index_)) EffectOn(cell->Sprite_End_Mat.Get());
}

}  // namespace

void Lobby_Craft::tocraft_material(std::int32_t index_) { CraftMaterial(wallet_, index_, 1); }
void Lobby_Craft::tocraft_material_10x(std::int32_t index_) { CraftMaterial(wallet_, index_, 10); }

void Lobby_Craft::tocraft_card(std::int32_t numb_) {
  if (!State_Manager::InputOpen()) return;
  // Boxes are exchanged for boxes without gold: the recipe holds the box given up and its amount,
  // then the box received and its amount.
  const CardRecipe recipe = RequiredService<DataBaseScript>().GetData_Craft_Card_By_Type(numb_);
  Lobby_Wallet& wallet = *wallet_;
  if (wallet.Now_Box(recipe[0]) < recipe[1])
    return engine::Input::RefuseShort("cards for this craft", wallet.Now_Box(recipe[0]), recipe[1]);
  wallet.Minus_Box(recipe[0], recipe[1]);
  wallet.Plus_Box(recipe[2], recipe[3]);
  wallet.SAVE_DATA(false);
  CraftRedraw(pages_);
  Sound(&EffectManager_Click::AudioPlay_Buy);
  // The exchange is saved by this point, so a missing manager or cell costs only the effect.
  if (Lobby_Craft_Manager* manager = Lobby_Craft_Manager::instance)
    if (Btn_Card_Craft* cell = manager->CardCell(numb_)) EffectOn(cell->Sprite_End_Mat.Get());
}

// ---- The workshop page's tabs ----

void Lobby_Craft::DrawTabs() {
  // Each group is drawn from its own state number, so a tab change shows only once this runs
  // again.
  DrawTabGroup(UI_INVEN_3_POTION, &Sprite_UI_INVEN_3_Tap, UI_STATE_3_POTION, TabLook::GrayOrange);
  DrawTabGroup(UI_INVEN_3_1_CRAFT, &Sprite_UI_INVEN_3_1_CRAFT_Tap, UI_STATE_3_1_CRAFT, TabLook::Green);
  DrawTabGroup(UI_INVEN_3_2_CRAFT, &Sprite_UI_INVEN_3_2_CRAFT_Tap, UI_STATE_3_2_CRAFT, TabLook::Green);
  DrawTabGroup(UI_INVEN_3_3, &Sprite_UI_INVEN_3_3_Tap, UI_STATE_3_3, TabLook::Green);
}

// Each of the four handlers hands over the state of its own group, which leaves the tabs of the
// other groups as they were.
void Lobby_Craft::select_tap_3(std::int32_t numb_) { SelectTab(UI_STATE_3_POTION, numb_); }
void Lobby_Craft::select_tap_3_1_craft(std::int32_t numb_) { SelectTab(UI_STATE_3_1_CRAFT, numb_); }
void Lobby_Craft::select_tap_3_2_craft(std::int32_t numb_) { SelectTab(UI_STATE_3_2_CRAFT, numb_); }
void Lobby_Craft::select_tap_3_3(std::int32_t numb_) { SelectTab(UI_STATE_3_3, numb_); }

void Lobby_Craft::toselect_potion_tap_open() {
  Lobby_Pages& pages = *pages_;
  // Tested first, so a locked workshop leaves both the page and the tab unchanged.
  if (pages.LockedRoad(static_cast<std::int32_t>(Lobby_Page::Workshop))) return;
  pages.UI_STATE = static_cast<std::int32_t>(Lobby_Page::Workshop);
  // The page and its tab are both set before SetUI, so the workshop is drawn once, directly on tab
  // 3.
  UI_STATE_3_POTION = 3;
  pages.SetUI();
  EffectManager_Click::Click();
}

const engine::MethodTable* Lobby_Craft::Methods() const {
  // Handlers are reached by these strings, so a new craft handler needs an entry here as well as
  // its declaration.
  static const auto table = engine::MethodTable::Of<Lobby_Craft>({
      {"select_tap_3", &Lobby_Craft::select_tap_3},
      {"select_tap_3_1_craft", &Lobby_Craft::select_tap_3_1_craft},
      {"select_tap_3_2_craft", &Lobby_Craft::select_tap_3_2_craft},
      {"select_tap_3_3", &Lobby_Craft::select_tap_3_3},
      {"toselect_potion_tap_open", &Lobby_Craft::toselect_potion_tap_open},
      {"tocraft_material", &Lobby_Craft::tocraft_material},
      {"tocraft_material_10x", &Lobby_Craft::tocraft_material_10x},
      {"tocraft_card", &Lobby_Craft::tocraft_card},
      {"tocraft_wp", &Lobby_Craft::tocraft_wp},
      {"tocraft_wp_11x", &Lobby_Craft::tocraft_wp_11x},
      {"tocraft_sd", &Lobby_Craft::tocraft_sd},
      {"tocraft_sd_11x", &Lobby_Craft::tocraft_sd_11x},
      {"tocraft_eq", &Lobby_Craft::tocraft_eq},
      {"tocraft_eq_11x", &Lobby_Craft::tocraft_eq_11x},
      {"tocraft_pet", &Lobby_Craft::tocraft_pet},
      {"tocraft_pet_11x", &Lobby_Craft::tocraft_pet_11x},
      {"tocraft_ring", &Lobby_Craft::tocraft_ring},
      {"tocraft_ring_11x", &Lobby_Craft::tocraft_ring_11x},
      {"tocraft_all_eq", &Lobby_Craft::tocraft_all_eq},
      {"tocraft_eq_all_11x", &Lobby_Craft::tocraft_eq_all_11x},
  });
  return &table;
}

SW_SCENE_SERVICE(Lobby_Craft);
