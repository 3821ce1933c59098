// "7_Select", the world map: the world pages (the normal chapters, the event dungeons, the
// special dungeons), a panel for every game mode, the ticket shop and the top bar.

#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/EquipmentTemplates.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/RewardPopupTemplates.h"
#include "core/widgets/BtnMsg.h"
#include "core/widgets/UI_MOVE.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/UI_EQ.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/RulesText.h"
#include "world/Btn_Dg.h"
#include "world/Btn_Dungeon_0.h"
#include "world/Frame_Dg_0.h"
#include "world/Open_Dungeon_Mode.h"
#include "world/Select_Map.h"
#include "world/Top_Infor_Data.h"
#include "world/Unlock_Map_Select.h"

namespace {

using engine::SceneObject;

// Sets both the number of chapter icons on the world page and the number of chapter panels. Both
// loops count from 1 to this value, so with 6 their lists hold seven elements, element 0 being
// null.
constexpr int kChapters = 6;  // the rules' last chapter

// A mode's name as every screen writes it: the interface text the rules name the mode by (the
// stage lines, the battle's title, the lobby's dungeon board), read from the language table.
// Mode 8's text ends in a space, for the grade number the rules write after it.
std::string ModeName(int mode) {
  const int text = DB_Dungeon_Manager::ModeNameText(mode);
  // A mode without a name text gets an empty name, and its title and captions then stay blank.
  if (text == 0) return {};
  std::string name = RulesText::UiOrEmpty(text);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

SceneObject& Node(SceneObject& parent, std::string name) { return SceneObject::Create(std::move(name), &parent); }

// Returns the component, not the object it sits on, because the screens' fields hold components. A
// caller that needs the object, for instance to hide it, goes through Object().
engine::Label* LabelIn(SceneObject& parent, const char* name, std::string text = {}) {
  return scenes::Text(parent, name, std::move(text)).GetComponent<engine::Label>();
}

engine::Sprite* SpriteIn(SceneObject& parent, const char* name, std::string sprite) {
  return scenes::Picture(parent, name, std::move(sprite)).GetComponent<engine::Sprite>();
}

SceneObject& Button(SceneObject& parent, const char* name, std::string caption, SceneObject& target, const char* method,
                    engine::Arg arg = {}) {
  return scenes::ButtonTo(parent, name, std::move(caption), target, method, std::move(arg));
}

// A further picture drawn on an object's own place (a frame or a glow): one more sprite on it,
// so the terminal lists the object once.
engine::Sprite* Layer(SceneObject& object, std::string sprite) {
  // The new sprite's pointer is handed back because the object then carries several sprites, and a
  // lookup by type would not say which one is meant.
  return &object.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(std::move(sprite)); });
}

engine::Collider* TapArea(SceneObject& object) { return &object.AddComponent<engine::BoxCollider>(); }

// A button that holds a number and calls `method` on `target` with it when tapped.
SceneObject& NumberButton(SceneObject& parent, const char* name, std::string caption, SceneObject& target,
                          const char* method) {
  auto& o = Node(parent, name);
  // The button component gets no target of its own. The target and the method name are stored in
  // the BtnMsg below, which is what sets this builder apart from Button.
  o.AddComponent<engine::Button>();
  o.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(std::move(caption)); });
  o.AddComponent<BtnMsg>([&](BtnMsg& b) {
    b.target = &target;
    b.functionName = method;
  });
  return o;
}

engine::FillBar* Bar(SceneObject& parent, const char* name) {
  auto& o = Node(parent, name);
  // The sprite has to exist before the bar, since the bar's setup takes its address as the
  // foreground.
  auto& fill = o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_star"); });
  return &o.AddComponent<engine::FillBar>([&](engine::FillBar& b) { b.SetForeground(&fill); });
}

UI_MOVE* Slide(SceneObject& panel) {
  return &panel.AddComponent<UI_MOVE>([](UI_MOVE& m) { m.Animation_Move = "UI_Slide_In"; });
}

// ---- The top bar ----

void BuildTop(SceneObject& canvas, Select_Map& map) {
  // Gathers the labels in a Top_Infor_Data on the bar's own object and hands that to the map at
  // the end, so the map reaches the currencies and potions through one pointer.
  auto& top = Node(canvas, "Top");
  auto& bar = top.AddComponent<Top_Infor_Data>();
  bar.Label_Gold = LabelIn(top, "Gold");
  bar.Label_Gem = LabelIn(top, "Gem");
  bar.Label_Ruby = LabelIn(top, "Ruby");
  // The order of the names fixes the indices in Label_Potion: red 0, green 1, purple 2, blue 3.
  // Reordering them would show the counts under the wrong names.
  for (const char* name : {"Potion_Red", "Potion_Green", "Potion_Purple", "Potion_Blue"})
    bar.Label_Potion.Add(LabelIn(top, name));
  map.TOP_INFOR_DATA = &bar;
}

// ---- The world pages ----

