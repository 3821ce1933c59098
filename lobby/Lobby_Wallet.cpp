// The lobby's wallet: while the lobby is open its cache is the truth for money, materials, boxes
// and potions. Every screen pays and grants through it, and SAVE_DATA writes it back into the
// save record, stores the record and redraws the screens that show derived numbers. Gold of the
// idle fight arms a save two seconds after the last coin.

#include "lobby/Lobby_Wallet.h"

#include <algorithm>
#include <string>

#include "core/Amounts.h"
#include "core/SceneService.h"
#include "core/popups/EffectManager.h"
#include "core/save/DataManager.h"
#include "core/services/DataStreamManager.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "lobby/Game_Option.h"
#include "lobby/LobbyUpHooks.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Pot_Script.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

namespace {

std::int32_t Whole(double amount) { return engine::TruncToInt(amount); }

// Copies between the cache and a save-record array over the length both have: a record stored
// by an older build may hold fewer entries.
template <class T>
void FromRecord(std::vector<T>& cache, const SaveArray<T>& stored) {
  const std::size_t n = std::min(cache.size(), stored.size());
  for (std::size_t i = 0; i < n; i++) cache[i] = stored[static_cast<std::ptrdiff_t>(i)];
}
template <class T>
void ToRecord(const std::vector<T>& cache, SaveArray<T>& stored) {
  const std::size_t n = std::min(cache.size(), stored.size());
  for (std::size_t i = 0; i < n; i++) stored[static_cast<std::ptrdiff_t>(i)] = cache[i];
}

}  // namespace

const engine::MethodTable* Lobby_Wallet::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Wallet>({
      {"SAVE_DATA", &Lobby_Wallet::SAVE_DATA},
      {"SAVE_DATA_POWER_Change_With_Popup", &Lobby_Wallet::SAVE_DATA_POWER_Change_With_Popup},
      {"DATA_CHANGED", &Lobby_Wallet::DATA_CHANGED},
      {"SetUI_Material", &Lobby_Wallet::SetUI_Material},
      {"Plus_Gold_Lobby", &Lobby_Wallet::Plus_Gold_Lobby},
  });
  return &table;
}

bool Lobby_Wallet::WalletIndex(const char* stock, std::int32_t index, std::size_t length) const {
  if (index >= 0 && static_cast<std::size_t>(index) < length) return true;
  engine::Log::Error(std::string("Lobby wallet: ") + stock + " index " + std::to_string(index) + " is outside 0-" +
                     std::to_string(static_cast<std::int64_t>(length) - 1) + "; ignored");
  return false;
}

// ---- Accessors and changes ----

