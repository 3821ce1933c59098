// The collection rows' drawing and buttons.

#include "progression/CollectionRows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ServiceLookup.h"
#include "core/save/GameData.h"
#include "core/tables/TableOf.h"
#include "data/RefSkin.h"
#include "data/RefSkinCollect.h"
#include "engine/Input.h"
#include "engine/MethodTable.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widgets.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/CollectionKinds.h"
#include "progression/Lobby_Collection.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/RulesRecord.h"
#include "rules/RulesTables.h"
#include "rules/RulesText.h"

using engine::widgets::Alpha;
using engine::widgets::kGreen;
using engine::widgets::kGrey;
using engine::widgets::Picture;
using engine::widgets::Show;
using engine::widgets::Text;
using engine::widgets::Tint;

namespace {

using collections::Kind;

const Database_Etc& Etc() { return RequiredService<Database_Etc>(); }
const DB_Equipment_Manager& Items() { return RequiredService<DB_Equipment_Manager>(); }

// The bar colour of an enabled row on its way to the next level; rows not yet enabled use orange,
// and those at the cap dark grey.
constexpr engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// Tells the button which row it belongs to, so one handler can serve the whole list. A missing
// button is skipped.
void Carry(const engine::Handle<engine::SceneObject>& button, std::int32_t n) {
  if (engine::SceneObject* o = button.Get()) o->SendMessage("SetNum", engine::Arg(n), engine::Receiver::Optional);
}

// The row title: "no." + number + " " + the collection word.
std::string Title(std::int32_t n) { return "no." + std::to_string(n) + " " + RulesText::Ui(342); }

// A share for a bar: a need of 0 is met in full (no NaN), then held to [0.01, 1].
float Share(double have, double need) {
  // 50 of 200 gives 0.25 and 300 of 200 is held at 1, while an empty stock still shows a sliver of
  // 0.01.
  const double share = need > 0 ? have / need : 1.0;
  return std::clamp(static_cast<float>(share), 0.01f, 1.0f);
}

// Where the single-stock kinds differ in their looks: the rarity of the thing handed in, and its
// picture.
std::int32_t RarityOf(std::int32_t kind, const collections::CountEntry& e) {
  // For souls and skin pieces the rarity is that of the item itself, looked up by its number; a
  // monster has the rarity written in its collection row.
  switch (kind) {
    case Kind::WeaponSoul:
      return Items().Get_Rare_Equipments(1, e.thing);
    case Kind::ShieldSoul:
      return Items().Get_Rare_Equipments(2, e.thing);
    case Kind::SkinPiece:
      return RequiredService<DataBaseScript>().Get_Rare_Skin(e.thing);
    default:
      return e.rare;
  }
}
std::string PictureOf(std::int32_t kind, std::int32_t thing) {
  switch (kind) {
    case Kind::WeaponSoul:
      return Items().Get_Sprite_Name_Equipment(1, thing);
    case Kind::ShieldSoul:
      return Items().Get_Sprite_Name_Equipment(2, thing);
    case Kind::SkinPiece:
      return Items().Get_Sprite_Name_Skin(thing);
    // Monster pictures are named by number alone: thing 12 gives "z12".
    default:
      return "z" + std::to_string(thing);
  }
}

// The effect under a frame sprite's object.
void EffectOn(const engine::Handle<engine::Sprite>& frame, std::int32_t efnumb) {
  // Needs both the frame and the effect script in the scene; if either is missing, the effect is
  // skipped and the row is otherwise untouched.
  engine::Sprite* s = frame.Get();
  if (!s) return;
  if (UIEF_W_Script* ef = SceneService<UIEF_W_Script>()) ef->UIEF_ON(efnumb, &s->Object());
}

}  // namespace

// A row short of its price keeps its buttons, dimmed: a tap says what is short, in the words and
// the order of the collection page's own tests.
void CollectionSingleRow::RefuseEnable() const {
  // The stock is floored as in the row's label, so a soul count of 4.7 is reported as 4 in both
  // places. The fallback words cover a kind with no line in the table.
  const collections::SingleKind* kind = collections::Single(Kind());
  engine::Input::RefuseShort(std::string(kind ? kind->what : "of what it takes") + " for this collection",
                             std::floor(Now_Kill_Monster), Mon_Num);
}

