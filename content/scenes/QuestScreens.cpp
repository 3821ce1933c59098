// The lobby's quest page (a tab for each family: the daily quests, the rewards with the gifts and
// the level rewards on two tabs of their own, the stage-progress quests and the lifetime quests)
// with a red dot on each tab and on the lobby's Quests button, and the guided quest chain's
// widget in the lobby view.

#include <iterator>
#include <string>

#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/EquipmentTemplates.h"
#include "core/widgets/BtnMsg.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/UI_EQ.h"
#include "world/FastQuest.h"
#include "world/Quest_Buttons.h"
#include "world/Quest_Script.h"

namespace {

using engine::SceneObject;

// The level rewards on the page: every fifth level up to 100 (the red dot watches as far).
constexpr int kLastRewardLevel = 100;
// Number of gift rows. The check in BuildGifts ties it to the list of texts.
constexpr int kGifts = 5;
// Also the size of the name table in BuildDailies: one name too many fails to compile, but one too
// few compiles and leaves a null name.
constexpr int kDailies = 9;
// Number of lifetime quest rows, numbered 1 to 7. Their names are not set here, so no table has to
// match it.
constexpr int kRepeats = 7;

SceneObject& Node(SceneObject& parent, const std::string& name) { return SceneObject::Create(name, &parent); }
engine::Label* Text(SceneObject& parent, const std::string& name, std::string text = {}) {
  return scenes::Text(parent, name.c_str(), std::move(text)).GetComponent<engine::Label>();
}
engine::Sprite* Face(SceneObject& o, const char* sprite) {
  return &o.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
}
engine::FillBar* Bar(SceneObject& parent) {
  auto& o = Node(parent, "Bar");
  // The sprite is made first because the bar stretches or cuts it as its foreground and needs its
  // address.
  auto& fill = o.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_quest"); });
  return &o.AddComponent<engine::FillBar>([&](engine::FillBar& f) { f.SetForeground(&fill); });
}
// Takes no argument for the call. Callers that need one set it afterwards on the Button component,
// as BuildGuidedQuest does.
SceneObject& Button(SceneObject& parent, const char* name, std::string caption, SceneObject& target,
                    const char* method) {
  return scenes::ButtonTo(parent, name, std::move(caption), target, method);
}
// The dot is visible as made. RedDot below hides it, while the guided quest uses it as it is.
SceneObject& Dot(SceneObject& parent, const char* name) { return scenes::Text(parent, name, "[FF0000](!)[-]"); }
// The red dot of a tab or button: hidden until the quest controller lights it.
SceneObject& RedDot(SceneObject& on) {
  SceneObject& dot = Dot(on, "RedDot");
  dot.SetActive(false);
  return dot;
}
// The result is used without a check, so the group must already hold "Tabs/Tab0", "Tabs/Tab1" and
// so on under exactly these names. The same goes for "Panels/Panel0" in the next function.
SceneObject& Tab(SceneObject& group, int k) { return *group.Find("Tabs/Tab" + std::to_string(k)); }
SceneObject& Panel(SceneObject& group, int k) { return *group.Find("Panels/Panel" + std::to_string(k)); }

void BuildDailies(SceneObject& panel, Quest_Script& quests) {
  static const char* kNames[kDailies] = {
      "Defeat 100 monsters", "Upgrade equipment 10 times", "Draw a skin",     "Merge skins",
      "Craft 5 times",       "Clear a boss raid",          "Watch 10 videos", "Ad-free bonus",
      "Pack owner bonus"};
  quests.Invens_Quest_Daily.Clear();
  // Quests are numbered from 1, names and list entries from 0: quest 4 takes kNames[3], "Merge
  // skins", and sits at list index 3.
  for (int q = 1; q <= kDailies; q++) {
    auto& o = Node(panel, "Daily" + std::to_string(q));
    auto& row = o.AddComponent<Btn_Quest_Daily>([&](Btn_Quest_Daily& b) { b.Numb = q; });
    row.Label_Name = Text(o, "Name", kNames[q - 1]);
    row.Label_Value = Text(o, "Value");
    row.Label_GetGem = Text(o, "Reward");
    row.Bar_Value = Bar(o);
    auto& claim = Node(o, "Claim");
    claim.AddComponent<engine::Button>();
    claim.AddComponent<engine::Label>([](engine::Label& l) { l.SetText("Claim"); });
    claim.AddComponent<BtnMsg>([&](BtnMsg& b) {
      // Daily claims go to the shared Quest_Script, through QuestEnd_Daily. The other families
      // call QuestEnd on the row itself, so a change to claiming has to be made in both places.
      b.target = &quests.Object();
      b.functionName = "QuestEnd_Daily";
    });
    row.Sprite_Btn_Reward = Face(claim, "btn_quest");
    row.Btn_Reward = &claim;
    row.Btn_AllClear = &scenes::Text(o, "Done", "Done for today");
    quests.Invens_Quest_Daily.Add(&row);
  }
}

void BuildGifts(SceneObject& gifts, SceneObject& levels, Quest_Script& quests) {
  // What each gift asks, as the rules set its goal (one or two purchases for gifts 3 and 4).
  static const char* kAsks[] = {"Welcome gift", "Video channel gift (opens the channel)", "Make your first purchase",
                                "Make two purchases", "Thank-you gift"};
  // kAsks has no written size, so this compares the real number of texts with kGifts. Adding a
  // gift without its text stops the build instead of reading past the table.
  static_assert(std::size(kAsks) == kGifts);
  quests.Invens_Quest_Gift.Clear();
  for (int q = 1; q <= kGifts; q++) {
    auto& o = Node(gifts, "Gift" + std::to_string(q));
    auto& row = o.AddComponent<Btn_Quest_Gift>([&](Btn_Quest_Gift& b) { b.Numb = q; });
    row.Label_Name = Text(o, "Name", kAsks[q - 1]);
    row.Label_Value = Text(o, "Value");
    row.Bar_This = Bar(o);
    row.Item_Reward = &BuildItemCell(o, "Reward");
    // The row object is its own target; its Numb tells it which gift is claimed.
    row.Btn_Reward = &Button(o, "Claim", "Claim", o, "QuestEnd");
    row.Btn_Rewarded = &scenes::Text(o, "Claimed", "Claimed");
    row.Btn_Locked = &scenes::Text(o, "Locked", "Not yet");
    // Shown with "Claimed": a mark, so the claimed cell says its one word.
    row.UI_GETTED_REWARD = &scenes::Picture(o, "Got", "icon_received");
    quests.Invens_Quest_Gift.Add(&row);
  }
  quests.Invens_Quest_Lv.Clear();
  // Levels 5, 10 and so on to 100 give 20 rows. Level 35 is at list index 6, that is 35 / 5 - 1.
  for (int lv = 5; lv <= kLastRewardLevel; lv += 5) {
    auto& o = Node(levels, "Level" + std::to_string(lv));
    auto& row = o.AddComponent<Btn_Quest_Level>([&](Btn_Quest_Level& b) { b.Level_This = lv; });
    row.Label_Lv = Text(o, "Lv");
    row.Label_Name = Text(o, "Name");
    row.Label_Value = Text(o, "Value");
    row.Bar_Value = Bar(o);
    row.Item_Reward = &BuildItemCell(o, "Reward");
    auto& claim = Button(o, "Claim", "Claim", o, "QuestEnd");
    // Both the Button component and the face are kept apart from the object, so the claim can be
    // changed in look or response without hiding it.
    row.Collider_Get_Btn = claim.GetComponent<engine::Button>();
    row.Sprite_Get_Btn = Face(claim, "btn_quest");
    // The claim button stands for "not yet claimed" and the text below for "claimed". Both exist
    // from the start.
    row.Reward_Yet = &claim;
    row.Reward_End = &scenes::Text(o, "Claimed", "Claimed");
    row.Reward_Getted = &scenes::Picture(o, "Got", "icon_received");
    quests.Invens_Quest_Lv.Add(&row);
  }
}

void BuildProgress(SceneObject& normal, SceneObject& repeat, Quest_Script& quests) {
  quests.Invens_Quest_Normal.Clear();
  // Uses the same constant that BuildQuestPage gives to Max_Quest_Inven_Normal, so the row count
  // and the script's limit agree.
  for (int q = 1; q <= Quest_Script::kNormalQuests; q++) {
    auto& o = Node(normal, "Quest" + std::to_string(q));
    auto& row = o.AddComponent<Btn_Quest_Normal>([&](Btn_Quest_Normal& b) { b.Numb = q; });
    row.Label_Name = Text(o, "Name");
    row.Label_Value = Text(o, "Value");
    row.Label_GetGem = Text(o, "Gems");
    row.Bar_Value = Bar(o);
    auto& claim = Button(o, "Claim", "Claim", o, "QuestEnd");
    // The video button is a child of the claim button here, so hiding the claim hides both. In the
    // repeat rows below it stands beside the claim and has a field of its own.
    auto& video = Button(claim, "Video", "Claim x2 (video)", o, "QuestEnd_Video");
    // Order matters: 0 is the plain claim's face, 1 the video claim's.
    row.Sprite_Btn_Reward = {Face(claim, "btn_quest"), Face(video, "btn_video")};
    row.Btn_Reward = &claim;
    row.Btn_AllClear = &scenes::Text(o, "AllClear", "All cleared");
    quests.Invens_Quest_Normal.Add(&row);
  }
  quests.Inven_Quest_Repeat.Clear();
  for (int q = 1; q <= kRepeats; q++) {
    auto& o = Node(repeat, "Quest" + std::to_string(q));
    auto& row = o.AddComponent<Btn_Quest>([&](Btn_Quest& b) { b.Numb = q; });
    row.Label_Name = Text(o, "Name");
    row.Label_Value = Text(o, "Value");
    row.Label_GetGem = Text(o, "Gems");
    row.Bar_Value = Bar(o);
    auto& claim = Button(o, "Claim", "Claim", o, "QuestEnd");
    // Both claims call the row, through different methods, so the row can tell a doubled claim
    // from a plain one.
    auto& video = Button(o, "Video", "Claim x2 (video)", o, "QuestEnd_Video");
    row.Sprite_Btn_Reward = Face(claim, "btn_quest");
    row.Sprite_Btn_Video = Face(video, "btn_video");
    row.Btn_Reward = &claim;
    row.Btn_Video = &video;
    row.Btn_AllClear = &scenes::Text(o, "AllClear", "All cleared");
    quests.Inven_Quest_Repeat.Add(&row);
  }
}

}  // namespace

