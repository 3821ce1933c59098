// The skill page's contents (the five skill tabs with the chosen skill's detail, the orb rows of
// each skill, the rows of the two passive lists) and the potion page's screen (the three potion
// tabs, the chosen potion's detail and advance, the orb rows of each potion).

#include "content/scenes/ProgressionPanels.h"

#include <string>
#include <type_traits>

#include "content/ItemNames.h"
#include "content/scenes/SceneWidgets.h"
#include "content/tables/ShippedTableCounts.h"
#include "core/widgets/BTN_MSG_INT.h"
#include "core/widgets/BtnMsg.h"
#include "core/widgets/BtnMsg_Array.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/Btn_Potion_Orbs.h"
#include "progression/Btn_Skill_Orbs.h"
#include "progression/Btn_Skill_Passive.h"
#include "progression/Lobby_2_Skill_Manager.h"
#include "progression/Lobby_Book_Manager.h"
#include "progression/Lobby_Books.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skills.h"
#include "progression/Lobby_Skin_Merge.h"
#include "progression/Set_Star_Grade.h"
#include "progression/UI_SetUI_Div.h"

namespace {

using engine::SceneObject;

// Num("Orb", 3) gives "Orb3". Object names, sprite names and one family of handler names are built
// this way, so changing a word here and there also changes what a lookup or a call must use.
std::string Num(const char* word, int n) { return word + std::to_string(n); }
// Makes a text child and returns its Label component rather than the object, which is what the
// label fields below store. Where a field holds the whole object, the code calls scenes::Text
// directly.
engine::Label* LabelAt(SceneObject& parent, const std::string& name, std::string text = "") {
  return scenes::Text(parent, name.c_str(), std::move(text)).GetComponent<engine::Label>();
}
// The picture counterpart of LabelAt. With no sprite name given, the picture is created with an
// empty one, as for icons that depend on the player's data.
engine::Sprite* SpriteAt(SceneObject& parent, const std::string& name, std::string sprite = "") {
  return scenes::Picture(parent, name.c_str(), std::move(sprite)).GetComponent<engine::Sprite>();
}
// A button with a caption and a face sprite that calls method on target.
SceneObject& Press(SceneObject& parent, const char* name, std::string caption, SceneObject& target, const char* method,
                   engine::Arg arg = {}) {
  auto& o = scenes::ButtonTo(parent, name, std::move(caption), target, method, std::move(arg));
  // The face is added after ButtonTo has made the object. Callers fetch it again with
  // GetComponent<Sprite>, so a button made without this step would leave their face fields null.
  o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_upgrade"); });
  return o;
}

// ---- Active skills ----

void BuildSkillOrbRow(SceneObject& panel, int skill, int orb, SceneObject& controller) {
  // Orb rows are named by orb number alone. The same names repeat in each skill's panel, and the
  // panel tells them apart.
  auto& row = SceneObject::Create(Num("Orb", orb), &panel);
  scenes::Text(row, "Title", "Orb " + std::to_string(orb));
  auto& buy = SceneObject::Create("Buy", &row);
  buy.AddComponent<engine::Label>([](engine::Label& l) { l.SetText("Buy orb"); });
  // The face pointer is kept because the row component, made further down, needs it for
  // Sprite_Btn_Upgrade.
  auto* face = &buy.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_upgrade"); });
  buy.AddComponent<engine::Button>();
  buy.AddComponent<BTN_MSG_INT>([&](BTN_MSG_INT& msg) {
    msg.target = &controller;
    // The orb number travels in the handler's name: orb 3 calls upgrade_skill_orbs_3 on the
    // controller. The controller therefore needs a handler for each orb from 1 to 5. The skill is
    // not part of the message set up here; it is stored in the row's Skill_Index.
    msg.functionName = Num("upgrade_skill_orbs_", orb);
  });
  row.AddComponent<Btn_Skill_Orbs>([&](Btn_Skill_Orbs& r) {
    // Both numbers count from 1, as the caller's loops do. Potion rows differ: their potion number
    // counts from 0.
    r.Skill_Index = skill;
    r.Orbs_Index = orb;
    r.Sprite_Orbs = SpriteAt(row, "Orb", Num("sk_orb_", orb));
    auto& glow = scenes::Picture(row, "Glow", "fx_glow");
    r.FX_GLOW_ORBS = &glow;
    // Three material slots, each with its picture on the slot object itself and the frame, back
    // and count as children. One index i links the four arrays, so entry 1 of each belongs to
    // "Material1".
    for (int i = 0; i < 3; i++) {
      auto& mat = SceneObject::Create(Num("Material", i), &row);
      r.Sprite_Mat[static_cast<std::size_t>(i)] = &mat.AddComponent<engine::Sprite>();
      r.Sprite_Frame[static_cast<std::size_t>(i)] = SpriteAt(mat, "Frame", "frame_mat");
      r.Sprite_Frame_Bg[static_cast<std::size_t>(i)] = SpriteAt(mat, "Back", "frame_mat_bg");
      r.Label_Mat[static_cast<std::size_t>(i)] = LabelAt(mat, "Count");
    }
    r.Label_Price_Gold = LabelAt(row, "Gold");
    r.Sprite_Btn_Upgrade = face;
    r.Btn_Upgrade = &buy;
    r.Btn_Gedtted = &scenes::Text(row, "Owned", "Owned");
  });
}

// Fills the skill fields of Lobby_Skills in step with the objects it makes: first the tabs, then
// the shared detail area, then the orb rows in the five panels. Tab and Advance clicks go to the
// controller, not to m. The panels in UI_INVEN_2_SKILL must exist beforehand, since rows are added
// to them and a missing panel is skipped.
void BuildActiveSkills(SceneObject& active, Lobby_Skills& m, SceneObject& controller) {
  auto& tabs = SceneObject::Create("Choose", &active);
  // Add appends, so both lists are emptied first; leftover entries would shift the tabs away from
  // their index.
  m.OB_SELECTED_SKILL_TAP.Clear();
  m.Sprite_Skill_Color_TAP.Clear();
  for (int t = 0; t < 5; t++) {
    // Two countings meet here. The click sends t, from 0, while the name, caption and sprite use t
    // + 1: the first tab is "Skill1" with sprite "sk_1" and sends 0.
    auto& tab = scenes::ButtonTo(tabs, Num("Skill", t + 1).c_str(), "Skill " + std::to_string(t + 1), controller,
                                 "toselect_skill_tap", t);
    m.Sprite_Skill_Color_TAP.Add(
        &tab.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(Num("sk_", t + 1)); }));
    // The "(chosen)" mark goes into the list at the tab's own index, so entry t marks tab t.
    // Nothing here hides the marks of the tabs that are not chosen.
    m.OB_SELECTED_SKILL_TAP.Add(&scenes::Text(tab, "Selected", "(chosen)"));
  }

  auto& detail = SceneObject::Create("Detail", &active);
  m.OB_LOCKED_ICON_SKILL = &scenes::Text(detail, "Locked", "Locked");
  m.Sprite_Icon_Selected_Skill = SpriteAt(detail, "Icon", "sk_1");
  m.Sprite_Color_Selected_Skill = SpriteAt(detail, "Frame", "skill_frame");
  m.Label_Rare_Selected_Skill = LabelAt(detail, "Rarity");
  m.Label_Name_Selected_Skill = LabelAt(detail, "Name");
  m.Label_Value_Selected_Skill = LabelAt(detail, "Value");
  m.Label_Coldtime_Selected_Skill = LabelAt(detail, "Cooldown");
  auto& orbs = SceneObject::Create("Orbs", &detail);
  m.Sprite_Skill_Orbs.Clear();
  // A null entry fills index 0 so that orb o sits at index o. The list ends with six entries, and
  // code that walks it must expect the null.
  m.Sprite_Skill_Orbs.Add(nullptr);
  for (int o = 1; o <= 5; o++) m.Sprite_Skill_Orbs.Add(SpriteAt(orbs, Num("Orb", o), Num("sk_orb_", o)));
  auto& lines = SceneObject::Create("Lines", &detail);
  m.Label_Skill_Unlcoked.Clear();
  // Two null entries this time, because the lines start at rarity 2. The label for rarity 4 is
  // then at index 4 and can be looked up without an offset.
  m.Label_Skill_Unlcoked.Add(nullptr);
  m.Label_Skill_Unlcoked.Add(nullptr);
  for (int j = 2; j <= 5; j++) m.Label_Skill_Unlcoked.Add(LabelAt(lines, Num("Rarity", j)));
  // The advance button and the "buy the five orbs first" text are separate objects under the same
  // parent. Both are created here, and choosing between them is left to the code that holds
  // BTN_SKILL_ADVANCE and BTN_SKILL_ADVANCE_LOCKED.
  auto& advance = Press(detail, "Advance", "Advance", controller, "toadvance_skill");
  m.BTN_SKILL_ADVANCE = &advance;
  // This is the sprite that Press put on the button.
  m.Sprite_Alpha_Skill_Advance = advance.GetComponent<engine::Sprite>();
  m.Label_Price_Skill_Advance = LabelAt(advance, "Price");
  m.BTN_SKILL_ADVANCE_LOCKED = &scenes::Text(detail, "AdvanceLocked", "Advance (buy the five orbs first)");

  // The five panels the page switch shows by tab, each with its skill's orb rows.
  for (int k = 1; k <= 5; k++)
    if (SceneObject* panel = m.UI_INVEN_2_SKILL.At(k - 1))
      for (int o = 1; o <= 5; o++) BuildSkillOrbRow(*panel, k, o, controller);
}