void CollectionSingleRow::RefuseUpgrade() const {
  // The material is tested first: when both are short the tap names the material, and the souls,
  // monsters or pieces are named once the material suffices.
  if (Now_Have_Mat < Now_Need_Upgrade_Mat)
    return engine::Input::RefuseShort("material for the upgrade", Now_Have_Mat, Now_Need_Upgrade_Mat);
  const collections::SingleKind* kind = collections::Single(Kind());
  engine::Input::RefuseShort(std::string(kind ? kind->what : "of what it takes") + " for the upgrade",
                             std::floor(Now_Kill_Monster), Now_Need_Upgrade_Mon);
}

// ---- Single-stock rows ----

void CollectionSingleRow::SETUI() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const collections::SingleKind* kind = collections::Single(Kind());
  // A kind outside the single-stock table leaves the row as it was.
  if (!kind) return;
  GameData& record = RulesRecord::Get();
  // Both flags start closed and are opened at the end of this method if the stock suffices, so a
  // tap goes by the newest draw.
  Bool_Can_Enable = Bool_Can_Upgrade = false;
  const std::int32_t n = Number();
  // The button methods send this stored number, so it has to be refreshed on each draw.
  SCL_Numb = n;
  Max_Lv = kind->max_lv(db, n);

  const collections::CountEntry e = kind->row(n);
  // The kind's line supplies the record's array and the row supplies the place in it, which lets
  // one method draw all the single-stock kinds.
  Bool_Active_Collection = (record.*kind->flag)[n];
  Mon_Index = e.thing;
  Mon_Num = e.thing_num;
  Mat_Index = e.mat;
  Mat_Num = e.mat_num;
  SP_INDEX = e.sp_index;
  SP_VALUE = e.sp_value;
  Now_Kill_Monster = kind->held(record, Mon_Index);
  Now_Lv = (record.*kind->level)[n];
  Rare_CL = RarityOf(Kind(), e);
  // The bonus and both needs are worked out from the current level, so Now_Lv must be read before
  // these three lines.
  SP_VALUE_Plus = (db.*kind->plus)(SP_VALUE, Now_Lv);
  Now_Need_Upgrade_Mat = (db.*kind->need_mat)(Mat_Num, Now_Lv);
  Now_Need_Upgrade_Mon = (db.*kind->need_thing)(Mon_Num, Now_Lv);
  const Lobby_Wallet* wallet = SceneService<Lobby_Wallet>();
  // With no wallet in the scene the material counts as 0, and a row that needs some shows its
  // upgrade as out of reach.
  Now_Have_Mat = wallet ? wallet->Now_Material(Mat_Index) : 0;

  // Souls can be fractional; the stock is shown in whole units, which pass the need exactly when
  // the stock itself does, so the count never reads enough beside a dimmed button.
  const double held = std::floor(Now_Kill_Monster);
  // At the cap this label is turned grey further down; the reset keeps that colour from staying on
  // a row that is drawn again for another state.
  Tint(Label_Kill_Numb, engine::Color::White());
  Tint(Label_SP_INDEX_VALUE, engine::Color::White());
  // These two starting values are what a row at the cap keeps: a full bar in dark grey.
  float bar = 1;
  engine::Color barColour = db.Get_Color_Gray_Dark();
  if (Bool_Active_Collection) {
    Alpha(Label_SP_INDEX_VALUE, 1.0f);
    Tint(Sprite_Top_Color, db.Get_Color_Green_Dark());
    Show(BTN_BUY, false);
    // Below the cap the count and the bar follow the next level's need. At the cap nothing more is
    // asked for, so the stock stands alone in grey.
    const bool open = Now_Lv < Max_Lv;
    Show(BTN_UPGRADE, open);
    Show(BTN_MAX, !open);
    if (open) {
      Text(Label_Kill_Numb, Etc().Get_String_Txt_Now_Need_Full_Material_Craft(held, Now_Need_Upgrade_Mon, true));
      bar = Share(Now_Kill_Monster, Now_Need_Upgrade_Mon);
      barColour = kMagenta;
      // The number is sent to the button only when Messenger() holds for the row; the same goes
      // for the buy button below.
      if (Messenger()) Carry(BTN_UPGRADE, n);
    } else {
      Text(Label_Kill_Numb, db.Get_String_Number_Gold(held));
      Tint(Label_Kill_Numb, kGrey);
    }
  } else {
    Alpha(Label_SP_INDEX_VALUE, 0.6f);
    Tint(Sprite_Top_Color, db.Get_Color_Gray_Dark());
    Text(Label_Kill_Numb, Etc().Get_String_Txt_Now_Need_Full_Material_Craft(held, Mon_Num, true));
    Show(BTN_BUY, true);
    Show(BTN_UPGRADE, false);
    Show(BTN_MAX, false);
    // Before the collection is enabled, the bar measures the stock against the base amount and not
    // against a level's need.
    bar = Share(Now_Kill_Monster, Mon_Num);
    barColour = db.Get_Color_Orange();
    if (Messenger()) Carry(BTN_BUY, n);
  }
  Tint(Sprite_Bar_Color, barColour);

  Text(Label_SP_INDEX_VALUE, db.Get_String_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus));
  Text(Label_Name, Title(n));
  Picture(Sprite_Mon, PictureOf(Kind(), Mon_Index));
  Text(Label_No, "no." + std::to_string(Mon_Index));
  for (const auto& frame : Sprite_Mon_Frame) Tint(frame, db.Get_Color_By_Star(Rare_CL));
  Text(Label_Lv, "LV." + std::to_string(Now_Lv));
  Picture(Sprite_Mat, "m" + std::to_string(Mat_Index));
  // The material is cut to whole units for display: 7.9 held against a need of 8 reads "7 / 8",
  // and the test below finds it short as well.
  Text(Label_Price_Mat,
       std::to_string(engine::TruncToInt64(Now_Have_Mat)) + " / " + std::to_string(Now_Need_Upgrade_Mat));

  // Dimmed first, then lit if the stock suffices, so the sprite and the flag change together.
  // Whether the row is already enabled plays no part here; that decides which button is shown.
  Alpha(Sprite_btn_buy, 0.5f);
  if (Now_Kill_Monster >= Mon_Num) {
    Alpha(Sprite_btn_buy, 1.0f);
    Bool_Can_Enable = true;
  }
  Alpha(Sprite_btn_upgrade, 0.5f);
  // Both needs must be met. The raw stock is compared, which agrees with the floored count because
  // the need is a whole number: 4.9 misses 5 either way, and 5.2 meets it either way.
  if (Now_Have_Mat >= Now_Need_Upgrade_Mat && Now_Kill_Monster >= Now_Need_Upgrade_Mon) {
    Alpha(Sprite_btn_upgrade, 1.0f);
    Bool_Can_Upgrade = true;
  }
  bar_float = bar;
  if (engine::FillBar* b = BAR_MONCL.Get()) b->SetValue(bar_float);
}