void BuildModeButton(SceneObject& page, Select_Map& mapComponent, Unlock_Map_Select& unlock, SceneObject& map, int mode,
                     const char* name, const char* method) {
  auto& b = Button(page, name, ModeName(mode), map, method);
  // The parts are filed under the mode number itself, not appended. That is why the events page
  // can fill 9 to 11 before the special page fills 1 to 8.
  Unlock_Map_Select::ModeButton& parts = unlock.Mode_Buttons[mode];
  parts.Collider_BTN = TapArea(b);
  auto& lock = scenes::Picture(b, "Lock", "icon_lock");
  parts.OB_LOCK_BTN = &lock;
  // The level label hangs under the lock picture, not under the button, so it belongs to the lock
  // that is shown or hidden.
  parts.Label_Unlock_Lv = LabelIn(lock, "Level");
  parts.RedIcon = &scenes::Picture(b, "Red", "icon_red");
  (void)mapComponent;
}

void BuildWorld(SceneObject& canvas, SceneObject& mapObject, Select_Map& map, Unlock_Map_Select& unlock) {
  // Builds the three pages in index order, then the parts that look up finished pages: ticket
  // counters, arrows, red dots and tutorial arrows. Those later steps find their objects by name,
  // so renaming a tab, page or mode button here means changing the lookups too.
  auto& world = Node(canvas, "World");
  map.UI_ALL.Add(&world);
  map.Label_Wolrd = LabelIn(world, "Name");
  map.Sprite_World_Color = SpriteIn(world, "Color", "world_band");
  Button(world, "Back", "Lobby", mapObject, "toback");
  auto& tabs = Node(world, "Tabs");
  const char* tabNames[] = {"Chapters", "Events", "Dungeons"};
  // The tab's number goes out as the argument of "totap_world" and equals the page's index in
  // UI_WORLD: 0 for the chapters, 1 for the events, 2 for the dungeons. Tabs and pages must keep
  // the same order.
  for (int w = 0; w < 3; w++) {
    auto& tab = Button(tabs, tabNames[w], tabNames[w], mapObject, "totap_world", w);
    map.Label_World_Tap_Top.Add(tab.GetComponent<engine::Label>());
    map.Sprite_World_Tap_Top.Add(&tab.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("tab"); }));
  }

  // Page 0: the chapters of the normal stages.
  auto& chapters = Node(world, "World_0");
  map.UI_WORLD.Add(&chapters);
  // Null placeholders fill element 0, so that a chapter's number is its index in these three
  // lists. Chapter 1 lands at index 1, and the tap on its icon sends the same 1.
  map.Sprite_Chapter_Map.Add(nullptr);
  map.Collider_Chapter_Map.Add(nullptr);
  map.OB_LOCKIMG_Chapter.Add(nullptr);
  for (int c = 1; c <= kChapters; c++) {
    const std::string name = "Chapter_" + std::to_string(c);
    auto& icon = Button(chapters, name.c_str(), "Chapter " + std::to_string(c), mapObject, "toselect_chapter", c);
    map.Sprite_Chapter_Map.Add(
        &icon.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("map_chapter"); }));
    map.Collider_Chapter_Map.Add(TapArea(icon));
    map.OB_LOCKIMG_Chapter.Add(&scenes::Picture(icon, "Lock", "icon_lock"));
  }
  // A single arrow for the whole chapters page, not one per chapter.
  unlock.OB_ARROW_MAP_1 = &scenes::Picture(chapters, "Arrow", "tuto_arrow");

  // Page 1: the event dungeons.
  auto& events = Node(world, "World_1");
  map.UI_WORLD.Add(&events);
  // The mode number picks the slot in Mode_Buttons, the object name serves the later lookups, and
  // the method name is what a tap calls on the map. The three have to agree for each button.
  BuildModeButton(events, map, unlock, mapObject, 9, "Mode_9", "toselect_9");
  BuildModeButton(events, map, unlock, mapObject, 10, "Mode_10", "toselect_10");
  BuildModeButton(events, map, unlock, mapObject, 11, "Mode_11", "toselect_11");

  // Page 2: the special dungeons.
  auto& special = Node(world, "World_2");
  map.UI_WORLD.Add(&special);
  BuildModeButton(special, map, unlock, mapObject, 1, "Mode_1", "toselect_bossraid");
  BuildModeButton(special, map, unlock, mapObject, 2, "Mode_2", "toselect_beastforest");
  BuildModeButton(special, map, unlock, mapObject, 3, "Mode_3", "toselect_treasure");
  BuildModeButton(special, map, unlock, mapObject, 4, "Mode_4", "toselect_4_nazaric");
  BuildModeButton(special, map, unlock, mapObject, 5, "Mode_5", "toselect_5");
  BuildModeButton(special, map, unlock, mapObject, 6, "Mode_6", "toselect_6");
  BuildModeButton(special, map, unlock, mapObject, 7, "Mode_7", "toselect_7");
  BuildModeButton(special, map, unlock, mapObject, 8, "Mode_8", "toselect_8");

  // The ticket counters of the modes with tickets or daily entries, by mode.
  for (int mode = 0; mode <= 7; mode++) {
    // Mode 0 has no button on this page and mode 4 has no counter, so both add null without
    // touching the looked-up button. The nulls keep the index equal to the mode: the label of mode
    // 5 is element 5.
    const bool counted = mode != 0 && mode != 4;
    SceneObject* button = special.Find("Mode_" + std::to_string(mode));
    map.Label_Ticket.Add(counted ? LabelIn(*button, "Ticket") : nullptr);
  }

  // Each page's arrows to the pages beside it: none where no page lies, so the last page has no
  // ">" to tap and the first no "<".
  for (int w = 0; w < map.UI_WORLD.Length(); w++) {
    // This must run after the three pages are in UI_WORLD, as its length decides which arrows
    // exist. Page 0 gets only "Right", page 1 gets both, and page 2 gets only "Left", because 2 +
    // 1 is not below 3.
    SceneObject& page = *map.UI_WORLD[w];
    if (w > 0) Button(page, "Left", "<", mapObject, "toleft_world");
    if (w + 1 < map.UI_WORLD.Length()) Button(page, "Right", ">", mapObject, "toright_world");
  }

  // The summary red dots, each on a way to the page of the modes that light it: the special
  // dungeons' tab and the events page's ">" lead to the special dungeons; the events tab and the
  // special page's "<" to the event dungeons; the chapters page's ">" passes both pages.
  unlock.RedIcon_Sp_Dungeon = &scenes::Picture(*tabs.Find("Dungeons"), "Red", "icon_red");
  unlock.RedIcon_Sp_Dungeon2 = &scenes::Picture(*world.Find("World_1/Right"), "Red", "icon_red");
  unlock.EventDungeonDots.Add(&scenes::Picture(*tabs.Find("Events"), "Red", "icon_red"));
  unlock.EventDungeonDots.Add(&scenes::Picture(*world.Find("World_2/Left"), "Red", "icon_red"));
  unlock.AllDungeonDots.Add(&scenes::Picture(*world.Find("World_0/Right"), "Red", "icon_red"));
  unlock.TUTO_ARROW_SP_DUNGEON = &scenes::Picture(*tabs.Find("Dungeons"), "Arrow", "tuto_arrow");
  // Element 0 stays null so that the list is indexed by mode, up to 11.
  unlock.TUTO_ARROW_SP_DUNGEON_ICONS.Add(nullptr);
  for (int mode = 1; mode <= 11; mode++) {
    // Modes 9 to 11 live on the events page and the lower ones on the special page: mode 10 is
    // found at "World_1/Mode_10", mode 4 at "World_2/Mode_4".
    SceneObject* button = world.Find((mode >= 9 ? "World_1/Mode_" : "World_2/Mode_") + std::to_string(mode));
    unlock.TUTO_ARROW_SP_DUNGEON_ICONS.Add(&scenes::Picture(*button, "Arrow", "tuto_arrow"));
  }
}