// ---- Passive skills ----

SceneObject& PriceButton(SceneObject& row, const char* name, const char* caption, const char* method,
                         engine::Handle<engine::Sprite>& icon, engine::Handle<engine::Sprite>& face,
                         engine::Handle<engine::Label>& price) {
  // The row is both parent and target, so the click calls the method on the row's own component,
  // and no passive number has to be sent. The three handles are out parameters: the caller passes
  // the row's fields and they are filled here.
  auto& button = Press(row, name, caption, row, method);
  face = button.GetComponent<engine::Sprite>();
  icon = SpriteAt(button, "Icon");
  price = LabelAt(button, "Price");
  return button;
}

// Makes one row and returns its component so that BuildPassives can list it. Buy, Upgrade and MAX
// are all created for the row, with no choice between them at this point; Numb tells the component
// which passive it stands for.
Btn_Skill_Passive& BuildPassiveRow(SceneObject& panel, int n) {
  auto& row = SceneObject::Create(Num("Passive", n), &panel);
  return row.AddComponent<Btn_Skill_Passive>([&](Btn_Skill_Passive& r) {
    r.Numb = n;
    // An empty object without a label or sprite, kept in the row as a place others can refer to.
    r.Pos_Skill = &SceneObject::Create("Pos_Skill", &row);
    r.Sprite_Skill_Icon = SpriteAt(row, "Icon");
    r.Sprite_Round_Color = SpriteAt(row, "Round", "round");
    r.Label_Lv = LabelAt(row, "Level");
    r.Label_Name = LabelAt(row, "Name");
    r.Label_Infor = LabelAt(row, "Ability");
    r.Label_Value = LabelAt(row, "Value");
    // The second row type uses the same method name, tobuy_p_skill. The two do not clash, because
    // each button targets its own row.
    r.Btn_Buy = &PriceButton(row, "Buy", "Buy", "tobuy_p_skill", r.Sprite_Icon_Buy, r.Sprite_Buy, r.Label_BuyPrice);
    r.Btn_Upgrade = &PriceButton(row, "Upgrade", "Upgrade", "toupgrade_p_skill", r.Sprite_Icon_Upgrade,
                                 r.Sprite_Upgrade, r.Label_Upgrade_Price);
    r.Btn_Max = &scenes::Text(row, "Max", "MAX");
  });
}