// The effect plays on the first frame sprite only, although SETUI tints all of them.
void CollectionSingleRow::UIEF_ON(std::int32_t efnumb) { EffectOn(Sprite_Mon_Frame[0], efnumb); }

// The flag is raised before the draw here. Until then OnEnable does nothing, so the first draw
// belongs to this method.
void CollectionSingleRow::OnFirstFrame() {
  FirstRun = true;
  SETUI();
}

void CollectionSingleRow::OnEnable() {
  if (FirstRun) SETUI();
}

// An Eq_Type of 2 means shields, and other values draw as weapons. This choice settles the table,
// the stock and the pictures that SETUI uses.
std::int32_t BTN_WpCollect::Kind() const { return Eq_Type == 2 ? Kind::ShieldSoul : Kind::WeaponSoul; }
std::int32_t BTN_SkinPCollect::Kind() const { return Kind::SkinPiece; }
std::int32_t BTN_MonCollect::Kind() const { return Kind::Monster; }

void BTN_WpCollect::toenable_eq() {
  Lobby_Collection* page = Lobby_Collection::instance;
  // The refusal comes before the page test, so a short tap gets its message even when no
  // collection page exists.
  if (!Bool_Can_Enable) return RefuseEnable();
  if (!page) return;
  if (Eq_Type == 1) page->toenable_wp_collection(SCL_Numb);
  if (Eq_Type == 2) page->toenable_sd_collection(SCL_Numb);
}