// ---- The chapter panels (mode 0) ----

void BuildChapter(SceneObject& modePanel, SceneObject& mapObject, Select_Map& map, int chapter) {
  // Builds one chapter's panel: ten stage buttons, the drops of those stages, three star rewards
  // and the difficulty choice. The panel's Frame_Dg_0 receives the pointers to most of these
  // parts, while the stage buttons keep theirs in their own Btn_Dg_0.
  auto& panel = Node(modePanel, "Chapter_" + std::to_string(chapter));
  // The list is appended to, so the panels must be built in chapter order after the null that
  // BuildModes puts at element 0. Then UI_CHAPTER[3] is chapter 3.
  map.UI_CHAPTER.Add(&panel);
  auto& frame = panel.AddComponent<Frame_Dg_0>([&](Frame_Dg_0& f) { f.Chapter = chapter; });
  frame.Label_Chapter_Name = LabelIn(panel, "Name");
  frame.Bar_Star = Bar(panel, "Stars");

  auto& stages = Node(panel, "Stages");
  auto& drops = Node(panel, "Drops");
  // The drop lists are indexed by the stage's place in the chapter, 1 to 10, hence the null at
  // element 0 of each one. A new per-stage list needs the same placeholder.
  for (auto* list : {&frame.Label_No_Equipment, &frame.Label_No_Artipact}) list->Add(nullptr);
  for (auto* list : {&frame.Sprite_Eq, &frame.Sprite_Frame_Eq_Bg, &frame.Sprite_Frame_Eq_Round, &frame.Sprite_Artipact,
                     &frame.Sprite_Frame_Artipact_Bg, &frame.Sprite_Frame_Artipact_Round})
    list->Add(nullptr);
  frame.UI_GETED_EQ.Add(nullptr);
  frame.UI_GETED_ARTIPACT.Add(nullptr);
  for (int k = 1; k <= 10; k++) {
    // The stage number runs on across chapters while the caption counts within one. Chapter 3 with
    // k = 4 gives 10 * 3 - 10 + 4 = 24, shown as "Stage 3-4"; the last stage of chapter 6 is 60.
    const int stage = 10 * chapter - 10 + k;
    const std::string place = std::to_string(chapter) + "-" + std::to_string(k);

    // The stage button: tapping an open stage enters it.
    auto& b = Node(stages, "Stage_" + std::to_string(k));
    b.AddComponent<engine::Button>();
    b.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText("Stage " + place); });
    engine::Collider* area = TapArea(b);
    // The call to the map goes through this component, which holds the target and method, so the
    // plain button above is left unset. It carries the running stage number, such as 24, not the
    // place k.
    auto& dg = b.AddComponent<Btn_Dg_0>([&](Btn_Dg_0& d) {
      d.stage = stage;
      d.target = &mapObject;
      d.functionName = "togo_mode_0";
    });
    dg.Collider_EnterBtn = area;
    dg.BTN_ENTER = &scenes::Text(b, "Enter", "[ffd700]next[-]");
    dg.BTN_CLEARED = &scenes::Text(b, "Cleared", "[99ff00]cleared[-]");
    dg.BTN_LOCKED = &scenes::Picture(b, "Locked", "icon_lock");
    auto& stars = Node(b, "Stars");
    // Element 0 is an empty object instead of null, so the stars sit at indices 1 to 3 and element
    // 0 can still be used like the others.
    dg.OB_STAR.Add(&Node(stars, "Star_0"));
    for (int s = 1; s <= 3; s++) dg.OB_STAR.Add(&scenes::Text(stars, ("Star_" + std::to_string(s)).c_str(), "*"));
    dg.Label_Stage.Add(LabelIn(b, "Number"));
    dg.Label_Stage.Add(LabelIn(b, "Number_Shadow"));
    dg.Label_Lv = LabelIn(b, "Lv");
    // Hidden labels would only repeat the caption on the terminal.
    dg.Label_Stage[0]->Object().SetActive(false);
    dg.Label_Stage[1]->Object().SetActive(false);

    // The stage's drops: its equipment and its charm at the chosen difficulty.
    auto& cell = Node(drops, "Drop_" + std::to_string(k));
    auto& eq = scenes::Picture(cell, "Eq", "eq");
    // The piece's sprite is fetched before the two layers are added. At this point it is the one
    // sprite on the object, so the lookup cannot return a frame instead.
    frame.Sprite_Eq.Add(eq.GetComponent<engine::Sprite>());
    frame.Sprite_Frame_Eq_Bg.Add(Layer(eq, "frame_bg"));
    frame.Sprite_Frame_Eq_Round.Add(Layer(eq, "frame_round"));
    // This label has no text yet and sits on the picture's own object, next to its three sprites.
    // The "Owned" text below is a child object instead, so it can be switched on its own.
    frame.Label_No_Equipment.Add(&eq.AddComponent<engine::Label>());
    frame.UI_GETED_EQ.Add(&scenes::Text(eq, "Owned", "owned"));
    auto& charm = scenes::Picture(cell, "Charm", "eq_charm");
    frame.Sprite_Artipact.Add(charm.GetComponent<engine::Sprite>());
    frame.Sprite_Frame_Artipact_Bg.Add(Layer(charm, "frame_bg"));
    frame.Sprite_Frame_Artipact_Round.Add(Layer(charm, "frame_round"));
    frame.Label_No_Artipact.Add(&charm.AddComponent<engine::Label>());
    frame.UI_GETED_ARTIPACT.Add(&scenes::Text(charm, "Owned", "owned"));
  }

  auto& rewards = Node(panel, "Rewards");
  // The claim methods match the star steps by position. Ten stages with up to three star objects
  // each make 30, so the third step equals a full chapter. Unlike the drop lists, the reward lists
  // start at 0, and the 20-star reward is element 1.
  const char* claims[] = {"reward_star_10", "reward_star_20", "reward_star_30"};
  for (int j = 0; j < 3; j++) {
    const std::string stars = std::to_string(10 * (j + 1));
    auto& reward = Node(rewards, "Reward_" + stars);
    frame.Sprite_GET_REWARD.Add(
        &reward.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("reward"); }));
    frame.Sprite_Get_Reward_Box.Add(SpriteIn(reward, "Box", "box"));
    frame.Label_Get_Reward_Box.Add(LabelIn(reward, "Count"));
    // A claim goes to the map object, not to this panel, although the parts of the reward are
    // stored in the panel's frame.
    frame.OB_BTN_GET_REWARD.Add(&NumberButton(reward, "Claim", "Claim " + stars + " stars", mapObject, claims[j]));
    frame.OB_GETED_REWARD.Add(&scenes::Text(reward, "Claimed", "claimed"));
  }

  auto& difficulty = Node(panel, "Difficulty");
  const char* levels[] = {"Normal", "Hard", "Hell"};
  for (int d = 0; d < 3; d++) {
    // The target here is the panel itself, where Frame_Dg_0 sits, and the argument is 0 for
    // Normal, 1 for Hard and 2 for Hell. The sprites are added in the same order, so the argument
    // is also the index in Sprite_Btn_Difficult.
    auto& b = Button(difficulty, levels[d], levels[d], panel, "todifficult", d);
    frame.Sprite_Btn_Difficult.Add(&b.AddComponent<engine::Sprite>());
  }
}