// The row for the second passive list. It has three value labels where the first list has one, and
// Buy and MAX but no Upgrade button. Whether it is the parry is told by the flag, not worked out
// from n.
Btn_Skill_Passive2& BuildPassive2Row(SceneObject& panel, int n, bool parry) {
  auto& row = SceneObject::Create(Num("Passive", n), &panel);
  return row.AddComponent<Btn_Skill_Passive2>([&](Btn_Skill_Passive2& r) {
    r.Numb = n;
    r.Bool_Parry = parry;
    r.Pos_Skill = &SceneObject::Create("Pos_Skill", &row);
    r.Label_Name = LabelAt(row, "Name");
    r.Label_Infor = LabelAt(row, "Infor");
    static const char* kValues[] = {"Damage", "Cooldown", "Duration"};
    // The order of kValues fixes the meaning of the index: 0 is damage, 1 cooldown, 2 duration.
    // Reordering the names would put values under the wrong label name.
    for (int i = 0; i < 3; i++) r.Label_Values[i] = LabelAt(row, kValues[i]);
    r.Btn_Buy = &PriceButton(row, "Buy", "Buy", "tobuy_p_skill", r.Sprite_Icon_Buy, r.Sprite_Buy, r.Label_BuyPrice);
    r.Btn_Max = &scenes::Text(row, "Max", "MAX");
  });
}

