// The collection page's enables and level-ups. Each tests the stock and tells the tap what is
// short when it falls short; otherwise it pays, sets the flag or raises the level, and ends the
// same way: save with the power popup, redraw the rows of the kind, the sound, the effect on the
// row.

#include "progression/Lobby_Collection.h"

#include <string>

#include "core/Amounts.h"
#include "core/ServiceLookup.h"
#include "core/audio/EffectManager_Click.h"
#include "core/save/GameData.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "lobby/Lobby_Wallet.h"
#include "progression/CollectionKinds.h"
#include "progression/CollectionRows.h"
#include "rules/DataBaseScript.h"
#include "rules/RulesRecord.h"

// Enables collections and raises their levels, paying from the saved record and the lobby's
// wallet. The public handlers are thin: they name a kind and pass to EnableSingle, UpgradeSingle
// or EnableEq, while the material collections run their own steps over five material slots. Each
// path tests the stock before paying and then ends in Done, which saves, redraws and plays the
// feedback. The kind number ties it together, choosing both the rules for the payment and the list
// of rows to redraw.
Lobby_Collection* Lobby_Collection::instance = nullptr;

namespace {

using collections::Kind;

// The wallet's stock of a material, in whole units.
std::int64_t WholeMaterial(const Lobby_Wallet& lobby, std::int32_t material) {
  // The fraction is cut off, so a stock of 12.9 covers a need of 12 but not of 13. The 64-bit
  // result leaves room for stocks beyond the 32-bit range.
  return engine::TruncToInt64(lobby.Now_Material(material));
}

template <class Row>
void Redraw(const SceneList<Row>& rows) {
  rows.Each([](std::int32_t, Row& row) { row.SETUI(); });
}

// Redraws one row and then starts the effect on it. An index outside the list or an empty place in
// it is ignored, so a collection without a row on the page can still be paid for.
template <class Row>
void RedrawOne(const SceneList<Row>& rows, std::int32_t index, std::int32_t ef_num) {
  if (!rows.Has(index)) return;
  if (Row* row = rows.At(index)) {
    row->SETUI();
    row->UIEF_ON(ef_num);
  }
}

}  // namespace

// Maps a kind number to its list of rows. A number that is not listed here redraws nothing, so a
// new kind needs a case both here and in Upgrade_UI_In_UIOB.
void Lobby_Collection::SetUI_Colletion(std::int32_t type) {
  switch (type) {
    case Kind::Monster:
      return Redraw(UIOB_1_MONCL_Script);
    case Kind::Equipment:
      return Redraw(UIOB_2_EQCL_Script);
    case Kind::Material:
      return Redraw(UIOB_3_MATCL_Script);
    case Kind::Equipment2:
      return Redraw(UIOB_4_EQCL2_Script);
    case Kind::WeaponSoul:
      return Redraw(UIOB_6_WP);
    case Kind::ShieldSoul:
      return Redraw(UIOB_7_SD);
    case Kind::SkinPiece:
      return Redraw(UIOB_8_SKINP);
    default:
      return;
  }
}

// The index is a place in the kind's list. Done passes the collection number for it, so the rows
// must stand in the order of their collections.
void Lobby_Collection::Upgrade_UI_In_UIOB(std::int32_t type, std::int32_t index, std::int32_t ef_num) {
  switch (type) {
    case Kind::Monster:
      return RedrawOne(UIOB_1_MONCL_Script, index, ef_num);
    case Kind::Equipment:
      return RedrawOne(UIOB_2_EQCL_Script, index, ef_num);
    case Kind::Material:
      return RedrawOne(UIOB_3_MATCL_Script, index, ef_num);
    case Kind::Equipment2:
      return RedrawOne(UIOB_4_EQCL2_Script, index, ef_num);
    case Kind::WeaponSoul:
      return RedrawOne(UIOB_6_WP, index, ef_num);
    case Kind::ShieldSoul:
      return RedrawOne(UIOB_7_SD, index, ef_num);
    case Kind::SkinPiece:
      return RedrawOne(UIOB_8_SKINP, index, ef_num);
    default:
      return;
  }
}

