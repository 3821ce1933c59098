/*
 * Drives the popup factory in a small test scene and checks what the player would meet: the
 * popup's text, how many popups stand, whether input is held and when it opens again. A test asks
 * the factory for a popup, lets frames or seconds pass, then reads the factory's handle to that
 * popup or the children of the popup layer. Where the result depends on what the factory sends,
 * the test first registers a template of its own and names it in the factory's fields, so this
 * must happen before the popup is made.
 */
#include "core/popups/EffectManager.h"

#include <gtest/gtest.h>

#include "core/popups/Label_Message.h"
#include "core/popups/PopupInputLock.h"
#include "core/save/PlayerNotices.h"
#include "engine/EventLog.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"
#include "tests/content/PopupTestScene.h"
#include "tests/support/core/TestEventService.h"

namespace {

// A missing popup and one without a label both give "(none)", so an expected empty text still
// proves that a popup is there.
std::string TextOf(engine::SceneObject* popup) {
  auto* label = popup ? popup->GetComponent<engine::Label>() : nullptr;
  return label ? label->Text() : std::string("(none)");
}

TEST_F(PopupTest, TheFactoryIsReachableFromItsFirstFrameOn) { EXPECT_EQ(EffectManager::instance, effects); }

TEST_F(PopupTest, LockedMessageHoldsInputUntilItsCloseButton) {
  effects->POPUP_MSG_LOCKED("Feature locked");
  engine::SceneObject* popup = effects->UI_ON_EXIST_MSG_LOCKED.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(popup), "Feature locked");
  EXPECT_FALSE(InputOpen());

  // Emptied so that the click sound found below can only come from the tap, not from the opening
  // of the popup.
  engine::EventLog::Clear();
  ASSERT_TRUE(Tap(popup->Path() + "/Close"));
  EXPECT_TRUE(InputOpen());
  EXPECT_TRUE(engine::EventLog::Contains("sound", "one-shot sfx_click"));
  EXPECT_EQ(PopupCount(), 0u);
}

TEST_F(PopupTest, NewerMessageOfASlotReplacesTheOlder) {
  effects->SystemMessage("first", 1);
  effects->SystemMessage("second", 2);
  Frames(1);
  ASSERT_EQ(PopupCount(), 1u);
  EXPECT_EQ(TextOf(&Popups()->Child(0)), "second");

  // The gold, ruby, break and offline-reward popups share one slot; material messages stack.
  effects->SystemMessage_Gold("+100", 0);
  effects->SystemMessage_Material("m1", 0, 5);
  effects->SystemMessage_Material("m2", 0, 6);
  // Four stand here: "second", the gold popup and both material ones. The ruby popup then takes
  // the gold one's place, so the count stays at four.
  Frames(1);
  EXPECT_EQ(PopupCount(), 4u);
  effects->SystemMessage_Ruby("+3", 1);
  Frames(1);
  EXPECT_EQ(PopupCount(), 4u);
  EXPECT_EQ(TextOf(effects->UI_ON_EXIST.Get()), "+3");
  // With the gold popup gone the children are "second", "m1", "m2" and "+3", so child 2 is "m2",
  // and its third argument, 6, picks the icon "m6".
  auto* icon = Popups()->Child(2).Find("Icon")->GetComponent<engine::Sprite>();
  EXPECT_EQ(icon->SpriteName(), "m6");
}

TEST_F(PopupTest, UnclosedMessagesGoAfterTheirTime) {
  effects->SYS_MSG_FULL_INVEN();  // id 214 is not in this test's table: shown empty
  EXPECT_EQ(TextOf(effects->UI_ON_EXIST_TEXT.Get()), "");
  // Runs just past two seconds with no tap, so the popup can only have gone by its own timer.
  Seconds(2.1);
  EXPECT_EQ(PopupCount(), 0u);
}

// A lock taken by a popup comes back however the popup goes, and only once no popup holds it.
class LockingToastTest : public PopupTest {
 protected:
  // The base set-up runs first because it provides the factory whose template list is changed at
  // the end.
  void SetUp() override {
    PopupTest::SetUp();
    engine::Templates::Register("TEST_LOCKING_TOAST", [](engine::SceneObject& root) {
      // The label is added before the message component, whose set-up stores a pointer to it.
      auto& label = root.AddComponent<engine::Label>();
      root.AddComponent<Label_Message>([&](Label_Message& m) {
        m.Label_This = &label;
        m.With_UI_Active = true;
      });
      // One second of life; the timer check below waits 1.1 seconds to be past it.
      engine::Destroy(root, 1.0f);
    });
    // Message type 3 now builds the locking toast. at() throws if the list has no such entry,
    // instead of writing past its end.
    effects->SystemMessageOb.at(3) = "TEST_LOCKING_TOAST";
  }
};