// Goes by the upgrade flag of the last SETUI, and sends the stored row number to the weapon or the
// shield handler of the page.
void BTN_WpCollect::toupgrade_eq() {
  Lobby_Collection* page = Lobby_Collection::instance;
  if (!Bool_Can_Upgrade) return RefuseUpgrade();
  if (!page) return;
  if (Eq_Type == 1) page->toupgrade_wp_collection(SCL_Numb);
  if (Eq_Type == 2) page->toupgrade_sd_collection(SCL_Numb);
}

// Skin pieces have a single handler, so no Eq_Type choice is needed; the order is the same, with
// the refusal first and the page after it.
void BTN_SkinPCollect::toenable_eq() {
  if (!Bool_Can_Enable) return RefuseEnable();
  if (Lobby_Collection::instance) Lobby_Collection::instance->toenable_skin_piece_collection(SCL_Numb);
}

void BTN_SkinPCollect::toupgrade_eq() {
  if (!Bool_Can_Upgrade) return RefuseUpgrade();
  if (Lobby_Collection::instance) Lobby_Collection::instance->toupgrade_skin_piece_collection(SCL_Numb);
}

const engine::MethodTable* BTN_WpCollect::Methods() const {
  static const auto table = engine::MethodTable::Of<BTN_WpCollect>({
      {"SETUI", &BTN_WpCollect::SETUI},
      {"UIEF_ON", &BTN_WpCollect::UIEF_ON},
      {"toenable_eq", &BTN_WpCollect::toenable_eq},
      {"toupgrade_eq", &BTN_WpCollect::toupgrade_eq},
  });
  return &table;
}

const engine::MethodTable* BTN_SkinPCollect::Methods() const {
  static const auto table = engine::MethodTable::Of<BTN_SkinPCollect>({
      {"SETUI", &BTN_SkinPCollect::SETUI},
      {"UIEF_ON", &BTN_SkinPCollect::UIEF_ON},
      {"toenable_eq", &BTN_SkinPCollect::toenable_eq},
      {"toupgrade_eq", &BTN_SkinPCollect::toupgrade_eq},
  });
  return &table;
}

const engine::MethodTable* BTN_MonCollect::Methods() const {
  // Monster rows list no purchase methods: their buttons can only be told the row number, through
  // Carry in SETUI.
  static const auto table = engine::MethodTable::Of<BTN_MonCollect>({
      {"SETUI", &BTN_MonCollect::SETUI},
      {"UIEF_ON", &BTN_MonCollect::UIEF_ON},
  });
  return &table;
}

// ---- Equipment rows ----

void BTN_EqCollect::SETUI() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  GameData& record = RulesRecord::Get();
  // BOOL_EQ2 picks one of the two lines of equipment kinds, and with it the flag array, the table,
  // the slot types and the stocks.
  const collections::EqKind& kind = collections::Eq(BOOL_EQ2);
  const std::int32_t n = SCL_Numb;
  Text(Label_Name, Title(n));
  Bool_Active_Collection = (record.*kind.flag)[n];
  // Starts as true and is cleared by the first slot that is short, so all four items are needed
  // together.
  Bool_Can_Buy_Collection = true;
  const collections::EqEntry e = kind.row(n);
  SP_INDEX = e.sp_index;
  SP_VALUE = e.sp_value;
  for (std::size_t i = 0; i < 4; i++) {
    need_eq_idex[i] = e.item[i];
    need_eq_rare[i] = Items().Get_Rare_Equipments(kind.types[i], e.item[i]);
    need_eq_num[i] = e.num[i];
    // Each slot counts copies in the stock of its own type. No two slots of a row share a stock,
    // so the needs are tested one by one without summing, unlike in the material rows.
    now_eq_have[i] = (record.*kind.copies[i])[e.item[i]];
    const engine::Color colour = db.Get_Color_By_Star(need_eq_rare[i]);
    Tint(Sprite__Frame_Round[i], colour);
    Tint(Sprite__Frame_Bg[i], colour);
    Text(Label_No[i], "no." + std::to_string(need_eq_idex[i]));
    Text(Label_Num[i], Etc().Get_String_Txt_Now_Need_Full_Material_Craft(now_eq_have[i], need_eq_num[i], false));
    if (now_eq_have[i] < need_eq_num[i]) Bool_Can_Buy_Collection = false;
    Picture(Sprite_Items[i], Items().Get_Sprite_Name_Equipment(kind.types[i], e.item[i]));
  }
  Tint(Label_SP_INDEX_VALUE, engine::Color::White());
  if (Bool_Active_Collection) {
    Alpha(Label_SP_INDEX_VALUE, 1.0f);
    Tint(Sprite_Top_Color, db.Get_Color_Green_Dark());
    Show(BTN_BUY, false);
    Show(BTN_ON, true);
    // The loop above has written counts for all four slots; once the collection is on they no
    // longer matter and are blanked, which has to happen after the loop.
    for (const auto& label : Label_Num) Text(label, "");
  } else {
    Alpha(Label_SP_INDEX_VALUE, 0.6f);
    Tint(Sprite_Top_Color, db.Get_Color_Gray_Dark());
    Show(BTN_BUY, true);
    Carry(BTN_BUY, n);
    Show(BTN_ON, false);
  }
  Text(Label_SP_INDEX_VALUE, db.Get_String_Skin_Collection_Data(SP_INDEX, SP_VALUE));
  // The dimming shows that copies are missing. The button stays visible and still carries its
  // number.
  Alpha(Sprite_Btn_Buy, Bool_Can_Buy_Collection ? 1.0f : 0.5f);
}