double Lobby_Wallet::Now_Gold() const { return GOLD; }
void Lobby_Wallet::Plus_Gold(double getgold_) {
  GOLD = amounts::Grow(GOLD, getgold_);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Gold(double getgold_) {
  GOLD = amounts::Pay(GOLD, getgold_);
  SetUI_Material();
}
void Lobby_Wallet::Plus_Gold_Lobby(double getgold_) {
  // Coins still flying when a cloud copy came in belong to the game that was replaced.
  if (walletReplaced_) return;
  // Every pick-up restarts the full delay: a burst of coins makes one save.
  Saveing = true;
  Time_Save_Stream = Time_Save_Max;
  GOLD = amounts::Grow(GOLD, getgold_);
  SetUI_Material();
}

std::int32_t Lobby_Wallet::Now_Gem() const { return GEM; }
void Lobby_Wallet::Plus_Gem(std::int32_t getgem_) {
  GEM = amounts::Grow(GEM, getgem_);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Gem(std::int32_t getgem_) {
  GEM = amounts::Pay(GEM, getgem_);
  // Spending gems earns a tenth of them as mileage.
  MILEAGE = amounts::Grow(MILEAGE, engine::TruncToInt(static_cast<float>(getgem_) / 10.0f));
  SetUI_Material();
}

double Lobby_Wallet::Now_Ruby() const { return RUBY; }
void Lobby_Wallet::Plus_Ruby(std::int32_t getruby_) {
  RUBY = amounts::Grow(RUBY, getruby_);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Ruby(std::int32_t getruby_) {
  RUBY = amounts::Pay(RUBY, getruby_);
  SetUI_Material();
}

std::int32_t Lobby_Wallet::Now_Sp() const { return SP; }
void Lobby_Wallet::Plus_Sp(std::int32_t plus) {
  SP = amounts::Grow(SP, plus);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Sp(std::int32_t minu) {
  SP = amounts::Pay(SP, minu);
  SetUI_Material();
}

double Lobby_Wallet::Now_Material(std::int32_t index_mat_) const {
  if (!WalletIndex("material", index_mat_, MATERIAL_HAVE.size())) return 0;
  return MATERIAL_HAVE[static_cast<std::size_t>(index_mat_)];
}
void Lobby_Wallet::Plus_Material(std::int32_t index_mat_, std::int32_t plus_) {
  if (!WalletIndex("material", index_mat_, MATERIAL_HAVE.size())) return;
  double& have = MATERIAL_HAVE[static_cast<std::size_t>(index_mat_)];
  have = amounts::Grow(have, plus_);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Material(std::int32_t index_mat_, std::int32_t minus_) {
  if (!WalletIndex("material", index_mat_, MATERIAL_HAVE.size())) return;
  double& have = MATERIAL_HAVE[static_cast<std::size_t>(index_mat_)];
  have = amounts::Pay(have, minus_);
  SetUI_Material();
}
void Lobby_Wallet::Reset_Material(std::int32_t index_mat_, std::int32_t set_numb_) {
  if (!WalletIndex("material", index_mat_, MATERIAL_HAVE.size())) return;
  MATERIAL_HAVE[static_cast<std::size_t>(index_mat_)] = set_numb_;
  SetUI_Material();
}

double Lobby_Wallet::Now_Bosscoin() const { return MATERIAL_HAVE[99]; }
void Lobby_Wallet::Plus_Bosscoin(std::int32_t plus_bc) {
  MATERIAL_HAVE[99] = amounts::Grow(MATERIAL_HAVE[99], plus_bc);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Bosscoin(std::int32_t minus_bc) {
  MATERIAL_HAVE[99] = amounts::Pay(MATERIAL_HAVE[99], minus_bc);
  SetUI_Material();
}

std::int32_t Lobby_Wallet::Now_Box(std::int32_t index_box_) const {
  if (!WalletIndex("box", index_box_, BOX_HAVE.size())) return 0;
  return BOX_HAVE[static_cast<std::size_t>(index_box_)];
}
// Boxes show on no currency label: no redraw.
void Lobby_Wallet::Plus_Box(std::int32_t index_box_, std::int32_t plus_) {
  if (!WalletIndex("box", index_box_, BOX_HAVE.size())) return;
  std::int32_t& have = BOX_HAVE[static_cast<std::size_t>(index_box_)];
  have = amounts::Grow(have, plus_);
}
void Lobby_Wallet::Minus_Box(std::int32_t index_box_, std::int32_t minus_) {
  if (!WalletIndex("box", index_box_, BOX_HAVE.size())) return;
  std::int32_t& have = BOX_HAVE[static_cast<std::size_t>(index_box_)];
  have = amounts::Pay(have, minus_);
}

double Lobby_Wallet::Now_Mileage() const { return MILEAGE; }
void Lobby_Wallet::Plus_Mileage(std::int32_t plus_mile) {
  MILEAGE = amounts::Grow(MILEAGE, plus_mile);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Mileage(std::int32_t minus_mile) {
  MILEAGE = amounts::Pay(MILEAGE, minus_mile);
  SetUI_Material();
}

double Lobby_Wallet::Now_Magicstone() const { return MAGIC_STONE; }
void Lobby_Wallet::Plus_Magicstone(double getnumb_) {
  MAGIC_STONE = amounts::Grow(MAGIC_STONE, getnumb_);
  SetUI_Material();
}
void Lobby_Wallet::Minus_Magicstone(std::int32_t getnumb_) {
  MAGIC_STONE = amounts::Pay(MAGIC_STONE, getnumb_);
  SetUI_Material();
}

// VIP points are not cached: straight into the record, stored with the next save.
void Lobby_Wallet::Plus_Vip_IAP(std::int32_t vip_num) {
  std::int32_t& vip = RulesRecord::Get().VIP_IAP;
  vip = amounts::Grow(vip, vip_num);
}

std::int32_t Lobby_Wallet::NowPotion(std::int32_t kind) const {
  if (!WalletIndex("potion", kind, POTION_HAVE.size())) return 0;
  return POTION_HAVE[static_cast<std::size_t>(kind)];
}
std::int32_t* Lobby_Wallet::PotionCarried(std::int32_t kind) {
  if (!WalletIndex("potion", kind, POTION_HAVE.size())) return nullptr;
  return &POTION_HAVE[static_cast<std::size_t>(kind)];
}

// ---- Grants and payments by item type ----

namespace {

// Weapon, shield and avatar pieces have no cache: they change in the record itself.
template <class T>
void Piece(SaveArray<T>& pieces, const char* what, std::int32_t index, double delta) {
  if (index < 0 || index >= pieces.Length()) {
    engine::Log::Error(std::string("Lobby wallet: ") + what + " index " + std::to_string(index) + " is outside 0-" +
                       std::to_string(pieces.Length() - 1) + "; ignored");
    return;
  }
  pieces[index] = amounts::Grow(pieces[index], static_cast<T>(delta));
}

}  // namespace

void Lobby_Wallet::Item_Plus(std::int32_t item_type, std::int32_t item_type_etc_index, double item_get_numb) {
  const std::int32_t whole = Whole(item_get_numb);
  GameData& record = RulesRecord::Get();
  switch (item_type) {
    case 0:
      if (item_type_etc_index == 0)
        Plus_Sp(whole);
      else
        Plus_Material(item_type_etc_index, whole);
      break;
    case 1:
      Plus_Gold(item_get_numb);  // gold alone keeps fractions
      break;
    case 2:
      Plus_Gem(whole);
      break;
    case 3:
      Plus_Ruby(whole);
      break;
    case 4:
      Plus_Bosscoin(whole);
      break;
    case 5:
      Plus_Box(item_type_etc_index, whole);
      break;
    case 6:
      Piece(record.Wp_Break_Soul, "weapon piece", item_type_etc_index, whole);
      break;
    case 7:
      Piece(record.Sd_Break_Soul, "shield piece", item_type_etc_index, whole);
      break;
    case 8:
      Piece(record.Avator_Piece, "avatar piece", item_type_etc_index, whole);
      break;
    case 9:
      Plus_Magicstone(item_get_numb);
      break;
    default:
      break;
  }
}

void Lobby_Wallet::Item_Minus(std::int32_t item_type, std::int32_t item_type_etc_index, double item_price) {
  const std::int32_t whole = Whole(item_price);
  GameData& record = RulesRecord::Get();
  switch (item_type) {
    case 0:
      if (item_type_etc_index == 0)
        Minus_Sp(whole);
      else
        Minus_Material(item_type_etc_index, whole);
      break;
    case 1:
      Minus_Gold(item_price);
      break;
    case 2:
      Minus_Gem(whole);
      break;
    case 3:
      Minus_Ruby(whole);
      break;
    case 4:
      Minus_Bosscoin(whole);
      break;
    case 5:
      Minus_Box(item_type_etc_index, whole);
      break;
    case 6:
      Piece(record.Wp_Break_Soul, "weapon piece", item_type_etc_index, -whole);
      break;
    case 7:
      Piece(record.Sd_Break_Soul, "shield piece", item_type_etc_index, -whole);
      break;
    case 8:
      Piece(record.Avator_Piece, "avatar piece", item_type_etc_index, -whole);
      break;
    // A price is taken from what its holdings test counted (Now_Item_By_Type): magic stones, and
    // fire and ice stones, which prices name by their own codes.
    case 9:
      Minus_Magicstone(whole);
      break;
    case 47:
    case 48:
      Minus_Material(item_type, whole);
      break;
    default:
      break;
  }
}

double Lobby_Wallet::ItemNow(std::int32_t item_type, std::int32_t item_type_etc_index) const {
  switch (item_type) {
    case 0:
      return item_type_etc_index == 0 ? Now_Sp() : Now_Material(item_type_etc_index);
    case 1:
      return Now_Gold();
    case 2:
      return Now_Gem();
    case 3:
      return Now_Ruby();
    case 4:
      return Now_Bosscoin();
    case 5:
      return Now_Box(item_type_etc_index);
    case 9:
      return Now_Magicstone();
    case 47:
    case 48:
      return Now_Material(item_type);
    default:
      // Pieces have no cache: the record holds them.
      return RequiredService<DataBaseScript>().Now_Item_By_Type(item_type, item_type_etc_index);
  }
}

void Lobby_Wallet::Get_Item_Lobby(std::int32_t eq_type, std::int32_t eq_index, std::int32_t get_numb_,
                                  bool bool_with_popup_, bool bool_line_) {
  const double amount = get_numb_;
  switch (eq_type) {
    case 0:
      // A skin: unlocked, or one more copy when owned.
      RequiredService<DB_Equipment_Manager>().Get_Equipment_Get(0, eq_index);
      break;
    case 99:
      Item_Plus(eq_index, 0, amount);
      break;
    case 100:
      Item_Plus(0, eq_index, amount);
      break;
    case 101:
      Item_Plus(5, eq_index, amount);
      break;
    case 102:
      Item_Plus(6, eq_index, amount);
      break;
    case 103:
      Item_Plus(7, eq_index, amount);
      break;
    case 104:
      Item_Plus(8, eq_index, amount);
      break;
    case 105:
      Plus_Magicstone(amount);
      break;
    default:
      break;
  }
  if (!bool_with_popup_) return;
  if (EffectManager* effects = SceneService<EffectManager>())
    effects->Make_Popup_Item_Lobby(eq_type, eq_index, get_numb_, bool_line_);
}

// ---- Save bridge ----

void Lobby_Wallet::LOAD_DATA() {
  GameData& record = RulesRecord::Get();
  POWER = RequiredService<DataBaseScript>().Get_Total_Power();
  record.Power = POWER;
  FromRecord(POTION_HAVE, record.Potion_Have);
  FromRecord(POTION_HAVE_WAREHOUSE, record.Potion_Have_Warehouse);
  FromRecord(MATERIAL_HAVE, record.Material_Have);
  FromRecord(BOX_HAVE, record.Box_Have);
  GEM = record.gem;
  GOLD = record.gold;
  RUBY = record.ruby;
  MILEAGE = record.mileage;
  SP = record.Sp;
  MAGIC_STONE = record.magic_stone;
  cacheLoaded_ = true;
  SetUI_Material();
}

void Lobby_Wallet::SAVE_DATA(bool bool_with_power_change_) {
  if (!cacheLoaded_) {
    engine::Log::Error("Lobby wallet: save asked before the wallet was loaded; nothing written");
    return;
  }
  GameData& record = RulesRecord::Get();
  if (bool_with_power_change_) {
    up_power = 0;
    const std::int32_t saved = record.Power;
    POWER = RequiredService<DataBaseScript>().Get_Total_Power();
    up_power = POWER - saved;
  }
  ToRecord(POTION_HAVE, record.Potion_Have);
  ToRecord(POTION_HAVE_WAREHOUSE, record.Potion_Have_Warehouse);
  ToRecord(MATERIAL_HAVE, record.Material_Have);
  ToRecord(BOX_HAVE, record.Box_Have);
  record.gem = GEM;
  record.gold = GOLD;
  record.ruby = RUBY;
  record.Sp = SP;
  record.mileage = MILEAGE;
  record.magic_stone = MAGIC_STONE;
  record.Power = POWER;
  Singleton<DataManager>::Instance()->SaveData();
  SetUI_Material();
  DATA_CHANGED();
  LobbyUpHooks::QuestCheckRedIcon();
  LobbyUpHooks::Check_Fast_Quest_Clear();
  LobbyUpHooks::SetUI_Book();
  if (Game_Option* options = Game_Option::instance) options->SetUI_Social_Saved_Time();
}

void Lobby_Wallet::SAVE_DATA_POWER_Change_With_Popup() {
  SAVE_DATA(true);
  if (up_power == 0) return;
  if (EffectManager* effects = SceneService<EffectManager>()) effects->LOBBY_POWER_CHANGE_POPUP(POWER, up_power);
}

void Lobby_Wallet::DATA_CHANGED() {
  LobbyUpHooks::SetUI_Draw_UI();
  LobbyUpHooks::Check_Time_Btn();
  LobbyUpHooks::Check_GoalPack_UI();
  SetUI_Material();
  LobbyUpHooks::SetUI_Hero();
  LobbyUpHooks::Setui_Reset_Stat();
  if (Lobby_UI_Script* badges = Lobby_UI_Script::instance) badges->Check_Red_Icon();
  if (Pot_Script* pot = Pot_Script::instance) pot->Check_On();
  if (DataStreamManager* stream = SceneService<DataStreamManager>()) stream->SetTimeData_Chanage_data();
  if (Game_Option* options = Game_Option::instance) options->SetUI_Score_Rank();
}

void Lobby_Wallet::SetUI_Material() {
  const DataBaseScript& rules = RequiredService<DataBaseScript>();
  auto show = [](const engine::Handle<engine::Label>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
  };
  show(Label_M_Gold, rules.Get_String_Number_Gold(GOLD));
  show(Label_M_Gem, rules.Get_String_Number_Gold(GEM));
  show(Label_M_Ruby, rules.Get_String_Number_Gold(RUBY));
  show(Label_M_Mileage, rules.Get_String_Number_Gold(MILEAGE));
  show(Label_M_Sp, std::to_string(SP));
  const std::string bosscoins = rules.Get_String_Number_Gold(MATERIAL_HAVE[99]);
  show(Label_M_Bosscoin, bosscoins);
  show(Label_M_Bosscoin_2, bosscoins);
  show(Label_M_Bosscoin_Potion_Upgrade, bosscoins);
  show(Label_M_Firestone, rules.Get_String_Number_Gold(MATERIAL_HAVE[47]));
  show(Label_M_Icestone, rules.Get_String_Number_Gold(MATERIAL_HAVE[48]));
  show(Label_M_Leafstone, rules.Get_String_Number_Gold(MATERIAL_HAVE[49]));
  // The hero header's power: the hero's as the rules count it now, as the options and the hero
  // page show it. POWER is the record's figure, recounted only by the saves that ask for it, so a
  // level-up (which saves without a recount) would leave it behind. The blank record the debug
  // reset leaves has no weapon in hand and so no power to show.
  if (RulesRecord::Get().Inven_Weapon_Index[0] != 0)
    show(Label_Char_Power, rules.Get_String_Number_Gold(rules.Get_Total_Power()));
}

// ---- Deferred save ----

void Lobby_Wallet::Stream_Save() {
  if (!Saveing) return;
  Time_Save_Stream -= engine::Time::DeltaTime();
  if (Time_Save_Stream > 0) return;
  Saveing = false;
  Time_Save_Stream = Time_Save_Max;
  SAVE_DATA(false);
}

// A cloud copy replaced the record while the lobby is open: the cache takes the new record's
// values at once and the pending deferred save is dropped, so any save before the lobby
// reloads writes the loaded game, never the old wallet over it.
void Lobby_Wallet::ReloadWalletFromRecord() {
  Saveing = false;
  Time_Save_Stream = Time_Save_Max;
  LOAD_DATA();
  walletReplaced_ = true;
  SetUI_Material();
}

void Lobby_Wallet::FlushDeferredSave() {
  if (!Saveing) return;
  Saveing = false;
  Time_Save_Stream = Time_Save_Max;
  SAVE_DATA(false);
}

SW_SCENE_SERVICE(Lobby_Wallet);
