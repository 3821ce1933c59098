/*
 * Drives the save service through whole starts of the game in the test harness and checks three
 * outcomes: the record in memory, the record in the settings store, and the uploads to the cloud
 * slot. A case usually loads a scene, changes the record through Service(), calls one of its
 * methods and compares the counts of saves and uploads before and after. Frames matter: the
 * settings are written out when a frame ends and the cloud answers on later frames, so the order
 * of calls and frames is part of what is tested. Where a case spans two runs, Restart() ends the
 * first one, and the second finds only what was stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "core/State_Manager.h"
#include "core/save/DailyTakings.h"
#include "core/save/DataManager.h"
#include "core/save/GameDataWriter.h"
#include "core/save/PlayerNotices.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/save/SaveFormatError.h"
#include "core/services/DataStreamManager.h"
#include "core/social/GPC_SaveLoad.h"
#include "core/social/SocialManager.h"
#include "core/startup/Main_DontDes.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/DateTime.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/UnwrittenStores.h"
#include "engine/platform/GameServices.h"
#include "tests/core/CoreScenes.h"
#include "tests/support/core/SaveService.h"
#include "tests/support/core/TestEventService.h"

namespace {

using coretest::CoreTest;
using coretest::SaveCount;
using coretest::StoredRecord;
using coretest::StoreRecord;

using testsupport::Service;

// Matches a part of a line, so a case can name the constant words of a message. The cases that
// assert a line's absence after Restart() rely on the log starting afresh there, since the first
// run has logged the same words.
bool Logged(const EngineHarness& h, std::string_view fragment) {
  const auto lines = h.LogLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

// The stored record of a new game, before the timer keeper's first-frame repairs.
GameData StartingRecord(const std::string& userId) {
  GameData record;
  DataManager::BuildStartingRecord(record);
  // Set after the build, so the given id stands whatever the builder put in that member.
  record.User_ID = userId;
  return record;
}

// Adds the cloud side to the core fixture. Uploads are counted from the platform's event log and
// local saves by SaveCount(), so a case can show that one kind of save happened without the other.
class SaveServiceTest : public CoreTest {
 protected:
  // The scene's cloud client, or one kept across scene loads, signed in through the game-services
  // stand-in and, when asked, with its slot open.
  GPC_SaveLoad& Cloud(bool open) {
    // An existing client is reused. A new one is kept across scene loads, because a case may
    // prepare the cloud first and load its scene afterwards. The instance has to be set by the
    // time AddComponent returns, as it is dereferenced right below.
    if (!GPC_SaveLoad::instance) {
      engine::SceneObject& object = engine::SceneObject::Create("Cloud");
      engine::DontDestroyOnLoad(object);
      object.AddComponent<GPC_SaveLoad>();
    }
    GPC_SaveLoad& cloud = *GPC_SaveLoad::instance;
    // Sign-in and opening are both requests answered on a later frame, hence a frame after each.
    // The order is fixed: the client asks for the slot only once it is signed in.
    cloud.Init();
    Frames(1);
    if (open) {
      cloud.Check_Opened_And_OpenSave();
      Frames(1);
    }
    return cloud;
  }
  // The writes the client asked of the slot, one event each.
  static std::vector<std::string> Uploads() {
    // Holds every write since the log began, so a case that expects a single upload must not have
    // caused one earlier.
    std::vector<std::string> texts;
    for (const engine::Event& e : engine::EventLog::OfKind("platform"))
      if (e.text.find("write saved game") != std::string::npos) texts.push_back(e.text);
    return texts;
  }
  static std::string SlotText() {
    // Reads the slot straight from the platform, not through the client under test. The read is
    // asked for inside the open's callback, so two frames are run, one for each answer. Both
    // callbacks write to this local by reference and therefore must have run before the return. A
    // slot that does not open gives an empty text.
    std::string text;
    engine::GameServices::OpenSavedGame("My_Saved_Game", [&](engine::SavedGameHandle game, const std::string&) {
      if (game)
        engine::GameServices::ReadSavedGame(
            game, [&](auto, const engine::Bytes& data, auto) { text.assign(data.begin(), data.end()); });
    });
    engine::Engine::RunFrames(2);
    return text;
  }
};

TEST_F(SaveServiceTest, FirstRunInTheStartSceneCreatesAndStoresTheStartingRecord) {
  struct Case {
    const char* language;
    int width, height;
    int languageIndex, wideCam;
  };
  // The height to width ratio decides the camera: 2400/1080 is about 2.22, above 2, and gives 4,
  // while 1280/720 is about 1.78 and gives 1. A language the game does not know, as in the last
  // row, falls back to index 0.
  const Case cases[] = {
      {"Korean", 1080, 2400, 1, 4},           {"ChineseTraditional", 720, 1280, 4, 1},
      {"ChineseSimplified", 720, 1280, 3, 1}, {"Russian", 1080, 2160, 9, 1},  // exactly 2:1 is no notch
      {"Klingon", 720, 1280, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Start();  // a new player each time
    engine::Config::Set("device.language", std::string(c.language));
    engine::Config::Set("device.uniqueIdentifier", std::string("0123456789abcdef0123"));
    engine::Config::Set("device.screenWidth", int64_t{c.width});
    engine::Config::Set("device.screenHeight", int64_t{c.height});
    LoadScene("0_Logo");

    // The id is the last twelve of the device identifier's twenty characters, in upper case.
    EXPECT_EQ(engine::Settings::GetString("USERID"), "89ABCDEF0123");
    EXPECT_EQ(Service().gameData.User_ID, "89ABCDEF0123");
    // The fallback of -1 tells a stored 0, which the unknown language gives, from an entry that
    // was never written.
    EXPECT_EQ(engine::Settings::GetInt("Language", -1), c.languageIndex);
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat("Potion_float"), 0.3f);
    EXPECT_TRUE(engine::Settings::HasKey("auto_potion"));
    EXPECT_EQ(engine::Settings::GetInt("auto_potion", -1), 0);
    EXPECT_EQ(engine::Settings::GetInt("WideCam"), c.wideCam);
    EXPECT_TRUE(Logged(*this, "NotFound : gameData Key"));
    EXPECT_TRUE(Logged(*this, "Data Create : 데이터 생성"));
    ASSERT_NE(State_Manager::instance, nullptr);
    EXPECT_TRUE(State_Manager::instance->ON_DataManager);

    // Stored as the starting record, with the magic-shop slots the keeper fills on a new game.
    GameData expected = StartingRecord("89ABCDEF0123");
    const int products[6] = {1, 2, 3, 4, 5, 11};
    for (int i = 0; i < 6; ++i) expected.Magic_Shop_Index[i] = products[i];
    // Compares whole records, so a start that changes any member besides these six slots fails
    // here as well.
    EXPECT_TRUE(StoredRecord() == expected);
  }
}

// The settings and the device's answers are both changed between the runs. A second pass of the
// first-run setup would therefore show: the id would be made of f's and the language taken from
// the device again.
TEST_F(SaveServiceTest, SecondRunLoadsTheStoredRecordAndLeavesTheFirstRunSettings) {
  LoadScene("0_Logo");
  const std::string userId = engine::Settings::GetString("USERID");
  engine::Settings::SetInt("Language", 5);
  engine::Settings::SetInt("WideCam", 2);
  Service().gameData.gold = 77.5;
  Service().SaveData();
  // The frame's end writes the settings out, so the second run finds the saved gold and both
  // changed indexes.
  Frames(1);

  Restart();
  engine::Config::Set("device.uniqueIdentifier", std::string("ffffffffffffffffffff"));
  engine::Config::Set("device.language", std::string("German"));
  LoadScene("0_Logo");
  EXPECT_TRUE(Logged(*this, "Data Load : 기존데이터"));
  EXPECT_FALSE(Logged(*this, "Data Create"));
  EXPECT_EQ(Service().gameData.gold, 77.5);
  EXPECT_EQ(engine::Settings::GetString("USERID"), userId);
  EXPECT_EQ(engine::Settings::GetInt("Language"), 5);
  EXPECT_EQ(engine::Settings::GetInt("WideCam"), 2);
}

// The starting record and the first-run settings belong to the start scene. In another scene with
// nothing stored, the service keeps the constructor's record, writes none of these settings and
// still reports itself ready.
TEST_F(SaveServiceTest, OutsideTheStartSceneTheFreshRecordStaysUntilASave) {
  engine::Scenes::Register("1_AD", [] { engine::Templates::Instantiate("MAIN_DONTDES"); });
  LoadScene("1_AD");
  EXPECT_FALSE(engine::Settings::HasKey("USERID"));
  EXPECT_FALSE(engine::Settings::HasKey("Language"));
  EXPECT_FALSE(engine::Settings::HasKey("WideCam"));
  // A new game has 1 here, so 0 tells the constructor's record from the starting one.
  EXPECT_EQ(Service().gameData.Now_Ticket[0], 0);  // not the starting record
  EXPECT_EQ(Service().gameData.Equiped_Skin, 1);
  EXPECT_TRUE(State_Manager::instance->ON_DataManager);
}

// Saves from an object whose first frame runs before the save service's start step.
class EarlySaver : public engine::Component {
 public:
  void OnFirstFrame() override {
    Service().SaveData();
    Service().Save_AutoPass();
    Service().SaveData_Cloud(1);
  }
};

TEST_F(SaveServiceTest, NoSaveRunsBeforeTheStoredRecordIsLoaded) {
  GameData record;
  record.gold = 500;
  record.Magic_Shop_Index[0] = 1;
  StoreRecord(record);
  // With the slot open, the missing upload below can only come from the refusal, not from a closed
  // slot.
  ASSERT_TRUE(Cloud(true).Check_Bool_Opend());
  engine::Scenes::Register("Early", [] {
    // Made before the service, so its first frame runs first. The other way round, the record
    // would be loaded by the time of the saves and nothing would be refused.
    engine::SceneObject::Create("Early").AddComponent<EarlySaver>();
    engine::SceneObject::Create("Service").AddComponent<DataManager>([](DataManager& m) { m.ThisScene = "Early"; });
  });
  LoadScene("Early");

  // StoreRecord's own write is not counted as a save, so zero means that none of the early calls
  // got through.
  EXPECT_EQ(SaveCount(), 0);
  EXPECT_TRUE(Uploads().empty());
  EXPECT_TRUE(Logged(*this, "SaveData refused"));
  EXPECT_TRUE(Logged(*this, "Save_AutoPass refused"));
  EXPECT_EQ(StoredRecord().gold, 500);
  EXPECT_EQ(Service().gameData.gold, 500);  // then the start step loaded it
  // The same call goes through once the record is loaded, so the refusal ends with the start step.
  Service().SaveData();
  EXPECT_EQ(SaveCount(), 1);
}

TEST_F(SaveServiceTest, AnUnreadableStoredRecordIsKeptAsideAndThePlayerToldOnce) {
  coretest::InitStore();
  GameData other;
  other.gold = 12;
  // Gives an entry that is properly sealed, but under a phrase the game does not use. InitStore()
  // then has to put the usual phrase back, or the game would read this entry. With the plain text
  // beside it, the cases cover both an entry that was never sealed and one sealed with the wrong
  // phrase.
  PlayerPrefsPro2::Init("another phrase");
  const std::string foreign = PlayerPrefsPro2::Seal(GameDataWriter::Write(other));
  coretest::InitStore();
  const std::string entries[] = {"not a record at all", foreign};
  for (const std::string& entry : entries) {
    Start();
    PlayerNotices::Reset();
    engine::Settings::SetString(PlayerPrefsPro2::EntryName(DataManager::SaveKey), entry);
    engine::Settings::Flush();
    LoadScene("0_Logo");

    const auto kept = Flushed().find("gameData_unreadable_1");
    ASSERT_NE(kept, Flushed().end());
    // The copy is the entry's exact text, still sealed, so it can be read later if the right
    // phrase returns.
    EXPECT_EQ(std::get<std::string>(kept->second), entry);
    EXPECT_TRUE(Logged(*this, "kept aside as \"gameData_unreadable_1\""));
    EXPECT_EQ(PlayerNotices::Pending(), std::vector{PlayerNotices::Notice::UnreadableSave});

    // The game goes on as a new one; reading the entry again keeps no second copy.
    EXPECT_EQ(Service().gameData.Now_Ticket[0], 1);
    engine::Settings::SetString(PlayerPrefsPro2::EntryName(DataManager::SaveKey), entry);
    // LoadData throws to its caller, whereas the start step dealt with the same failure itself and
    // went on with a new game. The same text is already kept under number 1, so no number 2
    // appears.
    EXPECT_THROW(Service().LoadData(), SaveFormatError);
    EXPECT_FALSE(engine::Settings::HasKey("gameData_unreadable_2"));

    // The popups, once they exist, show each waiting notice once.
    std::vector<PlayerNotices::Notice> shown;
    int owner = 0;
    PlayerNotices::SetPresenter(
        &owner, [&](PlayerNotices::Notice n, const std::string&, const std::string&) { shown.push_back(n); });
    EXPECT_EQ(shown.size(), 2u);  // the start step's and LoadData's
    EXPECT_TRUE(PlayerNotices::Pending().empty());
    // The presenter is known by its owner's address and writes to locals of this loop, so it has
    // to be removed before they go.
    PlayerNotices::ClearPresenter(&owner);
  }
}

// A store that cannot be written is told by its cause: another program holding its file is not
// a full disk, and the notice of each asks the player for its own remedy.
TEST_F(SaveServiceTest, AStoreThatCannotBeWrittenIsToldByItsCause) {
  Start();
  LoadScene("0_Logo");
  PlayerNotices::Reset();
  std::vector<PlayerNotices::Notice> told;
  int owner = 0;
  PlayerNotices::SetPresenter(
      &owner, [&](PlayerNotices::Notice n, const std::string&, const std::string&) { told.push_back(n); });
  // Each cause gets a frame while it stands and another after it is cleared, so the two failures
  // do not overlap. The locked one comes first and must be told first, as the expected list is in
  // order.
  for (bool locked : {true, false}) {
    engine::UnwrittenStores::Failed("test store", locked ? "is locked by another program" : "No space left on device",
                                    locked);
    Frames(1);
    engine::UnwrittenStores::Written("test store");
    Frames(1);
  }
  EXPECT_EQ(told, (std::vector{PlayerNotices::Notice::SaveLocked, PlayerNotices::Notice::SaveNotWritten}));
  PlayerNotices::ClearPresenter(&owner);
}

TEST_F(SaveServiceTest, TheCopyOfAnUnreadableRecordIsFlushedAtOnce) {
  LoadScene("0_Logo");
  const std::string entry = "not a record at all";
  engine::Settings::SetString(PlayerPrefsPro2::EntryName(DataManager::SaveKey), entry);
  // The throw must come after the copy is written out: a program that ends on this error would
  // never reach the frame's end that normally stores the settings.
  EXPECT_THROW(Service().LoadData(), SaveFormatError);
  // No frame has ended since: only a flush of its own can have put the copy in the store.
  const auto kept = Flushed().find("gameData_unreadable_1");
  ASSERT_NE(kept, Flushed().end());
  EXPECT_EQ(std::get<std::string>(kept->second), entry);
}

TEST_F(SaveServiceTest, AnUnreadableStoredRecordIsNeverSavedOverAndLoadsOnceTheCauseIsFixed) {
  LoadScene("0_Logo");
  Service().gameData.gold = 321;
  Service().SaveData();
  Frames(1);
  Restart();
  // The game as its end stored it.
  const std::string played = coretest::FlushedEntry(*this);
  // Guards the comparison further down: two empty entries would be equal and prove nothing.
  ASSERT_FALSE(played.empty());

  // The pass phrase changed in config.json: the stored record no longer deciphers.
  engine::Config::Set(PlayerPrefsPro2::PassPhraseKey, std::string("another phrase"));
  LoadScene("0_Logo");
  EXPECT_EQ(Service().gameData.gold, 0);  // a new game, in memory only
  EXPECT_EQ(Service().gameData.Now_Ticket[0], 1);
  EXPECT_TRUE(Service().StoredRecordUnreadable());
  // The cloud is made fully ready, so that the unreadable record is the one reason left for not
  // uploading. An upload of the new game would replace the player's progress in the slot.
  GPC_SaveLoad& cloud = Cloud(true);
  ASSERT_TRUE(cloud.Check_Bool_Opend());
  Service().gameData.gold = 5;
  Service().SaveData();
  Service().Save_AutoPass();
  Service().SaveData_Cloud(1);
  Seconds(3);  // the timer keeper's catch-up and the repairs run too
  // Zero although the first run saved, because the count begins anew with the restart.
  EXPECT_EQ(SaveCount(), 0);
  EXPECT_TRUE(Uploads().empty());
  EXPECT_EQ(coretest::FlushedEntry(*this), played);
  EXPECT_TRUE(Logged(*this, "SaveData refused: the stored record could not be read"));
  EXPECT_TRUE(Logged(*this, "Save_AutoPass refused: the stored record could not be read"));
  EXPECT_FALSE(Logged(*this, "Data Create"));

  // Set back: the next start loads the old game.
  Restart();
  LoadScene("0_Logo");
  EXPECT_FALSE(Service().StoredRecordUnreadable());
  EXPECT_EQ(Service().gameData.gold, 321);
}

// Walks the client through its states in order: not signed in, signed in with the slot closed, and
// slot open. The index passed to SaveData_Cloud is stored in each of the first two, even though
// nothing is uploaded.
TEST_F(SaveServiceTest, CloudSaveNeedsSignInAndAnOpenSlotAndNeverWritesLocally) {
  LoadScene("0_Logo");
  GPC_SaveLoad& cloud = engine::SceneObject::Create("Cloud").AddComponent<GPC_SaveLoad>();
  const auto openRequests = [] {
    int n = 0;
    for (const engine::Event& e : engine::EventLog::OfKind("platform"))
      n += e.text.find("open saved game") != std::string::npos ? 1 : 0;
    return n;
  };
  // Taken after the start, which may have saved on its own; the last check compares against it.
  const int saves = SaveCount();

  Service().SaveData_Cloud(1);
  EXPECT_EQ(engine::Settings::GetInt("SAVE_INDEX"), 1);
  EXPECT_EQ(openRequests(), 0);
  EXPECT_TRUE(Uploads().empty());

  cloud.Init();
  Frames(1);  // signed in
  // With the slot closed, the call only asks for it to be opened. The save is not queued: once the
  // slot is open, there is still no upload until a later call asks for one.
  Service().SaveData_Cloud(0);
  EXPECT_EQ(engine::Settings::GetInt("SAVE_INDEX", -1), 0);
  EXPECT_EQ(openRequests(), 1);
  EXPECT_TRUE(Uploads().empty());

  Frames(1);  // the slot it asked for is open
  ASSERT_TRUE(cloud.Check_Bool_Opend());
  // SaveData_Cloud_Draw depends on the hero's level: at 7 it does nothing and at 8 it uploads. It
  // leaves SAVE_INDEX alone, which the 5 shows.
  Service().gameData.playerLevel = 7;
  engine::Settings::SetInt("SAVE_INDEX", 5);
  Service().SaveData_Cloud_Draw();
  EXPECT_EQ(engine::Settings::GetInt("SAVE_INDEX"), 5);
  EXPECT_TRUE(Uploads().empty());
  Service().gameData.playerLevel = 8;
  Service().SaveData_Cloud_Draw();
  EXPECT_EQ(Uploads().size(), 1u);
  EXPECT_EQ(PlayerPrefsPro2::GetClass_String<GameData>("gameData", SlotText()).playerLevel, 8);
  EXPECT_EQ(SaveCount(), saves);
}

// The load counts itself on top of the cloud record's own counters, so 2 becomes 3 and 5 becomes
// 6, and the delay of 50 starts again at 0. The buff's time comes from the running keeper, so 42
// wins over the cloud's 7.
TEST_F(SaveServiceTest, CloudLoadReplacesTheRecordAndKeepsTheDeviceTimers) {
  LoadScene("0_Logo");
  GameData cloud;
  cloud.gold = 999;
  cloud.Cloud_Load_Today = 2;
  cloud.Cloud_Load_Total_Numb = 5;
  cloud.Delay_Stream_Cloud = 50;
  cloud.LastTime_Buff[3] = 7;
  const std::string text = PlayerPrefsPro2::GetStringData("gameData", cloud);
  auto* keeper = DataStreamManager::instance;
  ASSERT_NE(keeper, nullptr);
  keeper->TimeBuff[3] = 42;
  // Removed so that its presence below proves that the load wrote it.
  engine::Settings::DeleteKey("TIME_SAVE");

  Service().LoadData_Cloud("");  // an empty slot changes nothing
  EXPECT_EQ(Service().gameData.gold, 0);

  const int saves = SaveCount();
  Service().LoadData_Cloud(text);
  const GameData& live = Service().gameData;
  EXPECT_EQ(live.gold, 999);
  EXPECT_EQ(live.Cloud_Load_Today, 3);
  EXPECT_EQ(live.Cloud_Load_Total_Numb, 6);
  EXPECT_EQ(live.Delay_Stream_Cloud, 0);
  EXPECT_EQ(live.LastTime_Buff[3], 42);
  EXPECT_TRUE(engine::Settings::HasKey("TIME_SAVE"));
  EXPECT_EQ(SaveCount(), saves + 1);
  EXPECT_TRUE(StoredRecord() == live);

  // A cloud text that does not read leaves the record in hand and stores nothing.
  EXPECT_THROW(Service().LoadData_Cloud("AAAA"), SaveFormatError);
  EXPECT_EQ(Service().gameData.gold, 999);
  EXPECT_EQ(SaveCount(), saves + 1);
}

// Without a date the reset clears the daily members whatever day they were filled on. Everything
// is filled first, so the loop shows both sides: product 7 keeps its 1 and product 8 goes back to
// 0.
TEST_F(SaveServiceTest, DailyResetClearsTheDailyCountersAndTheOnceADayProducts) {
  LoadScene("0_Logo");
  GameData& r = Service().gameData;
  r.Quest_Daily_Value.Fill(3);
  r.Quest_Daily_End.Fill(true);
  r.INAPP.Fill(1);
  r.Cloud_Load_Today = 2;
  r.TICKET_DAILY_USED.Fill(4);
  r.TICKET_DAILY_BUYED.Fill(4);
  r.Oneday_Shop_Buyed.Fill(true);
  const int saves = SaveCount();

  Service().Reset_All_Daily_Quest();
  EXPECT_TRUE(std::all_of(r.Quest_Daily_Value.begin(), r.Quest_Daily_Value.end(), [](int v) { return v == 0; }));
  EXPECT_TRUE(std::none_of(r.Quest_Daily_End.begin(), r.Quest_Daily_End.end(), [](bool v) { return v; }));
  for (int i = 0; i < r.INAPP.Length(); ++i) {
    const bool daily = i == 3 || i == 5 || i == 6 || (i >= 8 && i <= 12);
    EXPECT_EQ(r.INAPP[i], daily ? 0 : 1) << "product " << i;
  }
  EXPECT_EQ(r.Cloud_Load_Today, 0);
  EXPECT_TRUE(std::all_of(r.TICKET_DAILY_USED.begin(), r.TICKET_DAILY_USED.end(), [](int v) { return v == 0; }));
  EXPECT_TRUE(std::all_of(r.TICKET_DAILY_BUYED.begin(), r.TICKET_DAILY_BUYED.end(), [](int v) { return v == 0; }));
  EXPECT_TRUE(std::none_of(r.Oneday_Shop_Buyed.begin(), r.Oneday_Shop_Buyed.end(), [](bool v) { return v; }));
  EXPECT_EQ(SaveCount(), saves);  // the caller saves
}

TEST_F(SaveServiceTest, TheCheckInsResetClearsWhatEarlierDatesTookAndKeepsWhatItsOwnDateTook) {
  LoadScene("0_Logo");
  // Dates the keeper's own noting (of the test clock's date) does not reach: no frame runs below.
  const std::int64_t date = engine::Clock::LocalNow().ticks / engine::DateTime::kTicksPerDay + 10;
  GameData& r = Service().gameData;
  // Taken on an earlier date, left by no claim since.
  r.INAPP[8] = 1;
  r.Oneday_Shop_Buyed[1] = true;
  r.Quest_Daily_Value[1] = 150;
  r.Quest_Daily_End[1] = true;
  r.TICKET_DAILY_USED[3] = 2;
  r.Cloud_Load_Today = 1;
  // Notes the counters as they stand as the date's start: 150 quest points and 2 tickets. What
  // follows is added on top, giving 180 and 3, and the claim takes only the start off again,
  // leaving 30 and 1. Rolling after the purchases would count them as an earlier date's and lose
  // them.
  DailyTakings::Roll(r, date);  // the game's first sight of the date
  // Taken on the date, before its claim.
  r.INAPP[9] = 1;
  r.Oneday_Shop_Buyed[2] = true;
  r.Quest_Daily_Value[1] += 30;
  r.TICKET_DAILY_USED[3] += 1;

  const auto expectTodays = [&r] {
    EXPECT_EQ(r.INAPP[8], 0);
    EXPECT_EQ(r.INAPP[9], 1);
    EXPECT_FALSE(r.Oneday_Shop_Buyed[1]);
    EXPECT_TRUE(r.Oneday_Shop_Buyed[2]);
    EXPECT_EQ(r.Quest_Daily_Value[1], 30);
    EXPECT_FALSE(r.Quest_Daily_End[1]);
    EXPECT_EQ(r.TICKET_DAILY_USED[3], 1);
    EXPECT_EQ(r.Cloud_Load_Today, 0);
  };
  Service().Reset_All_Daily_Quest(date);
  expectTodays();
  // A second claim on the date (a coupon's) takes nothing more back, even after a restart: the
  // date's start is a stored setting.
  EXPECT_TRUE(engine::Settings::HasKey(DailyTakings::Key));
  // The start may be taken off only once. Were it still 150 here, this claim would take it from
  // the remaining 30.
  Service().Reset_All_Daily_Quest(date);
  expectTodays();
  // The next date's claim clears what this one took.
  Service().Reset_All_Daily_Quest(date + 1);
  EXPECT_EQ(r.INAPP[9], 0);
  EXPECT_FALSE(r.Oneday_Shop_Buyed[2]);
  EXPECT_EQ(r.Quest_Daily_Value[1], 0);
  EXPECT_EQ(r.TICKET_DAILY_USED[3], 0);

  // A record loaded from the cloud brings what it took on its own days; the load is today's.
  DailyTakings::Roll(r, date + 2);
  GameData cloud = r;
  cloud.Oneday_Shop_Buyed[5] = true;
  cloud.INAPP[12] = 1;
  // The load has to take the date's start from the loaded record before it counts itself. Product
  // 12 and shop entry 5 then belong to the past, while the load stays as today's 1 after the
  // claim.
  Service().LoadData_Cloud(PlayerPrefsPro2::GetStringData(DataManager::SaveKey, cloud));
  GameData& loaded = Service().gameData;
  loaded.Oneday_Shop_Buyed[6] = true;
  Service().Reset_All_Daily_Quest(date + 2);
  EXPECT_FALSE(loaded.Oneday_Shop_Buyed[5]);
  EXPECT_EQ(loaded.INAPP[12], 0);
  EXPECT_TRUE(loaded.Oneday_Shop_Buyed[6]);
  EXPECT_EQ(loaded.Cloud_Load_Today, 1);

  // A start that does not read is another date's: the claim clears all.
  engine::Settings::SetString(DailyTakings::Key, "no date");
  // The broken entry does not throw. Even shop entry 6, kept by the claim just before for the same
  // date, is cleared now.
  Service().Reset_All_Daily_Quest(date + 2);
  EXPECT_FALSE(loaded.Oneday_Shop_Buyed[6]);
  EXPECT_EQ(loaded.Cloud_Load_Today, 0);
}

TEST_F(SaveServiceTest, RewardsByItemTypeAndTheBadges) {
  LoadScene("0_Logo");
  GameData& r = Service().gameData;
  struct Case {
    int type, index, count;
    double material, boss, gold, ruby;
    int gem;
  };
  // Type 0 adds to the material at the index, 1 to gold, 2 to gems and 3 to rubies. Type 4 adds to
  // material 99 whatever the index, so slot 55 must stay empty. Type 5 is no known reward and
  // changes nothing.
  const Case cases[] = {
      {0, 12, 5, 5, 0, 0, 0, 0}, {1, 0, 300, 0, 0, 300, 0, 0}, {2, 0, 20, 0, 0, 0, 0, 20},
      {3, 0, 4, 0, 0, 0, 4, 0},  {4, 55, 2, 0, 2, 0, 0, 0},    {5, 12, 9, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each case starts from a fresh record, so a reward that lands in the wrong member is not
    // hidden by an earlier one.
    r = GameData();
    Service().PLUS_ITEM(c.type, c.index, c.count);
    EXPECT_EQ(r.Material_Have[12], c.material);
    EXPECT_EQ(r.Material_Have[55], 0);
    EXPECT_EQ(r.Material_Have[99], c.boss);
    EXPECT_EQ(r.gold, c.gold);
    EXPECT_EQ(r.gem, c.gem);
    EXPECT_EQ(r.ruby, c.ruby);
  }
  Service().PLUS_GOLD(2.5);
  EXPECT_EQ(r.gold, 2.5);

  Service().to_RedOn_Equipments(16, true);
  Service().to_RedOn_Equipments(17, true);  // past the badges: ignored
  EXPECT_TRUE(r.Red_On_Equipment[16]);
  // Exactly one badge is lit, so index 17 neither lit another one nor wrapped round to the first.
  EXPECT_EQ(std::count(r.Red_On_Equipment.begin(), r.Red_On_Equipment.end(), true), 1);
}

TEST_F(SaveServiceTest, RewardGatesFollowTheirDelaysAndTheHeroLevel) {
  LoadScene("0_Logo");
  GameData& r = Service().gameData;
  EXPECT_TRUE(Service().Check_Can_Get_7day());  // the first check-in ever
  EXPECT_TRUE(r.First_7Day);
  // From here the delay decides: the first check-in passed without one and marked itself as done,
  // so it cannot pass that way again.
  r.Delay_Stream_7Day = 0;
  EXPECT_FALSE(Service().Check_Can_Get_7day());
  EXPECT_TRUE(Service().Check_Can_Get_Mine());
  r.Delay_Stream_Mine = 0;
  EXPECT_FALSE(Service().Check_Can_Get_Mine());
  // The limit lies at about 100 seconds of play: the check-in is still refused after 99.5 and
  // granted after 100.5.
  Seconds(99.5);
  EXPECT_FALSE(Service().Check_Can_Get_7day());
  Seconds(1);
  EXPECT_TRUE(Service().Check_Can_Get_7day());
  EXPECT_TRUE(Service().Check_Can_Get_Mine());

  struct Case {
    int level, videos;
    bool view;
  };
  // Both limits are tested from each side: level 19 is too low and 20 is enough, while 2 videos
  // still allow another and 3 do not.
  for (const Case& c : {Case{19, 0, false}, Case{20, 2, true}, Case{20, 3, false}, Case{40, 0, true}}) {
    r.playerLevel = c.level;
    r.Reward_Ads_View = c.videos;
    EXPECT_EQ(Service().Check_Fullads_View(), c.view) << c.level << " " << c.videos;
  }
}

TEST_F(SaveServiceTest, PlayTimeCountsGameTimeEveryFrame) {
  LoadScene("0_Logo");
  GameData& r = Service().gameData;
  r.Delay_Stream_7Day = r.Delay_Stream_Mine = r.Delay_Stream_Cloud = 0;
  r.Infor_PlayTime = 0;
  r.Infor_Total_PlayTime = 0;
  // A day into the run: each frame still counts whole.
  Service().Play_Time_Stream = 86400;
  Seconds(2);
  EXPECT_NEAR(r.Delay_Stream_7Day, 2, 1e-3);
  EXPECT_NEAR(r.Delay_Stream_Mine, 2, 1e-3);
  EXPECT_NEAR(r.Delay_Stream_Cloud, 2, 1e-3);
  EXPECT_NEAR(r.Infor_PlayTime, 2, 1e-3);
  EXPECT_NEAR(r.Infor_Total_PlayTime, 2, 1e-3);
  EXPECT_NEAR(Service().Play_Time_Stream - 86400, 2, 1e-3);
  engine::Time::SetTimeScale(0);  // a paused battle counts nothing
  Seconds(1);
  EXPECT_NEAR(r.Infor_PlayTime, 2, 1e-3);
}

TEST_F(SaveServiceTest, EventsEndAfterTwoDaysOfPlayInOneRun) {
  LoadScene("0_Logo");
  // An event state with both doubling events on.
  TestEventService state;
  EventService* events = &state;
  events->ON_Event_Drop2x = events->ON_Event_Gold2x = true;
  engine::Settings::SetInt("EVENT1", 3);
  // Two days are 2 × 86400 = 172800 seconds, and the limit itself already ends the events: one
  // second less leaves both flags and the stored index alone.
  Service().Play_Time_Stream = 172799;
  Service().Check_Delete_Event();
  EXPECT_EQ(engine::Settings::GetInt("EVENT1"), 3);
  EXPECT_TRUE(events->ON_Event_Drop2x && events->ON_Event_Gold2x);
  Service().Play_Time_Stream = 172800;
  Service().Check_Delete_Event();
  // The fallback of -1 shows that the index was stored as 0 and not merely deleted.
  EXPECT_EQ(engine::Settings::GetInt("EVENT1", -1), 0);
  EXPECT_FALSE(events->ON_Event_Drop2x || events->ON_Event_Gold2x);
}

TEST_F(SaveServiceTest, SaveTakesTheSignedInNameOnlyWhenTheRecordHasNone) {
  LoadScene("0_Logo");
  engine::SceneObject& social = engine::SceneObject::Create("Social");
  GPC_SaveLoad& cloud = social.AddComponent<GPC_SaveLoad>();
  social.AddComponent<SocialManager>();
  Service().SaveData();  // not signed in: no name
  EXPECT_FALSE(Service().gameData.UserName.has_value());
  // The name is set before the sign-in that reports it. Changing it later must not reach the
  // record, because the save fills in a name only where there is none.
  engine::Config::Set("gameServices.userName", std::string("Aria"));
  cloud.Init();
  Frames(1);
  Service().SaveData();
  EXPECT_EQ(StoredRecord().UserName, "Aria");
  EXPECT_TRUE(StoredRecord().Logined_Once);
  engine::Config::Set("gameServices.userName", std::string("Other"));
  Service().SaveData();
  EXPECT_EQ(StoredRecord().UserName, "Aria");
}

TEST_F(SaveServiceTest, DebugButtonsSaveOrClearEverythingAndGoBackToTheLogo) {
  // An empty logo scene. The real one would create and store a new game on arrival, and the checks
  // after the deletion would find a record again.
  engine::Scenes::Register("0_Logo", [] {});
  engine::Scenes::Register("Debug", [] {
    auto& o = engine::SceneObject::Create("Debug");
    // The buttons' object has to outlive the change to the logo scene, since Delete is tapped
    // after Save has already gone there.
    o.AddComponent<Main_DontDes>();
    o.AddComponent<DataManager>([](DataManager& m) {
      m.ThisScene = "Debug";
      m.TestMode = true;
    });
  });
  LoadScene("Debug");
  Service().gameData.gold = 5;
  ASSERT_TRUE(Tap("Debug/Save"));
  EXPECT_EQ(StoredRecord().gold, 5);
  EXPECT_EQ(engine::Scenes::Current(), "0_Logo");

  // A setting outside the record, to show that Delete clears the whole store and not just the
  // saved game.
  engine::Settings::SetInt("Language", 3);
  ASSERT_TRUE(Tap("Debug/Delete"));
  Frames(1);
  EXPECT_EQ(engine::Scenes::Current(), "0_Logo");
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_FALSE(engine::Settings::HasKey("Language"));
  Service().SaveData();  // no record until the game starts again
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
}

}  // namespace