namespace {

// The ending of every successful enable (enable true) or level-up.
void Done(Lobby_Collection& page, Lobby_Wallet& lobby, std::int32_t kind, std::int32_t n, bool enable) {
  // The save comes first and takes in the payment and the new flag or level, so callers must have
  // made all their changes. The whole kind is redrawn, not just row n, because the payment may
  // have used stock that other rows also ask for. The effect on row n comes last, over its new
  // look.
  lobby.SAVE_DATA_POWER_Change_With_Popup();
  page.SetUI_Colletion(kind);
  if (EffectManager_Click* click = SceneService<EffectManager_Click>()) {
    if (enable)
      click->AudioPlay_Equip(0);
    else
      click->AudioPlay_Upgrade(0);
  }
  page.Upgrade_UI_In_UIOB(kind, n, 9);
}

// Enables a collection that asks for one kind of thing. The SingleKind entry supplies the flag
// array, the stock test and the way to pay, so this one body serves monsters, weapon souls, shield
// souls and skin pieces. A kind without such an entry ends the call with nothing changed.
void EnableSingle(Lobby_Collection& page, std::int32_t kind_number, std::int32_t n) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const collections::SingleKind* kind = collections::Single(kind_number);
  if (!lobby || !kind) return;
  GameData& record = RulesRecord::Get();
  const collections::CountEntry e = kind->row(n);
  // The member pointer picks the kind's flag array in the record. The reference is bound before
  // the payment and written after it.
  bool& flag = (record.*kind->flag)[n];
  if (kind->held(record, e.thing) < e.thing_num)
    return engine::Input::RefuseShort(std::string(kind->what) + " for this collection", kind->held(record, e.thing),
                                      e.thing_num);
  kind->take(record, e.thing, e.thing_num);
  flag = true;
  Done(page, *lobby, kind_number, n, true);
}

// Raises the level of a single-thing collection, which costs both the thing and a material. Both
// stocks are tested before either is touched, so being short of one never spends the other.
void UpgradeSingle(Lobby_Collection& page, std::int32_t kind_number, std::int32_t n) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  const collections::SingleKind* kind = collections::Single(kind_number);
  if (!lobby || !kind) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  GameData& record = RulesRecord::Get();
  const collections::CountEntry e = kind->row(n);
  std::int32_t& level = (record.*kind->level)[n];
  // Both needs are worked out from the entry's base amounts and the present level. As level is a
  // reference, this has to happen before it is raised, or the next level's price would be charged.
  const std::int32_t need_thing = (db.*kind->need_thing)(e.thing_num, level);
  const std::int32_t need_mat = (db.*kind->need_mat)(e.mat_num, level);
  if (WholeMaterial(*lobby, e.mat) < need_mat)
    return engine::Input::RefuseShort("material for the upgrade", WholeMaterial(*lobby, e.mat), need_mat);
  if (kind->held(record, e.thing) < need_thing)
    return engine::Input::RefuseShort(std::string(kind->what) + " for the upgrade", kind->held(record, e.thing),
                                      need_thing);
  // The things come straight out of the record, while the material is paid through the wallet.
  kind->take(record, e.thing, need_thing);
  lobby->Minus_Material(e.mat, need_mat);
  level = amounts::Grow(level, 1);
  Done(page, *lobby, kind_number, n, false);
}

// Enables a collection of four equipment items. The flag second chooses between the two equipment
// kinds, and copies[i] names the record array that holds the copies for slot i, so the four items
// may come from different arrays.
void EnableEq(Lobby_Collection& page, bool second, std::int32_t n) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  GameData& record = RulesRecord::Get();
  const collections::EqKind& kind = collections::Eq(second);
  const collections::EqEntry e = kind.row(n);
  bool& flag = (record.*kind.flag)[n];
  // All four first: a short one spends none.
  for (std::size_t i = 0; i < 4; i++)
    if ((record.*kind.copies[i])[e.item[i]] < e.num[i])
      return engine::Input::RefuseShort("copies for this collection", (record.*kind.copies[i])[e.item[i]], e.num[i]);
  for (std::size_t i = 0; i < 4; i++) {
    // A reference into the record, so what Pay returns is the new number of copies kept there.
    std::int32_t& copies = (record.*kind.copies[i])[e.item[i]];
    copies = amounts::Pay(copies, e.num[i]);
  }
  flag = true;
  Done(page, *lobby, kind.kind, n, true);
}

// The materials of a material entry: every material must cover what all its slots ask, since a
// material named twice pays twice from one stock.
bool MaterialsCover(const Lobby_Wallet& lobby, const std::array<std::int32_t, 5>& mat,
                    const std::array<std::int32_t, 5>& need) {
  // Each slot is tested against the sum for its material. If one material is asked for 10 in one
  // slot and 20 in another, both are tested against 30, and a stock of 25 fails although it covers
  // either slot alone.
  const auto total = collections::Summed(mat, need);
  for (std::size_t i = 0; i < 5; i++)
    if (WholeMaterial(lobby, mat[i]) < total[i]) return false;
  return true;
}

// Call this only after MaterialsCover has accepted the same arrays, since nothing is tested here.
// A material named twice is charged slot by slot, which adds up to the sum that was tested.
void PayMaterials(Lobby_Wallet& lobby, const std::array<std::int32_t, 5>& mat,
                  const std::array<std::int32_t, 5>& need) {
  for (std::size_t i = 0; i < 5; i++)
    if (mat[i] != 0) lobby.Minus_Material(mat[i], need[i]);
}

}  // namespace