// The first list: the passives the hero's totals count (1 to 26), attack ones on the first tab,
// the rest on the second. The second list: the parry.
void BuildPassives(Lobby_Skills& m, Lobby_2_Skill_Manager& sm) {
  // Sets how many rows are made in the first list. With the null at index 0, the list has 27
  // entries.
  constexpr int kPassives = 26;
  sm.UI_INVENS_SKILL_PASSIVE_DIVS.Clear();
  // Passive numbers start at 1, so index 0 is filled with null and passive n is found at index n.
  sm.UI_INVENS_SKILL_PASSIVE_DIVS.Add(nullptr);
  SceneObject* attack = m.UI_INVEN_2_1.At(0);
  SceneObject* defence = m.UI_INVEN_2_1.At(1);
  for (int n = 1; n <= kPassives; n++) {
    // The split is by number: 13 is the last on the attack tab and 14 the first on the other. A
    // passive added to the attack group in the middle would need this bound moved and the later
    // numbers checked.
    SceneObject* panel = n <= 13 ? attack : defence;
    // When a tab has no panel, null is added in place of the row. Skipping the entry would move
    // later passives off their index.
    sm.UI_INVENS_SKILL_PASSIVE_DIVS.Add(panel ? &BuildPassiveRow(*panel, n) : nullptr);
  }
  sm.UI_INVENS_SKILL_PASSIVE2_DIVS.Clear();
  sm.UI_INVENS_SKILL_PASSIVE2_DIVS.Add(nullptr);
  SceneObject* second = m.UI_INVEN_2_2.At(0);
  // The parry is number 1 of its own list and sits at index 1, by the same rule as the first list.
  // Its row is null if the panel is missing.
  sm.UI_INVENS_SKILL_PASSIVE2_DIVS.Add(second ? &BuildPassive2Row(*second, 1, true) : nullptr);
}

// ---- Potions ----

void BuildPotionOrbRow(SceneObject& panel, int potion, int orb, Lobby_2_Skill_Manager& sm) {
  auto& row = SceneObject::Create(Num("Orb", orb), &panel);
  scenes::Text(row, "Title", "Orb " + std::to_string(orb));
  // The click goes to the row itself and the method name has no number, unlike the skill orb rows.
  // The row knows its potion and orb from the two fields set below.
  auto& buy = Press(row, "Buy", "Buy orb", row, "upgrade_skill_orbs");
  auto& r = row.AddComponent<Btn_Potion_Orbs>([&](Btn_Potion_Orbs& o) {
    o.Potion_Index = potion;
    o.Orbs_Index = orb;
    o.Sprite_Orbs = SpriteAt(row, "Orb", Num("p_orb_", orb));
    o.FX_GLOW_ORBS = &scenes::Picture(row, "Glow", "fx_glow");
    for (std::size_t i = 0; i < 3; i++) {
      auto& mat = SceneObject::Create(Num("Material", static_cast<int>(i)), &row);
      // The material pictures get no sprite name here, and potion slots have no frame or back, so
      // only the picture and the count are wired.
      o.Sprite_Mat[i] = &mat.AddComponent<engine::Sprite>();
      o.Label_Mat[i] = LabelAt(mat, "Count");
    }
    o.Label_Price_Gold = LabelAt(row, "Gold");
    o.Sprite_Btn_Upgrade = buy.GetComponent<engine::Sprite>();
    o.Btn_Upgrade = &buy;
    o.Btn_Gedtted = &scenes::Text(row, "Owned", "Owned");
  });
  // Rows go into one flat list, potion by potion: the index is potion * 5 + orb - 1, so orb 3 of
  // potion 1 is at 7. This holds because BuildPotions empties the list first and calls this
  // function in that order.
  sm.Invens_Potion_Orbs.Add(&r);
}