TEST_F(LockingToastTest, LockReturnsWhenThePopupGoesByTimerReplacementOrScene) {
  effects->SystemMessage("timed", 3);
  EXPECT_FALSE(InputOpen());
  Seconds(1.1);
  EXPECT_TRUE(InputOpen()) << "destroyed by its timer";

  // The first popup takes the lock and the second, of a type that takes none, replaces it. The
  // removal itself has to give the lock back, as nobody closes the popup.
  effects->SystemMessage("locks", 3);
  effects->SystemMessage("does not lock", 1);
  Frames(1);
  EXPECT_TRUE(InputOpen()) << "replaced by a popup that does not lock";

  // Here both lock. The older one's release must remove only its own hold, or input would open
  // under the newer popup; one holder left shows that neither too much nor too little was
  // released.
  effects->SystemMessage("older", 3);
  effects->SystemMessage("newer", 3);
  Frames(1);
  EXPECT_FALSE(InputOpen()) << "the newer popup of the same kind keeps the lock";
  EXPECT_EQ(PopupInputLock::Holders(), 1u);

  // The state survives the scene; the popup does not.
  engine::DontDestroyOnLoad(*engine::FindObject("Core"));
  // The next scene builds nothing, so nothing in it can take or give back a lock and hide a hold
  // left behind.
  engine::Scenes::Register("Empty", [] {});
  LoadScene("Empty");
  EXPECT_TRUE(InputOpen()) << "taken down with its scene";
  EXPECT_EQ(PopupInputLock::Holders(), 0u);
}

// A holder that outlives its scene keeps no hold over the next one: the new scene starts with none,
// and the close of its first popup opens input again.
TEST_F(LockingToastTest, ANewSceneStartsWithNoHolds) {
  // Only the address matters: it names the holder. The two ints of this test have the same value
  // but different addresses, so they count as two holders.
  const int survivor = 0;
  PopupInputLock::TakeForWait(&survivor, "a wait that outlives its scene");
  engine::DontDestroyOnLoad(*engine::FindObject("Core"));
  engine::Scenes::Register("Empty", [] {});
  LoadScene("Empty");
  EXPECT_TRUE(InputOpen());
  EXPECT_EQ(PopupInputLock::Holders(), 0u);
  const int popup = 0;
  PopupInputLock::TakeForWait(&popup, "a popup");
  EXPECT_FALSE(InputOpen());
  PopupInputLock::Give(&popup);
  EXPECT_TRUE(InputOpen()) << "the popup's close opens input under no one";
  // This hold was already dropped with the old scene, so giving it back late must change nothing.
  PopupInputLock::Give(&survivor);
  EXPECT_TRUE(InputOpen());
}

TEST_F(PopupTest, PowerChangeTextColoursGainsGreenAndTheRestRed) {
  // One case for each side of zero: a gain is green with a plus sign, while no change at all is
  // red like a loss and has no sign.
  struct Case {
    double power, change;
    std::string text;
  };
  const std::vector<Case> cases = {
      {1234567, 250, "Power : 1,234,567 [99FF66](+250)[-]"},
      {1000, 0, "Power : 1,000 [FF0000](0)[-]"},
      {999, -1500, "Power : 999 [FF0000](-1,500)[-]"},
  };
  for (const auto& c : cases) EXPECT_EQ(EffectManager::PowerChangeText(c.power, c.change), c.text);
  // The setting changes the word before the number; the layout, colour and sign stay the same.
  engine::Settings::SetInt("Language", 1);
  EXPECT_EQ(EffectManager::PowerChangeText(5, 1), "KoPower : 5 [99FF66](+1)[-]");
}

TEST_F(PopupTest, PowerChangePopupComesAfterAMomentAndHonoursItsSwitch) {
  effects->LOBBY_POWER_CHANGE_POPUP(100, 5);
  EXPECT_EQ(PopupCount(), 0u);
  Seconds(0.25);
  EXPECT_EQ(TextOf(effects->INS_OB_LOBBYPOPUP.Get()), "Power : 100 [99FF66](+5)[-]");

  // Asked for while the +5 popup may still stand: the count of one shows that the new popup
  // replaces it.
  effects->LOBBY_POWER_CHANGE_POPUP(90, -10);
  Seconds(0.25);
  ASSERT_EQ(PopupCount(), 1u);
  EXPECT_EQ(TextOf(&Popups()->Child(0)), "Power : 90 [FF0000](-10)[-]");

  // Waits out the -10 popup, so that the zero below means that no new one came. The half second
  // there is twice the wait that was enough for a popup to appear above.
  Seconds(3);
  engine::Settings::SetInt("popup_power", 1);
  effects->LOBBY_POWER_CHANGE_POPUP(100, 5);
  Seconds(0.5);
  EXPECT_EQ(PopupCount(), 0u);
}