// ---- The dungeon panels (modes 1, 2, 9, 10, 11) ----

// The parts every dungeon panel has: names, level, steppers, enter and sweep.
void BuildPanelParts(SceneObject& panel, Open_Dungeon_Mode& p, bool wideSteps) {
  // The steppers, Enter and Sweep call their methods on the panel passed in, so p must be a
  // component of that same object. The three callers keep to this by adding p to the object right
  // before the call.
  p.ANI_MODE = Slide(panel);
  p.Label_Name_Top = LabelIn(panel, "Name");
  p.Label_Name_Stage = LabelIn(panel, "Stage");
  p.Label_Stage_Number = LabelIn(panel, "Number");
  p.Label_Lv = LabelIn(panel, "Lv");
  p.Sprite_Bg = SpriteIn(panel, "Map", "MAP");
  p.Sprite_Boss_Icon = SpriteIn(panel, "Boss", "boss");
  p.BTN_LEFT = &Button(panel, "Left", "<", panel, "toleft_mode");
  p.BTN_RIGHT = &Button(panel, "Right", ">", panel, "toright_mode");
  // The far steppers exist for modes 1, 2, 10 and 11 but not for 9. No pointer to them is kept in
  // p, so p cannot hide them the way it can BTN_LEFT and BTN_RIGHT.
  if (wideSteps) {
    Button(panel, "Left_Far", "<<", panel, "toleft_mode_10");
    Button(panel, "Right_Far", ">>", panel, "toright_mode_10");
  }
  // Enter, Sweep and the sweep's lock text share one parent, so they can be switched together
  // through BTN_MODE_GO_ALL. The stage's own lock text hangs on the panel outside this group and
  // is not affected by it.
  auto& go = Node(panel, "Go");
  p.BTN_MODE_GO_ALL = &go;
  auto& enter = Button(go, "Enter", "Enter", panel, "togo_mode");
  p.Sprite_Alpha_Go_Mode = &enter.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_go"); });
  auto& sweep = Button(go, "Sweep", "Sweep", panel, "togo_mode_pass");
  p.Sprite_Alpha_Go_Mode_Pass =
      &sweep.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_pass"); });
  p.BTN_MODE_GO_PASS = &sweep;
  // The sweep button and the text that stands in for it are kept as separate fields, so one can be
  // shown in place of the other while Enter stays.
  p.BTN_MODE_GO_PASS_LOCK = &scenes::Text(go, "Sweep_Lock", "sweep: clear the stage first");
  p.BTN_MODE_LOCK = &scenes::Text(panel, "Lock", "locked: clear the stage before");
}