// Builds the potion screen in the given page, while the clicks on its tabs and its Advance button
// go to the object that carries the skill manager. The tabs, the panels and the potion numbers in
// the orb rows all count from 0, so one number selects the matching entry in each list.
void BuildPotions(SceneObject& page, Lobby_2_Skill_Manager& sm) {
  SceneObject& screen = sm.Object();
  auto& root = SceneObject::Create("PotionScreen", &page);
  auto& tabs = SceneObject::Create("Tabs", &root);
  sm.Select_Potion.Clear();
  // The three sprite lists are emptied together because the loop below adds one entry to each per
  // tab, and they must stay the same length.
  for (auto* list : {&sm.Sprite_Icon_Potions, &sm.Sprite_Bg_Potions, &sm.Sprite_Frame_Potions}) list->Clear();
  for (int p = 0; p < 3; p++) {
    auto& tab =
        scenes::ButtonTo(tabs, Num("Potion", p).c_str(), item_names::Potion(p), screen, "toselect_potion_tap", p);
    // The icon is the tab's own sprite, left without a name here; the back and the frame are
    // children with fixed names.
    sm.Sprite_Icon_Potions.Add(&tab.AddComponent<engine::Sprite>());
    sm.Sprite_Bg_Potions.Add(SpriteAt(tab, "Back", "potion_bg"));
    sm.Sprite_Frame_Potions.Add(SpriteAt(tab, "Frame", "potion_frame"));
    sm.Select_Potion.Add(&scenes::Text(tab, "Selected", "(chosen)"));
  }

  auto& detail = SceneObject::Create("Detail", &root);
  sm.Sprite_Potion = SpriteAt(detail, "Icon");
  sm.Sprite_Frame_Potion.Clear();
  // Position matters in this list: 0 is the frame, 1 the glow.
  sm.Sprite_Frame_Potion.Add(SpriteAt(detail, "Frame", "potion_frame"));
  sm.Sprite_Frame_Potion.Add(SpriteAt(detail, "Glow", "potion_glow"));
  sm.Label_Potion_Name = LabelAt(detail, "Name");
  sm.Label_Potion_Infor = LabelAt(detail, "Infor");
  sm.Label_Potion_Ab_0 = LabelAt(detail, "Value0");
  sm.Label_Potion_Ab_1 = LabelAt(detail, "Value1");
  sm.Label_Potion_Cd = LabelAt(detail, "Cooldown");
  auto& stars = SceneObject::Create("Stars", &detail);
  sm.Star_Potion = &stars.AddComponent<Set_Star_Grade>([&](Set_Star_Grade& g) {
    // Stars are added from left to right by number and all start as "star_empty". The list needs
    // no Clear, as the component has just been created.
    for (int s = 0; s < 5; s++) g.Sprite_Star.Add(SpriteAt(stars, Num("Star", s), "star_empty"));
  });
  auto& advance = Press(detail, "Advance", "Advance", screen, "toadvance_potion");
  // The button and two texts cover three cases: can be advanced, orbs still to buy, and highest
  // rarity reached. All three are created here, and showing the right one is the manager's part.
  sm.BTN_ADVANCE_POTION = &advance;
  sm.Sprite_Btn_Advance = advance.GetComponent<engine::Sprite>();
  sm.Label_Price_Advance = LabelAt(advance, "Price");
  sm.BTN_LOCKED_ADVANCE_POTION = &scenes::Text(detail, "AdvanceLocked", "Advance (buy the five orbs first)");
  sm.BTN_MAXLV_ADVANCE_POTION = &scenes::Text(detail, "AdvanceMax", "Highest rarity");

  auto& panels = SceneObject::Create("Panels", &root);
  sm.Invens_Potion.Clear();
  // This must come before the loop below, because BuildPotionOrbRow only appends.
  sm.Invens_Potion_Orbs.Clear();
  for (int p = 0; p < 3; p++) {
    auto& panel = SceneObject::Create(Num("Panel", p), &panels);
    sm.Invens_Potion.Add(&panel);
    for (int o = 1; o <= 5; o++) BuildPotionOrbRow(panel, p, o, sm);
  }
}

// ---- Skin merge ----