// Receivers of other screens' popups, for what the factory sends them.
class Recorder : public engine::Component {
 public:
  // Kept in order of arrival, so comparing the whole list also checks the order of the messages.
  std::vector<std::string> calls;
  void toplus(int32_t n) { calls.push_back("toplus " + std::to_string(n)); }
  void tosuccess(bool b) { calls.push_back(std::string("tosuccess ") + (b ? "true" : "false")); }
  void toweapon(int32_t n) { calls.push_back("toweapon " + std::to_string(n)); }
  void toshield(int32_t n) { calls.push_back("toshield " + std::to_string(n)); }
  void Set_eq11x_Type(std::vector<int32_t> v) { calls.push_back("types " + std::to_string(v.size())); }
  void Get_eq11x_Data(std::vector<int32_t> v) { calls.push_back("indices " + std::to_string(v.size())); }
  // The class takes on no popup interface, so its methods are reached by the names in this table.
  // The table is static: built once, shared by all recorders and still valid after the return.
  const engine::MethodTable* Methods() const override {
    static const auto table = engine::MethodTable::Of<Recorder>({
        {"toplus", &Recorder::toplus},
        {"tosuccess", &Recorder::tosuccess},
        {"toweapon", &Recorder::toweapon},
        {"toshield", &Recorder::toshield},
        {"Set_eq11x_Type", &Recorder::Set_eq11x_Type},
        {"Get_eq11x_Data", &Recorder::Get_eq11x_Data},
    });
    return &table;
  }
};

// Serves two kinds of popup at once, since it takes on both interfaces: the packed material list
// and the single items of a pack.
class MaterialList : public engine::Component, public IPopupMaterialList, public IPopupGetItem {
 public:
  std::vector<int32_t> materials, counts;
  std::vector<std::vector<int32_t>> items;
  void Set_Materials(std::vector<int32_t> m, std::vector<int32_t> c) override {
    materials = std::move(m);
    counts = std::move(c);
  }
  // Appends where Set_Materials overwrites, so the size of items tells how often the factory
  // called.
  void SET_Item(int32_t slot, int32_t kind, int32_t index, int32_t count) override {
    items.push_back({slot, kind, index, count});
  }
};

TEST_F(PopupTest, FilledPopupsGetTheirMessagesInOrder) {
  engine::Templates::Register("TEST_RECORDER", [](engine::SceneObject& root) { root.AddComponent<Recorder>(); });
  effects->UIEF_UPGRADE = "TEST_RECORDER";
  effects->SMSG_GETEQ_11X = "TEST_RECORDER";
  effects->Make_UIEF_Upgrade(3, true, 1, 42);
  effects->Make_UIEF_Upgrade(4, false, 2, 42);  // a kind with no frame sends nothing more
  effects->SystemMessage_GETEQ_11X({3, 4}, {7, 8});
  std::vector<std::vector<std::string>> seen;
  // No frame has run since the popups were made, so all three are found, and they are expected in
  // the order of their making.
  for (auto* r : engine::FindComponents<Recorder>()) seen.push_back(r->calls);
  const std::vector<std::vector<std::string>> expected = {
      {"toplus 3", "tosuccess true", "toshield 42"}, {"toplus 4", "tosuccess false"}, {"types 2", "indices 2"}};
  EXPECT_EQ(seen, expected);
}

TEST_F(PopupTest, MaterialListPacksHeldMaterialsAndPacksShowTheEventBonus) {
  engine::Templates::Register("TEST_LIST", [](engine::SceneObject& root) { root.AddComponent<MaterialList>(); });
  effects->SMSG_GET_MAT_10_LOBBY_LINE = "TEST_LIST";
  effects->SMSG_IAP = std::vector<std::string>(13, "TEST_LIST");

  // The position is the material and the value its count: position 2 holds 5 and position 4 holds
  // 2. These move to the front as materials 2, 4 and counts 5, 2, and the rest of the 100 entries
  // is filled up with zeros.
  effects->Make_Popup_Materials({9, 0, 5, 0, 2});  // material 0 never counts
  auto* list = dynamic_cast<MaterialList*>(effects->Ins_UI_Break_Mat.Get());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->materials.size(), 100u);
  EXPECT_EQ((std::vector<int32_t>(list->materials.begin(), list->materials.begin() + 3)),
            (std::vector<int32_t>{2, 4, 0}));
  EXPECT_EQ((std::vector<int32_t>(list->counts.begin(), list->counts.begin() + 3)), (std::vector<int32_t>{5, 2, 0}));

  effects->Make_Popup_Iap(12);  // no event state: the template only
  EXPECT_TRUE(dynamic_cast<MaterialList*>(effects->Script_Iap_Popup.Get())->items.empty());
  {
    // The event state lives only inside this block, so both packs must be made before it ends.
    TestEventService events;
    events.ON_Event_Drop_Event_Material = true;
    events.Drop_Event_Material_Index = 90;
    effects->Make_Popup_Iap(8);
    effects->Make_Popup_Iap(5);
  }
  auto packs = engine::FindComponents<MaterialList>();
  // One list from the material popup, then packs 12, 8 and 5. Index 2 is therefore pack 8, which
  // shows 40 of event material 90, and index 3 is pack 5, which gets no bonus though the event is
  // on.
  ASSERT_EQ(packs.size(), 4u);
  EXPECT_EQ(packs[2]->items, (std::vector<std::vector<int32_t>>{{0, 100, 90, 40}}));
  EXPECT_TRUE(packs[3]->items.empty());
}

}  // namespace