Open_Dungeon_Mode& BuildDungeonPanel(SceneObject& modes, SceneObject& mapObject, Select_Map& map, int mode) {
  // The name is read once and used twice, as the panel's title and as the start of the captions in
  // the stage list, where stage 7 reads as the name followed by 7.
  const std::string title = ModeName(mode);
  auto& panel = Node(modes, "Mode_" + std::to_string(mode));
  map.UI_MODE.Add(&panel);
  scenes::Text(panel, "Title", title);
  // Close and the ticket shop are answered by the map, whereas the steppers and Enter on page 0
  // are answered by the page's own component.
  Button(panel, "Close", "Close", mapObject, "CloseUI");
  Button(panel, "Tickets", "Ticket shop", mapObject, "toticketshop");

  // Two sub-pages: the panel itself, and the list of the mode's stages.
  auto& tabs = Node(panel, "Tabs");
  auto& page0 = Node(panel, "Page_0");
  auto& page1 = Node(panel, "Page_1");
  // Each of these choices treats every mode other than 1 as mode 2, so a call with a third mode
  // would add its pages and tabs to mode 2's lists.
  auto& pages = mode == 1 ? map.INVEN_MODE_1 : map.INVEN_MODE_2;
  auto& tabSprites = mode == 1 ? map.Sprite_Tap_Mode_1 : map.Sprite_Tap_Mode_2;
  const char* tapMethod = mode == 1 ? "totap_mode_1" : "totap_mode_2";
  pages.Add(&page0);
  pages.Add(&page1);
  // The tab's argument t is also the index of its page in the list: 0 opens the panel and 1 the
  // stage list. The pages were added in that order above.
  for (int t = 0; t < 2; t++) {
    auto& tab = Button(tabs, t == 0 ? "Panel" : "List", t == 0 ? "Panel" : "Stage list", mapObject, tapMethod, t);
    tabSprites.Add(&tab.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("tab"); }));
  }

  // The component goes on page 0, not on the outer panel, because BuildPanelParts aims its buttons
  // at the object it is given. The reference returned at the end is this one, which BuildModes
  // stores in Mode_1 or Mode_2.
  auto& p = page0.AddComponent<Open_Dungeon_Mode>([&](Open_Dungeon_Mode& d) { d.Game_Mode = mode; });
  BuildPanelParts(page0, p, true);

  const int stages = 20;  // the rules' stages of modes 1 and 2
  // Here the loop value is the stage number itself, with no chapter offset.
  for (int s = 1; s <= stages; s++) {
    auto& b = Node(page1, "Stage_" + std::to_string(s));
    b.AddComponent<engine::Button>();
    b.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(title + " " + std::to_string(s)); });
    engine::Collider* area = TapArea(b);
    Btn_Dg* dg = nullptr;
    // One setup serves both button types, since it works on their common base Btn_Dg. Only the
    // component type and the method name depend on the mode, and the wiring after the branch goes
    // through the base pointer.
    const auto setup = [&](Btn_Dg& d) {
      d.stage = s;
      d.target = &mapObject;
      d.functionName = mode == 1 ? "togo_mode_1" : "togo_mode_2";
    };
    if (mode == 1)
      dg = &b.AddComponent<Btn_Dg_1>(setup);
    else
      dg = &b.AddComponent<Btn_Dg_2>(setup);
    dg->Collider_EnterBtn = area;
    dg->BTN_ENTER = &scenes::Text(b, "Enter", "[ffd700]next[-]");
    dg->BTN_CLEARED = &scenes::Text(b, "Cleared", "[99ff00]cleared[-]");
    dg->BTN_LOCKED = &scenes::Picture(b, "Locked", "icon_lock");
    dg->Label_Stage.Add(LabelIn(b, "Number"));
    dg->Label_Stage.Add(LabelIn(b, "Number_Shadow"));
    dg->Label_Stage[0]->Object().SetActive(false);
    dg->Label_Stage[1]->Object().SetActive(false);
    dg->Label_Lv = LabelIn(b, "Lv");
    // Element 0 is the plain picture and element 1 the glow, both on the button's own object.
    dg->Sprite_On.Add(&b.AddComponent<engine::Sprite>([](engine::Sprite& sp) { sp.SetSpriteName("btn_stage"); }));
    dg->Sprite_On.Add(Layer(b, "btn_stage_glow"));
  }
  return p;
}