// The merge tab of the hero page: star tabs, the star merged and the next, the chance, and one
// panel per merge mode (forty-four copies, twenty copies, four copies).
void BuildSkinMerge(Lobby_Hero& m, SceneObject& controller) {
  SceneObject* tab = m.UI_INVENS_1_HERO.At(2);
  // Without the merge tab nothing is made, not even the Lobby_Skin_Merge component.
  if (!tab) return;
  // The component lives on MergeScreen under the controller, while its widgets go under the hero
  // page's tab. The buttons therefore name this object as their target, not their own parent.
  auto& screen = SceneObject::Create("MergeScreen", &controller);
  auto& merge = screen.AddComponent<Lobby_Skin_Merge>();
  auto& top = SceneObject::Create("SkinMerge", tab);
  auto& stars = SceneObject::Create("Stars", &top);
  for (int t = 0; t < 6; t++) {
    // The click sends t from 0 to 5 while the caption shows 1 to 6: "Star 3" sends 2.
    auto& star = scenes::ButtonTo(stars, Num("Star", t + 1).c_str(), "Star " + std::to_string(t + 1), screen,
                                  "select_skin_top_2_skin_star", t);
    merge.Sprite_Rare_Tap.Add(&star.AddComponent<engine::Sprite>());
  }
  // These five fields are lists, but each gets a single entry here, at index 0.
  merge.Sprite_Color_Mix_4x.Add(SpriteAt(top, "FromColour", "merge_star"));
  merge.Label_Rare_Mix_4x.Add(LabelAt(top, "From"));
  merge.Sprite_Color_Mix_4x_NEXT.Add(SpriteAt(top, "ToColour", "merge_star"));
  merge.Label_Rare_Mix_4x_NEXT.Add(LabelAt(top, "To"));
  merge.Label_Persent_Next.Add(LabelAt(top, "Chance"));
  // Collects the objects behind the hero page's merge mode tabs, in the order of that list. The
  // tabs must have been made and listed before this runs, or BTN_TAPS stays empty.
  m.Sprite_Tap_1_2_Merge.Each([&](std::int32_t, engine::Sprite& face) { merge.BTN_TAPS.Add(&face.Object()); });

  // Makes the Fill and Merge pair of one mode. Only Merge has a face sprite, and that is what
  // comes back, for the mode's Sprite_Btn field.
  auto buttons = [&](SceneObject& panel, const char* fill, const char* mix) -> engine::Sprite* {
    scenes::ButtonTo(panel, "Fill", "Fill", screen, fill);
    return Press(panel, "Merge", "Merge", screen, mix).GetComponent<engine::Sprite>();
  };
  // Shared by the two modes that show a running count instead of slots. List positions matter: in
  // the first list 0 is "Copies in" and 1 is "Merged", in the second 0 is the frame and 1 the
  // back.
  auto counted = [&](SceneObject& panel, SceneList<SceneObject>& on, SceneList<engine::Sprite>& frames,
                     engine::Handle<engine::Label>& counter) {
    on.Clear();
    frames.Clear();
    on.Add(&scenes::Text(panel, "Filling", "Copies in"));
    on.Add(&scenes::Text(panel, "Merged", "Merged"));
    frames.Add(SpriteAt(panel, "Frame", "frame_round"));
    frames.Add(SpriteAt(panel, "Back", "frame_bg"));
    counter = LabelAt(panel, "Count");
  };
  // Panels 0, 1 and 2 are the modes for 44, 20 and 4 copies. Each is checked by itself, so a
  // missing panel leaves just that mode's fields unset.
  if (SceneObject* forty = m.UI_INVENS_1_2_MERGE.At(0)) {
    counted(*forty, merge.Ob_Skin_Mix_44x_On, merge.Sprite_Skin_Mix_44x_Frame, merge.Label_numb_Mix_44x);
    for (int k = 0; k < 2; k++) merge.FX_ON_Skin_Mix_44x.Add(&scenes::Text(*forty, Num("Ready", k).c_str(), "Ready"));
    merge.Sprite_Btn_Mix_44x = buttons(*forty, "to_into_skinmix_44x", "tomix_skin_44x");
  }
  if (SceneObject* twenty = m.UI_INVENS_1_2_MERGE.At(1)) {
    counted(*twenty, merge.Ob_Skin_Mix_20x_On, merge.Sprite_Skin_Mix_20x_Frame, merge.Label_numb_Mix_20x);
    // A single object, where the other two modes keep a list of two "Ready" marks.
    merge.FX_ON_Skin_Mix_20x = &scenes::Text(*twenty, "Ready", "Ready");
    merge.Sprite_Btn_Mix_20x = buttons(*twenty, "to_into_skinmix_20x", "tomix_skin_20x");
  }
  if (SceneObject* four = m.UI_INVENS_1_2_MERGE.At(2)) {
    // Each slot adds one entry to four lists, so slot 1 is index 0 in all of them. An Add left out
    // for one slot would pair later skins with the wrong frame.
    for (int i = 0; i < 4; i++) {
      auto& slot = SceneObject::Create(Num("Slot", i + 1), four);
      merge.Ob_Skin_Mix_4x_Lock.Add(&scenes::Text(slot, "Empty", "(empty)"));
      merge.Sprite_Skin_Mix_4x.Add(SpriteAt(slot, "Skin"));
      merge.Sprite_Skin_Mix_4x_Frame_Back.Add(SpriteAt(slot, "Back", "frame_bg"));
      merge.Sprite_Skin_Mix_4x_Frame_Round.Add(SpriteAt(slot, "Frame", "frame_round"));
    }
    for (int k = 0; k < 2; k++) merge.FX_ON_Skin_Mix_4x.Add(&scenes::Text(*four, Num("Ready", k).c_str(), "Ready"));
    merge.Sprite_Btn_Mix_4x = buttons(*four, "to_into_skinmix", "tomix_skin");
  }
}