namespace {

// What the console prints for "look" is the visible interface as text.
TEST_F(PopupTest, ScreenTextShowsASystemMessageAndTheLockedPopupsCloseButton) {
  effects->SystemMessage("Inventory is full", 2);
  effects->POPUP_MSG_LOCKED("Opens at level 10");
  const std::string screen = engine::UiText::Render();
  EXPECT_NE(screen.find("Canvas/Popups/SMSG_SYSTEM_2  \"Inventory is full\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("[1] Canvas/Popups/SMSG_LOCKED/Close  \"OK\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("\"Opens at level 10\""), std::string::npos) << screen;
}

}  // namespace

namespace {

TEST_F(PopupTest, ANoticePostedBeforeThePopupsExistedIsShownOnceAndStaysUntilClosed) {
  // The notices are kept outside the scene, so any left by another test would be shown here as
  // well.
  PlayerNotices::Reset();
  PlayerNotices::Post(PlayerNotices::Notice::UnreadableSave, "it does not decipher");
  auto& layer = engine::SceneObject::Create("Other");
  auto& second = AddEffectManager(layer);
  Frames(1);
  EXPECT_TRUE(PlayerNotices::Pending().empty());
  // A copy of the handle, because the factory's field moves on to the next notice while this one
  // must stay reachable.
  const engine::Handle<engine::SceneObject> first = second.UI_ON_EXIST_NOTICE;
  ASSERT_NE(first.Get(), nullptr);
  const std::string text = TextOf(first.Get());
  EXPECT_NE(text.find("could not be read (it does not decipher)"), std::string::npos) << text;
  EXPECT_NE(text.find("kept as it was"), std::string::npos) << text;

  // A toast would be gone by now; the notice waits for its close button.
  PlayerNotices::Post(PlayerNotices::Notice::SaveNotWritten, "No space left on device");
  Seconds(30);
  ASSERT_NE(second.UI_ON_EXIST_NOTICE.Get(), nullptr);
  EXPECT_NE(TextOf(second.UI_ON_EXIST_NOTICE.Get()).find("could not be saved: No space left on device."),
            std::string::npos);
  ASSERT_NE(first.Get(), nullptr) << "a second notice takes no first one down";
  // The game-services store alone: its notice says what was not stored, and guesses no remedy.
  const engine::Handle<engine::SceneObject> kept = second.UI_ON_EXIST_NOTICE;
  PlayerNotices::Post(PlayerNotices::Notice::ScoresNotWritten, "cannot write game_services.json (Bad address)");
  Frames(1);
  const std::string scores = TextOf(second.UI_ON_EXIST_NOTICE.Get());
  EXPECT_NE(scores.find("The leaderboard scores and achievements could not be saved: cannot write "
                        "game_services.json (Bad address). The game keeps them in memory and saves them as soon as "
                        "it can; if it still cannot when you quit, they are lost."),
            std::string::npos)
      << scores;
  EXPECT_EQ(scores.find("free some disk space"), std::string::npos) << scores;
  EXPECT_FALSE(InputOpen());
  // Closed from the top: each one's Close is taken once nothing covers it.
  EXPECT_EQ(WhyNotTappable(first.Get()->Path() + "/Close"),
            first.Get()->Path() + "/Close is covered by " + second.UI_ON_EXIST_NOTICE.Get()->Path());
  // Three notices are stacked, so they are closed newest first: the third, then the second held in
  // "kept", then the first. Input is expected open only after the last.
  ASSERT_TRUE(Tap(second.UI_ON_EXIST_NOTICE.Get()->Path() + "/Close"));
  ASSERT_TRUE(Tap(kept.Get()->Path() + "/Close"));
  ASSERT_TRUE(Tap(first.Get()->Path() + "/Close"));
  Frames(1);
  EXPECT_TRUE(InputOpen());
  PlayerNotices::Reset();
}

}  // namespace