void BTN_EqCollect::UIEF_ON(std::int32_t efnumb) {
  for (const auto& frame : Sprite__Frame_Bg) EffectOn(frame, efnumb);
}

void BTN_EqCollect::OnFirstFrame() {
  FirstRun = true;
  SETUI();
}

void BTN_EqCollect::OnEnable() {
  if (FirstRun) SETUI();
}

const engine::MethodTable* BTN_EqCollect::Methods() const {
  static const auto table = engine::MethodTable::Of<BTN_EqCollect>({
      {"SETUI", &BTN_EqCollect::SETUI},
      {"UIEF_ON", &BTN_EqCollect::UIEF_ON},
  });
  return &table;
}

// ---- Material rows ----

void BTN_MatCollect::SETUI() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  GameData& record = RulesRecord::Get();
  const std::int32_t n = SCL_Numb;
  Now_Lv = record.MATERIAL_COLLECTION_LV[n];
  Max_Lv = db.Get_Max_Lv_MatCL(n);
  Text(Label_Name, Title(n));
  Bool_Active_Collection = record.MATERIAL_COLLECTION[n];
  // Both flags start as true, and the loop below clears just the one that fits the row's state.
  // The other keeps its value, but its button is hidden then.
  Bool_Can_Buy_Collection = Bool_Can_Upgrade_Collection = true;
  const collections::MatEntry e = collections::Mat(n);
  SP_INDEX = e.sp_index;
  SP_VALUE = e.sp_value;
  SP_VALUE_Plus = db.Get_Data_Mat_Collection_Plus_By_Lv(SP_VALUE, Now_Lv);
  // The first pass gathers all five slots before anything is judged, because a slot's total
  // depends on the slots after it as well.
  for (std::size_t i = 0; i < 5; i++) {
    need_eq_idex[i] = e.mat[i];
    need_eq_rare[i] = db.Get_Rare_Material(e.mat[i]);
    need_eq_num[i] = e.num[i];
    need_eq_num_upgrade[i] = db.Get_Data_Need_Material_MatCL_upgrade(e.num[i], Now_Lv);
    // Fractions of a material do not count: 9.8 held is treated as 9, for the label and for the
    // test.
    now_eq_have[i] = engine::TruncToInt(record.Material_Have[e.mat[i]]);
    // An enabled row asks for the level-up amounts, one not yet enabled for the base amounts; the
    // sums and labels below use whichever applies.
    need_eq_num_end[i] = Bool_Active_Collection ? need_eq_num_upgrade[i] : need_eq_num[i];
  }
  // A material named in two slots is held once: each slot is measured against the row's sum.
  const auto total = collections::Summed(need_eq_idex, need_eq_num_end);
  for (std::size_t i = 0; i < 5; i++) {
    const engine::Color colour = db.Get_Color_By_Star(need_eq_rare[i]);
    Tint(Sprite__Frame_Round[i], colour);
    Tint(Sprite__Frame_Bg[i], colour);
    Text(Label_No[i], "no." + std::to_string(need_eq_idex[i]));
    // With 25 held of a material that two slots need 10 and 20 of, both slots compare 25 with 30
    // and clear the flag. The conditional in brackets selects the flag variable itself, so the
    // assignment goes to that one.
    if (now_eq_have[i] < total[i])
      (Bool_Active_Collection ? Bool_Can_Upgrade_Collection : Bool_Can_Buy_Collection) = false;
    Text(Label_Num[i], Etc().Get_String_Txt_Now_Need_Full_Material_Craft(now_eq_have[i], need_eq_num_end[i], false));
  }
  Tint(Label_SP_INDEX_VALUE, engine::Color::White());
  if (Bool_Active_Collection) {
    // Writes over the plain title set at the top, as a level has meaning only once the collection
    // is enabled.
    Text(Label_Name, Title(n) + " (Lv." + std::to_string(Now_Lv) + ")");
    Alpha(Label_SP_INDEX_VALUE, 1.0f);
    Tint(Sprite_Top_Color, db.Get_Color_Green_Dark());
    Show(BTN_BUY, false);
    const bool open = Now_Lv < Max_Lv;
    // At the cap there is no next level to pay for, so the counts written by the loop are taken
    // out again.
    if (!open)
      for (const auto& label : Label_Num) Text(label, "");
    Show(BTN_UPGRADE, open);
    if (open) Carry(BTN_UPGRADE, n);
    Show(BTN_ON, !open);
  } else {
    Alpha(Label_SP_INDEX_VALUE, 0.6f);
    Tint(Sprite_Top_Color, db.Get_Color_Gray_Dark());
    Show(BTN_BUY, true);
    Carry(BTN_BUY, n);
    Show(BTN_UPGRADE, false);
    Show(BTN_ON, false);
  }
  Text(Label_SP_INDEX_VALUE, db.Get_String_Mat_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus));
  for (std::size_t i = 0; i < 5; i++) {
    // Slots with material 0 are unused and their object is hidden. The picture name is still set,
    // but on an object that does not show.
    Show(OB_MAT_ACTIVE[i], need_eq_idex[i] > 0);
    Picture(Sprite_Items[i], "m" + std::to_string(need_eq_idex[i]));
  }
  Alpha(Sprite_Btn_Buy, Bool_Can_Buy_Collection ? 1.0f : 0.5f);
  Alpha(Sprite_Btn_Upgrade, Bool_Can_Upgrade_Collection ? 1.0f : 0.5f);
}