// ---- Item books ----

// A button that carries the cell's number (or its pair) to a handler of the controller.
template <class Messenger>
SceneObject& Carrier(SceneObject& parent, const char* name, const char* caption, SceneObject& controller,
                     const char* handler) {
  auto& o = SceneObject::Create(name, &parent);
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(caption); });
  o.AddComponent<engine::Button>();
  // Sets the receiver and the handler name only. The number or pair that the messenger sends is
  // not filled in here.
  o.AddComponent<Messenger>([&](Messenger& msg) {
    msg.target = &controller;
    msg.functionName = handler;
  });
  return o;
}

// Makes one book cell for whichever cell type the list holds; the types share the field names used
// here. The caller sets what is particular to a type, such as Eq_Type or Plus_Index, on the
// returned cell.
template <class Cell>
Cell& BookCell(SceneObject& panel, int n, SceneObject& controller, const char* claim) {
  auto& o = SceneObject::Create(Num("No", n), &panel);
  auto* icon = &o.AddComponent<engine::Sprite>();
  return o.AddComponent<Cell>([&](Cell& c) {
    c.Numb = n;
    c.Sprite_Icon = icon;
    c.Label_No_Numb = LabelAt(o, "No");
    // Index 0 is the frame and 1 the back.
    c.Sprite_Flame[0] = SpriteAt(o, "Frame", "frame_round");
    c.Sprite_Flame[1] = SpriteAt(o, "Back", "frame_bg");
    c.OB_LOCKED = &scenes::Text(o, "Locked", "Locked");
    // The test is made at compile time. An equipment cell shares its class across ten slot types,
    // so its Info and Claim use the array messenger, which has room for more than the cell's
    // number. Other cells claim through BtnMsg.
    if constexpr (std::is_same_v<Cell, Lobby_eq_Book>) {
      c.OB_BOOK_INFOR = &Carrier<BtnMsg_Array>(o, "Info", "Info", controller, "toinfor_book_eq");
      c.OB_BOOK_GETGEM = &Carrier<BtnMsg_Array>(o, "Claim", "Claim gems", controller, claim);
    } else {
      // Here Info is plain text with no click, unlike the equipment cell's button.
      c.OB_BOOK_INFOR = &scenes::Text(o, "Info", "Info");
      c.OB_BOOK_GETGEM = &Carrier<BtnMsg>(o, "Claim", "Claim gems", controller, claim);
    }
  });
}