void BuildGoldenPanel(SceneObject& modes, SceneObject& mapObject, Select_Map& map, int mode) {
  auto& panel = Node(modes, "Mode_" + std::to_string(mode));
  map.UI_MODE.Add(&panel);
  scenes::Text(panel, "Title", ModeName(mode));
  Button(panel, "Close", "Close", mapObject, "CloseUI");
  // Modes 10 and 11 share this component type and differ by Game_Mode. There are no sub-pages, so
  // it sits directly on the panel, and the buttons made below are aimed there too.
  auto& p = panel.AddComponent<Open_Dungeon_Mode10>([&](Open_Dungeon_Mode10& d) { d.Game_Mode = mode; });
  BuildPanelParts(panel, p, true);
  p.Label_Ticket = LabelIn(panel, "Ticket");
  // The stage's drop: a summary cell, which answers "Set_Eq" with the piece's picture and colours.
  p.Drop_Items.Add(&BuildItemCell(panel, "Drop").Object());
}

void BuildEventPanel(SceneObject& modes, SceneObject& mapObject, Select_Map& map) {
  auto& panel = Node(modes, "Mode_9");
  map.UI_MODE.Add(&panel);
  scenes::Text(panel, "Title", ModeName(9));
  Button(panel, "Close", "Close", mapObject, "CloseUI");
  auto& p = panel.AddComponent<Open_Dungeon_Mode9>([](Open_Dungeon_Mode9& d) { d.Game_Mode = 9; });
  // This panel has no ten-step buttons. It has a second pair of steppers instead, which change the
  // type and not the stage.
  BuildPanelParts(panel, p, false);
  p.Label_Ticket = LabelIn(panel, "Ticket");
  auto& types = Node(panel, "Types");
  p.BTN_LEFT_TYPE = &Button(types, "Left", "< type", panel, "toleft_type");
  p.BTN_RIGHT_TYPE = &Button(types, "Right", "type >", panel, "toright_type");
  // The types count from 1, so element 0 of both lists is null. The tab "Type_2" sends 2 to
  // "totap" and its sprites are element 2.
  p.Sprite_Taps.Add(nullptr);
  p.Sprite_Taps_Avatar.Add(nullptr);
  for (int t = 1; t <= 3; t++) {
    auto& tab = Button(types, ("Type_" + std::to_string(t)).c_str(), "Type " + std::to_string(t), panel, "totap", t);
    p.Sprite_Taps.Add(&tab.AddComponent<engine::Sprite>());
    p.Sprite_Taps_Avatar.Add(SpriteIn(tab, "Avatar", "avt"));
  }
  auto& avatar = scenes::Picture(panel, "Avatar", "avt");
  p.Sprite_Icon_Avator = avatar.GetComponent<engine::Sprite>();
  // The frame lists of the avatar, the material and the equipment share one order: background at
  // 0, round frame at 1.
  p.Sprite_Frame_Avator.Add(Layer(avatar, "frame_bg"));
  p.Sprite_Frame_Avator.Add(Layer(avatar, "frame_round"));
  p.Label_no_avator = LabelIn(avatar, "No");
  p.Label_avator_get_numb = LabelIn(avatar, "Pieces");
  auto& material = scenes::Picture(panel, "Material", "m");
  p.Sprite_Icon_Material = material.GetComponent<engine::Sprite>();
  p.Sprite_Frame_Material.Add(Layer(material, "frame_bg"));
  p.Sprite_Frame_Material.Add(Layer(material, "frame_round"));
  auto& eqs = Node(panel, "Equipment");
  p.Sprite_Frame_Mode_Eqs.Add(Layer(eqs, "frame_bg"));
  p.Sprite_Frame_Mode_Eqs.Add(Layer(eqs, "frame_round"));
  auto& held = scenes::Picture(panel, "Held", "avt");
  p.Sprite_Icon_Avt_Piece = held.GetComponent<engine::Sprite>();
  p.Label_Now_Avt_Piece = LabelIn(held, "Count");
}

// ---- The panels of modes 3 to 8 ----