void BTN_MatCollect::UIEF_ON(std::int32_t efnumb) {
  // Plays the effect on all five slot frames, where a single-stock row uses one frame.
  for (const auto& frame : Sprite__Frame_Bg) EffectOn(frame, efnumb);
}

void BTN_MatCollect::OnFirstFrame() {
  FirstRun = true;
  SETUI();
}

void BTN_MatCollect::OnEnable() {
  if (FirstRun) SETUI();
}

const engine::MethodTable* BTN_MatCollect::Methods() const {
  static const auto table = engine::MethodTable::Of<BTN_MatCollect>({
      {"SETUI", &BTN_MatCollect::SETUI},
      {"UIEF_ON", &BTN_MatCollect::UIEF_ON},
  });
  return &table;
}

// ---- Skin sets ----

void SkinCollect_Icon::Draw(std::int32_t numb, bool have) {
  // The icon may have been hidden by DeActive_This in an earlier draw, so it is shown again first.
  Show(Ob_Active, true);
  skin_num = numb;
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  Grade_This = TableOf<RefSkin>(RulesTables::Get()).at(numb).S_RARE;
  if (engine::Sprite* s = Sprite_Icon.Get()) {
    s->SetSpriteName("h" + std::to_string(numb));
    // A skin not owned is tinted black, which leaves its outline visible without giving away the
    // picture.
    s->SetColor(have ? engine::Color::White() : engine::Color::Black());
  }
  for (const auto& frame : Sprite_Flame) Tint(frame, db.Get_Color_Star(Grade_This));
  // Fades only the first frame sprite for a skin not owned, after the loop has given all of them
  // the grade's colour.
  Alpha(Sprite_Flame[0], have ? 1.0f : 0.5f);
  Text(Label_No, "no." + std::to_string(numb));
}