// Puts the book manager and the list holder on one BookScreen object and hands the holder to
// Lobby_Books. Clicks are split: "Claim all" goes to BookScreen, while the buttons of a single
// cell go to the controller.
void BuildBooks(Lobby_Books& m, SceneObject& controller) {
  using Counts = ShippedTableCounts;
  auto& screen = SceneObject::Create("BookScreen", &controller);
  auto& books = screen.AddComponent<Lobby_Book_Manager>();
  auto& div = screen.AddComponent<UI_SetUI_Div>();
  m.Script_SetUI_Div = &div;
  // The book page has a panel per slot type 0 to 13, then the pets' (slot type 15).
  auto panel_of = [&](int type) -> SceneObject* {
    // Types 0 to 13 use the panel of the same index and type 15 uses panel 14. Type 14 and those
    // above 15 have no panel and give null.
    if (type < 14) return m.UI_INVEN_9_BOOK.At(type);
    return type == 15 ? m.UI_INVEN_9_BOOK.At(14) : nullptr;
  };
  // Runs over all 20 type numbers so that both lists can be indexed by type. Types without a panel
  // get null, which keeps type 15 at index 15.
  for (int t = 0; t < 20; t++) {
    SceneObject* panel = panel_of(t);
    books.Label_Now_On.Add(panel ? LabelAt(*panel, "Counter") : nullptr);
    books.Sprite_Btn_Getgem_All.Add(
        panel ? Press(*panel, "ClaimAll", "Claim all", screen, "toget_gem_all", t).GetComponent<engine::Sprite>()
              : nullptr);
  }
  auto grid = [&](auto& list, int type, const char* claim) {
    using Cell = std::remove_reference_t<decltype(*list.At(0))>;
    // The list is emptied before the panel check, so a missing panel leaves an empty list rather
    // than old cells.
    list.Clear();
    SceneObject* panel = panel_of(type);
    if (!panel) return;
    // Cells are numbered from 1 but there is no null in front, so cell n is at index n - 1. The
    // passive lists above differ in this.
    for (int n = 1; n <= Counts::MAX_EQ_INDEX[type]; n++) {
      auto& cell = BookCell<Cell>(*panel, n, controller, claim);
      // Needed because the one list class serves ten types; the cell must be told which it belongs
      // to.
      if constexpr (std::is_same_v<Cell, Lobby_eq_Book>) cell.Eq_Type = type;
      list.Add(&cell);
    }
  };
  // Skins, weapons, shields and pets each have a list and a claim handler of their own, chosen by
  // the slot type passed here.
  grid(div.UI_INVENS_BOOKS_SKIN_DIVS, 0, "togetgem_book_skin");
  grid(div.UI_INVENS_BOOKS_WP_DIVS, 1, "togetgem_book_weapon");
  grid(div.UI_INVENS_BOOKS_SD_DIVS, 2, "togetgem_book_shield");
  grid(div.UI_INVENS_BOOKS_PET_DIVS, 15, "togetgem_book_pet");
  // Ten types share one handler and an array of lists that starts at type 3: type 3 goes to entry
  // 0, type 12 to entry 9. Type 13, the charms, is built separately below.
  for (int type = 3; type <= 12; type++) grid(div.UI_INVENS_BOOKS_EQ_DIVS[type - 3], type, "togetgem_book_eq");
  // Charms: normal, hard and hell, a hundred to a tab.
  div.UI_INVENS_BOOKS_CHARM_DIVS.Clear();
  for (int tab = 0; tab < 3; tab++) {
    SceneObject* panel = m.UI_INVEN_9_13_CHARM.At(tab);
    if (!panel) continue;
    for (int k = 1; k <= 100; k++) {
      auto& cell = BookCell<Lobby_eq13_Book>(*panel, k, controller, "togetgem_book_eq13");
      // Numb starts again at 1 on each tab, and Plus_Index holds the offset. Cell 37 of the third
      // tab has Numb 37 and Plus_Index 200; with all three panels there it is at list index 236.
      cell.Plus_Index = 100 * tab;
      div.UI_INVENS_BOOKS_CHARM_DIVS.Add(&cell);
    }
  }
}

}  // namespace

// Call this once the lobby's page holders are made and their lists filled, as the builders look
// their panels up there. The manager comes from the skills component, so that link must be set
// first too.
void BuildProgressionPanels(Lobby_Skills& skills, Lobby_Hero& hero, Lobby_Books& books, SceneObject& controller,
                            SceneObject& potionPage) {
  Lobby_2_Skill_Manager* sm = skills.Script_2_Skill_Manager.Get();
  if (SceneObject* active = skills.UI_INVENS_2_SKILL.At(0)) BuildActiveSkills(*active, skills, controller);
  BuildSkinMerge(hero, controller);
  BuildBooks(books, controller);
  // Without the manager the passives and the potion screen are left out. The active skills, merge
  // tab and books do not need it and are already built.
  if (!sm) return;
  BuildPassives(skills, *sm);
  BuildPotions(potionPage, *sm);
}