void BuildTrialPanel(SceneObject& modes, SceneObject& mapObject, Select_Map& map, int mode) {
  const std::string n = std::to_string(mode);
  auto& panel = Node(modes, "Mode_" + n);
  map.UI_MODE.Add(&panel);
  scenes::Text(panel, "Title", ModeName(mode));
  Button(panel, "Close", "Close", mapObject, "CloseUI");
  // Any mode other than 6 is wired to Mode_7, so this builder is meant for 6 and 7 alone. The
  // parts go into a record of the map, not into a component on the panel.
  Select_Map::TrialPanel& t = mode == 6 ? map.Mode_6 : map.Mode_7;
  t.ANI = Slide(panel);
  t.Label_Stage = LabelIn(panel, "Stage");
  t.Label_Now_Stage_Max = LabelIn(panel, "Number");
  const bool six = mode == 6;
  // As the record is part of the map, the buttons target the map object. Both trial panels send
  // their taps to that one object, which is why the method names have to carry the mode.
  Button(panel, "Left", "<", mapObject, six ? "toleft_mode_6" : "toleft_mode_7");
  Button(panel, "Right", ">", mapObject, six ? "toright_mode_6" : "toright_mode_7");
  Button(panel, "Left_5", "<<", mapObject, six ? "toleft_mode_6_10" : "toleft_mode_7_10");
  Button(panel, "Right_5", ">>", mapObject, six ? "toright_mode_6_10" : "toright_mode_7_10");
  auto& go = Button(panel, "Go", "Enter", mapObject, mode == 6 ? "togo_mode_6" : "togo_mode_7");
  t.BTN_GO = &go;
  t.Sprite_Alpha_Go = &go.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_go"); });
  auto& pass = Button(panel, "Sweep", "Sweep", mapObject, mode == 6 ? "togo_mode_6_pass" : "togo_mode_7_pass");
  t.BTN_GO_PASS = &pass;
  t.Sprite_Alpha_Go_Pass = &pass.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_pass"); });
  t.BTN_GO_PASS_LOCK = &scenes::Text(panel, "Sweep_Lock", "sweep: clear the stage first");
  t.BTN_LOCK = &scenes::Text(panel, "Lock", "locked: clear the stage before");
  auto& eqs = Node(panel, "Equipment");
  t.Sprite_Frame_Eqs.Add(Layer(eqs, "frame_bg"));
  t.Sprite_Frame_Eqs.Add(Layer(eqs, "frame_round"));
}