// Creates the quest controller, sets its limits, then adds the dots and rows. Both tab groups must
// already have their tabs and panels. The object must keep the name "Quests", because
// BuildQuestButtonDot finds it by that name.
void BuildQuestPage(SceneObject& questTabs, SceneObject& rewardTabs, SceneObject& controller) {
  auto& quests = Node(controller, "Quests").AddComponent<Quest_Script>([](Quest_Script& q) {
    // The same constant ends the loop over the level rows, so the script's limit and the last row
    // stay equal.
    q.MAX_LEVEL = kLastRewardLevel;
    q.Max_Quest_Inven_Normal = Quest_Script::kNormalQuests;
  });
  // Each dot sits on the tab of the family it counts; the one for any quest on the Quests
  // button (BuildQuestButtonDot), which the lobby makes after its pages.
  quests.Red_Icon_2_Daily = &RedDot(Tab(questTabs, 0));
  // The second quest tab gets a dot but no rows here: the gifts and level rewards are built in the
  // panels of the reward tabs, each of which has its own dot below.
  quests.Red_Icon_1_Speacial = &RedDot(Tab(questTabs, 1));
  quests.Red_Icon_1_2_Gift = &RedDot(Tab(rewardTabs, 0));
  quests.Red_Icon_1_1_Level = &RedDot(Tab(rewardTabs, 1));
  quests.Red_Icon_3_Normal = &RedDot(Tab(questTabs, 2));
  quests.Red_Icon_4_Repeat = &RedDot(Tab(questTabs, 3));
  // Panel numbers must match the tab numbers used for the dots above, or a dot would point the
  // player to the wrong list.
  BuildDailies(Panel(questTabs, 0), quests);
  BuildGifts(Panel(rewardTabs, 0), Panel(rewardTabs, 1), quests);
  BuildProgress(Panel(questTabs, 2), Panel(questTabs, 3), quests);
}