// SETUI of the set sends one argument, the skin number, so whether the skin is owned is told by
// which of these two names it calls.
void SkinCollect_Icon::SETUI_HAVE(std::int32_t numb) { Draw(numb, true); }
void SkinCollect_Icon::SETUI_NOTHAVE(std::int32_t numb) { Draw(numb, false); }
void SkinCollect_Icon::DeActive_This() { Show(Ob_Active, false); }

const engine::MethodTable* SkinCollect_Icon::Methods() const {
  static const auto table = engine::MethodTable::Of<SkinCollect_Icon>({
      {"SETUI_HAVE", &SkinCollect_Icon::SETUI_HAVE},
      {"SETUI_NOTHAVE", &SkinCollect_Icon::SETUI_NOTHAVE},
      {"DeActive_This", &SkinCollect_Icon::DeActive_This},
  });
  return &table;
}

void BTN_SkinCollect::SETUI() {
  const DataBaseScript& db = RequiredService<DataBaseScript>();
  const GameData& record = RulesRecord::Get();
  const std::int32_t n = SCL_Numb;
  const RefSkinCollect& row = TableOf<RefSkinCollect>(RulesTables::Get()).at(n);
  in_skin_index = {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6};
  index_name_numb = row.S_SCO_NAME_INT;
  SP_INDEX = row.S_SCO_SP_INDEX;
  SP_VALUE = row.S_SCO_SP_VALUE;
  // Both counters are fields and are added to below, so they must restart at 0 or a redraw would
  // count the set twice.
  MAX_SKIN_NEED = NOW_SKIN_NEED = 0;
  for (std::size_t i = 0; i < 6; i++) {
    const std::int32_t s = in_skin_index[i];
    engine::SceneObject* icon = Ob_Skin[i].Get();
    // A 0 marks an unused place: its icon is hidden and it is left out of both counters, so a set
    // of four skins is complete with four.
    if (s == 0) {
      if (icon) icon->SendMessage("DeActive_This", engine::Arg(), engine::Receiver::Optional);
      continue;
    }
    MAX_SKIN_NEED += 1;
    // Ownership is read from the record for the count and the icon alike. A missing icon object
    // does not change the count.
    const bool have = record.Skin_Bool[s];
    if (have) NOW_SKIN_NEED += 1;
    if (icon) icon->SendMessage(have ? "SETUI_HAVE" : "SETUI_NOTHAVE", engine::Arg(s), engine::Receiver::Optional);
  }
  // With four skins listed and three owned, the name ends in "(3/4)" and the colours stay grey;
  // the fourth turns them green. There is no button here, as the set follows from the skins owned.
  const bool complete = MAX_SKIN_NEED == NOW_SKIN_NEED;
  Tint(Label_SP_INDEX_VALUE, complete ? kGreen : db.Get_Color_Gray());
  Tint(Sprite_Top_Color, complete ? db.Get_Color_Green_Dark() : db.Get_Color_Gray_Dark());
  Text(Label_Name, "No." + std::to_string(n) + " " + RulesText::Ui(342) + " (" + std::to_string(NOW_SKIN_NEED) + "/" +
                       std::to_string(MAX_SKIN_NEED) + ")");
  Text(Label_SP_INDEX_VALUE, db.Get_String_Skin_Collection_Data(SP_INDEX, SP_VALUE));
}

void BTN_SkinCollect::OnFirstFrame() {
  FirstRun = true;
  SETUI();
}

// Coming back to the page redraws the set, so skins gained in the meantime are counted; before the
// first frame this is left to OnFirstFrame.
void BTN_SkinCollect::OnEnable() {
  if (FirstRun) SETUI();
}

const engine::MethodTable* BTN_SkinCollect::Methods() const {
  static const auto table = engine::MethodTable::Of<BTN_SkinCollect>({
      {"SETUI", &BTN_SkinCollect::SETUI},
  });
  return &table;
}