// Adds the panels of modes 3 to 8 to UI_MODE in ascending order, with the two trial panels in
// between. The list is only appended to, so moving a block would shift the index of the panels
// after it.
void BuildPlainPanels(SceneObject& modes, SceneObject& mapObject, Select_Map& map) {
  {
    auto& panel = Node(modes, "Mode_3");
    map.UI_MODE.Add(&panel);
    scenes::Text(panel, "Title", ModeName(3));
    Button(panel, "Close", "Close", mapObject, "CloseUI");
    map.Label_Mode_3_Score = LabelIn(panel, "Score");
    auto& go = Button(panel, "Go", "Enter", mapObject, "togo_mode_3");
    map.BTN_MODE_3_GO = &go;
    // Two sprites on the same button object: element 0 is the button picture, element 1 its glow.
    map.Sprite_Mode_3_Go.Add(&go.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_go"); }));
    map.Sprite_Mode_3_Go.Add(Layer(go, "btn_go_glow"));
    Button(panel, "Sweep", "Sweep (gold)", mapObject, "togo_mode_3_pass");
    map.BTN_MODE_3_LOCK = &scenes::Text(panel, "Lock", "locked");
  }
  {
    auto& panel = Node(modes, "Mode_4");
    map.UI_MODE.Add(&panel);
    scenes::Text(panel, "Title", ModeName(4));
    Button(panel, "Close", "Close", mapObject, "CloseUI");
    // The tower has neither steppers nor a sweep: the panel shows a stage and offers a single way
    // in.
    map.Label_Mode_4_Stage = LabelIn(panel, "Stage");
    map.Label_Mode_4_Now_Stage_Max = LabelIn(panel, "Number");
    map.BTN_MODE_4_GO = &Button(panel, "Go", "Enter", mapObject, "togo_mode_4");
    map.BTN_MODE_4_LOCK = &scenes::Text(panel, "Lock", "the tower is cleared");
  }
  {
    auto& panel = Node(modes, "Mode_5");
    map.UI_MODE.Add(&panel);
    scenes::Text(panel, "Title", ModeName(5));
    Button(panel, "Close", "Close", mapObject, "CloseUI");
    map.Label_Mode_5_Stage = LabelIn(panel, "Stage");
    map.Label_Mode_5_Now_Stage_Max = LabelIn(panel, "Number");
    map.BTN_MODE_5_GO = &Button(panel, "Go", "Enter", mapObject, "togo_mode_5");
    map.BTN_MODE_5_LOCK = &scenes::Text(panel, "Lock", "locked: no entry left today");
  }
  BuildTrialPanel(modes, mapObject, map, 6);
  BuildTrialPanel(modes, mapObject, map, 7);
  {
    auto& panel = Node(modes, "Mode_8");
    map.UI_MODE.Add(&panel);
    scenes::Text(panel, "Title", ModeName(8));
    Button(panel, "Close", "Close", mapObject, "CloseUI");
    map.ANI_MODE_8 = Slide(panel);
    map.Label_Mode_8_Stage = LabelIn(panel, "Stage");
    map.Label_Mode_8_Now_Stage_Max = LabelIn(panel, "Number");
    // The field's name says 9, but it is filled from the panel of mode 8 and holds the picture of
    // the grade.
    map.Sprite_Mode_9_Now_Stage_Adv = SpriteIn(panel, "Grade", "adv");
    Button(panel, "Left", "<", mapObject, "toleft_mode_8");
    Button(panel, "Right", ">", mapObject, "toright_mode_8");
    Button(panel, "Left_5", "<<", mapObject, "toleft_mode_8_10");
    Button(panel, "Right_5", ">>", mapObject, "toright_mode_8_10");
    auto& go = Button(panel, "Go", "Enter", mapObject, "togo_mode_8");
    map.BTN_MODE_8_GO = &go;
    map.Sprite_Alpha_Go_Mode_8 = &go.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_go"); });
    map.BTN_MODE_8_LOCK = &scenes::Text(panel, "Lock", "locked: clear the grade before");
    auto& eq = scenes::Picture(panel, "Equipment", "adv");
    map.Sprite_Icon_Mode_8_Eqs = eq.GetComponent<engine::Sprite>();
    map.Label_no_Mode_8_Eqs = LabelIn(eq, "No");
    map.Sprite_Frame_Mode_8_Eqs.Add(Layer(eq, "frame_bg"));
    map.Sprite_Frame_Mode_8_Eqs.Add(Layer(eq, "frame_round"));
  }
}

void BuildModes(SceneObject& canvas, SceneObject& mapObject, Select_Map& map) {
  // UI_MODE is indexed by mode, and the order of the calls below is what makes that true: mode 0
  // here, then 1 and 2, then 3 to 8 from BuildPlainPanels, 9 from BuildEventPanel, and last 10 and
  // 11. A new mode's panel has to be added at its own place in this sequence.
  auto& modes = Node(canvas, "Modes");
  map.UI_ALL.Add(&modes);

  // Mode 0: one chapter panel per chapter (element 0 unused).
  auto& chapters = Node(modes, "Mode_0");
  map.UI_MODE.Add(&chapters);
  Button(chapters, "Close", "Close", mapObject, "CloseUI");
  // Must come before the loop, so that chapter c ends up at index c.
  map.UI_CHAPTER.Add(nullptr);
  for (int c = 1; c <= kChapters; c++) BuildChapter(chapters, mapObject, map, c);

  map.Mode_1 = &BuildDungeonPanel(modes, mapObject, map, 1);
  map.Mode_2 = &BuildDungeonPanel(modes, mapObject, map, 2);
  BuildPlainPanels(modes, mapObject, map);
  BuildEventPanel(modes, mapObject, map);
  BuildGoldenPanel(modes, mapObject, map, 10);
  BuildGoldenPanel(modes, mapObject, map, 11);
}

void BuildTicketShop(SceneObject& canvas, SceneObject& mapObject, Select_Map& map) {
  auto& shop = Node(canvas, "TicketShop");
  map.UI_ALL.Add(&shop);
  scenes::Text(shop, "Title", "Tickets for 100 gems");
  Button(shop, "Close", "Close", mapObject, "CloseUI_ticketshop");
  // The shop sells tickets for modes 1 and 2, and its lists are indexed by mode, so element 0 is
  // null in all three.
  map.Label_Ticket_inshop.Add(nullptr);
  map.Sprite_Buy_Btn_Ticket.Add(nullptr);
  map.Label_Buy_Price_Ticket.Add(nullptr);
  const char* names[] = {"Dark_Castle", "Beast_Forest"};
  for (int k = 1; k <= 2; k++) {
    // The names array counts from 0 and the modes from 1, hence k - 1. For k = 2 the row is
    // "Beast_Forest", the caption uses the name of mode 2, and the tap sends 2 to "tobuy_ticket".
    auto& row = Node(shop, names[k - 1]);
    map.Label_Ticket_inshop.Add(LabelIn(row, "Held"));
    auto& buy = Button(row, "Buy", "Buy a " + ModeName(k) + " ticket", mapObject, "tobuy_ticket", k);
    map.Sprite_Buy_Btn_Ticket.Add(
        &buy.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_buy"); }));
    map.Label_Buy_Price_Ticket.Add(LabelIn(buy, "Price"));
  }
}

// Puts the map's components on the canvas first, because the builders write their pointers into
// them. Both references stay in use while more components and children are added, so the engine
// must not move a component once it is created.
void BuildSelect() {
  auto& canvas = SceneObject::Create("Canvas");
  auto& map = canvas.AddComponent<Select_Map>();
  auto& unlock = canvas.AddComponent<Unlock_Map_Select>();
  BuildTop(canvas, map);
  // The canvas is passed twice, as the parent of the new objects and as the target of their
  // buttons, since Select_Map lives on it. World, modes and ticket shop must be built in this
  // order: they append themselves to UI_ALL as elements 0, 1 and 2.
  BuildWorld(canvas, canvas, map, unlock);
  BuildModes(canvas, canvas, map);
  BuildTicketShop(canvas, canvas, map);
  // The popups of the scene: sweep rewards, boxes and messages.
  SetRewardPopups(AddEffectManager(canvas));
}

}  // namespace

// The one function here that other files can call. It passes the builder itself, not a finished
// scene, under the name by which the scene is registered.
void RegisterSelectScene() { engine::Scenes::Register("7_Select", BuildSelect); }