void BuildQuestButtonDot(SceneObject& button, SceneObject& controller) {
  // Run this after BuildQuestPage. If the controller has no "Quests" object or it lacks the
  // script, the button gets no dot and nothing else happens.
  SceneObject* holder = controller.Find("Quests");
  if (auto* quests = holder ? holder->GetComponent<Quest_Script>() : nullptr) quests->Red_Icon = &RedDot(button);
}

// Builds three forms of the widget under one object: the open view, the folded one and a button
// that brings it back. All the buttons call that object, and toopenclose gets 0 to open, 1 to fold
// and 2 to hide.
void BuildGuidedQuest(SceneObject& view) {
  auto& o = Node(view, "GuidedQuest");
  auto& chain = o.AddComponent<FastQuest>();
  auto& open = Node(o, "Open");
  chain.Label_Quest_Name = Text(open, "Goal");
  chain.Sprite_Icon_Quest = &Node(open, "Icon").AddComponent<engine::Sprite>();
  chain.Label_Quest_Reward = Text(open, "Reward");
  chain.OB_RED_ICON = &Dot(open, "Ready");
  chain.BTN_REWARD_ON = &Button(open, "Claim", "Claim", o, "toget_reward");
  chain.BTN_REWARD_OFF = &scenes::Text(open, "NotYet", "In progress");
  // The argument is set on the Button component because the local Button helper does not take one.
  Button(open, "Fold", "Fold", o, "toopenclose").GetComponent<engine::Button>()->SetArgument(1);
  Button(open, "Hide", "Hide", o, "toopenclose").GetComponent<engine::Button>()->SetArgument(2);
  auto& folded = Node(o, "Folded");
  Button(folded, "Open", "Guided quest", o, "toopenclose").GetComponent<engine::Button>()->SetArgument(0);
  chain.UI_INVENS_OPEN = &open;
  chain.UI_INVENS_CLOSE = &folded;
  // This sits beside the open and folded views, not inside them, so it can be shown while both are
  // hidden.
  auto& back = Button(o, "Hidden", "Show guided quest", o, "toopenclose");
  back.GetComponent<engine::Button>()->SetArgument(0);
  // Starts hidden, as it is of use only after the player has hidden the widget.
  back.SetActive(false);
  chain.BringBack = &back;
}