void Lobby_Collection::toenable_mon_collection(std::int32_t index) { EnableSingle(*this, Kind::Monster, index); }
void Lobby_Collection::toenable_wp_collection(std::int32_t index) { EnableSingle(*this, Kind::WeaponSoul, index); }
void Lobby_Collection::toenable_sd_collection(std::int32_t index) { EnableSingle(*this, Kind::ShieldSoul, index); }
void Lobby_Collection::toenable_skin_piece_collection(std::int32_t index) {
  EnableSingle(*this, Kind::SkinPiece, index);
}
// The bool picks the equipment kind: false for the first, true for the second.
void Lobby_Collection::toenable_eq_collection(std::int32_t index) { EnableEq(*this, false, index); }
void Lobby_Collection::toenable_eq2_collection(std::int32_t index) { EnableEq(*this, true, index); }

void Lobby_Collection::toenable_mat_collection(std::int32_t index) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  bool& flag = RulesRecord::Get().MATERIAL_COLLECTION[index];
  const collections::MatEntry e = collections::Mat(index);
  // Nothing has been written at this point, so a shortage leaves both the flag and the materials
  // untouched.
  if (!MaterialsCover(*lobby, e.mat, e.num)) return;
  PayMaterials(*lobby, e.mat, e.num);
  flag = true;
  Done(*this, *lobby, Kind::Material, index, true);
}

void Lobby_Collection::toupgrade_mon_collection(std::int32_t index) { UpgradeSingle(*this, Kind::Monster, index); }
void Lobby_Collection::toupgrade_wp_collection(std::int32_t index) { UpgradeSingle(*this, Kind::WeaponSoul, index); }
void Lobby_Collection::toupgrade_sd_collection(std::int32_t index) { UpgradeSingle(*this, Kind::ShieldSoul, index); }
void Lobby_Collection::toupgrade_skin_piece_collection(std::int32_t index) {
  UpgradeSingle(*this, Kind::SkinPiece, index);
}

// Raises a material collection by one level, with the same test and payment as the enable but with
// amounts that depend on the level.
void Lobby_Collection::toupgrade_mat_collection(std::int32_t index) {
  Lobby_Wallet* lobby = SceneService<Lobby_Wallet>();
  if (!lobby) return;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  std::int32_t& level = RulesRecord::Get().MATERIAL_COLLECTION_LV[index];
  const collections::MatEntry e = collections::Mat(index);
  std::array<std::int32_t, 5> need{};
  // Each slot's base amount is converted for the present level on its own. The test and the
  // payment then share this one array, so what is charged is what was tested.
  for (std::size_t i = 0; i < 5; i++) need[i] = db.Get_Data_Need_Material_MatCL_upgrade(e.num[i], level);
  if (!MaterialsCover(*lobby, e.mat, need)) return;
  PayMaterials(*lobby, e.mat, need);
  // Raised only after the payment, since the needs above were worked out from the old level.
  level = amounts::Grow(level, 1);
  Done(*this, *lobby, Kind::Material, index, false);
}

// The strings are the names callers use, so they must stay as they are spelled, SetUI_Colletion
// included. A new handler can be called by name only once it has a row here.
const engine::MethodTable* Lobby_Collection::Methods() const {
  static const auto table = engine::MethodTable::Of<Lobby_Collection>({
      {"SetUI_Colletion", &Lobby_Collection::SetUI_Colletion},
      {"Upgrade_UI_In_UIOB", &Lobby_Collection::Upgrade_UI_In_UIOB},
      {"toenable_mon_collection", &Lobby_Collection::toenable_mon_collection},
      {"toenable_eq_collection", &Lobby_Collection::toenable_eq_collection},
      {"toenable_mat_collection", &Lobby_Collection::toenable_mat_collection},
      {"toenable_eq2_collection", &Lobby_Collection::toenable_eq2_collection},
      {"toenable_wp_collection", &Lobby_Collection::toenable_wp_collection},
      {"toenable_sd_collection", &Lobby_Collection::toenable_sd_collection},
      {"toenable_skin_piece_collection", &Lobby_Collection::toenable_skin_piece_collection},
      {"toupgrade_mon_collection", &Lobby_Collection::toupgrade_mon_collection},
      {"toupgrade_mat_collection", &Lobby_Collection::toupgrade_mat_collection},
      {"toupgrade_wp_collection", &Lobby_Collection::toupgrade_wp_collection},
      {"toupgrade_sd_collection", &Lobby_Collection::toupgrade_sd_collection},
      {"toupgrade_skin_piece_collection", &Lobby_Collection::toupgrade_skin_piece_collection},
      {"SetUI_Pro", &Lobby_Collection::SetUI_Pro},
      {"Upgrade_Pro_UI_In_UIOB", &Lobby_Collection::Upgrade_Pro_UI_In_UIOB},
      {"toupgrade_eq_pro", &Lobby_Collection::toupgrade_eq_pro},
      {"toupgrade_wp_pro", &Lobby_Collection::toupgrade_wp_pro},
      {"toupgrade_sd_pro", &Lobby_Collection::toupgrade_sd_pro},
      {"toupgrade_skin_pro", &Lobby_Collection::toupgrade_skin_pro},
  });
  return &table;
}
