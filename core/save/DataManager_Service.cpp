// The save service's operations: the start step, saves and loads (local and cloud), rewards,
// the daily reset, the reward gates and the play-time counters.

#include "core/save/DataManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/Amounts.h"
#include "core/State_Manager.h"
#include "core/save/DailyTakings.h"
#include "core/save/PlayerNotices.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/save/SaveLinks.h"
#include "engine/Application.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/UnwrittenStores.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* AsideKeyPrefix = "gameData_unreadable_";
constexpr const char* StartScene = "0_Logo";

// Item types of PLUS_ITEM.
enum Item_Type : std::int32_t { Material = 0, Gold = 1, Gem = 2, Ruby = 3, BossCoin = 4 };
// Boss coins are kept as the last material.
constexpr std::int32_t BossCoinMaterial = 99;

void SetReadyFlag(bool ready) {
  if (State_Manager::instance) State_Manager::instance->ON_DataManager = ready;
}

}  // namespace

const engine::MethodTable* DataManager::Methods() const {
  static const auto table = engine::MethodTable::Of<DataManager>({
      {"DeleteAllData_Debug", &DataManager::DeleteAllData_Debug},
      {"SaveData_Debug", &DataManager::SaveData_Debug},
  });
  return &table;
}

void DataManager::OnFirstFrame() {
  StartData();
  if (TestMode) ShowDebugButtons();
}

void DataManager::StartData() {
  if (started_) return;
  started_ = true;
  bool loaded = false;
  if (PlayerPrefsPro2::HasKey(SaveKey)) {
    engine::Log::Dev("Data Load : 기존데이터");
    try {
      gameData = PlayerPrefsPro2::GetClass<GameData>(SaveKey);
      loaded = true;
    } catch (const std::exception& e) {
      KeepUnreadableRecord(e.what());
      storedUnreadable_ = true;
    }
  }
  recordLoaded_ = true;
  if (storedUnreadable_) {
    // Not a first run: the player has a game we cannot read (a changed pass phrase, a damaged
    // file). Play a new one in memory and store nothing over it; the first-run settings stay.
    BuildStartingRecord(gameData);
    gameData.User_ID = CheckID();
  } else if (!loaded && !ThisScene.empty() && engine::Scenes::Current() == ThisScene) {
    CreateStartingRecord();
  }
  SetReadyFlag(true);
}

void DataManager::BuildStartingRecord(GameData& record) {
  record.Inven_Weapon_Index[0] = 1;
  record.Inven_Weapon_Plus[0] = 0;
  record.Inven_Weapon_Lock[0] = false;
  record.Inven_Weapon_Index[1] = 3;
  record.Inven_Weapon_Plus[1] = 6;
  record.Inven_Weapon_Break[1] = 1;
  record.Inven_Weapon_Lock[1] = false;
  for (int item : {1, 3}) record.Weapon_Bool[item] = record.Weapon_Book[item] = true;
  record.Inven_Shield_Index[0] = 1;
  record.Inven_Shield_Plus[0] = 0;
  record.Inven_Shield_Lock[0] = false;
  record.Shield_Bool[1] = record.Shield_Book[1] = true;
  for (int i = 0; i <= 5; ++i) record.Skill_Rare[i] = 1;
  record.Potion_Have[0] = 8;
  record.Potion_Have[1] = 1;
  record.Potion_Have[2] = 1;
  record.Potion_Have[3] = 0;
  record.Skin_Bool[1] = record.Skin_Book[1] = true;
  record.Equiped_Skin = 1;
  for (int k = 0; k <= 4; ++k) {
    record.Now_Ticket[k] = 1;
    record.Ticket_Time[k] = 600;
  }
  record.Delay_Stream_Cloud = 0;
}

void DataManager::CreateStartingRecord() {
  BuildStartingRecord(gameData);
  engine::Settings::SetFloat("Potion_float", 0.3f);
  engine::Settings::SetInt("auto_potion", 0);
  gameData.User_ID = CheckID();
  CheckLanguage();
  Save_AutoPass();
  engine::Log::Dev("NotFound : gameData Key");
  engine::Log::Dev("Data Create : 데이터 생성");
  engine::Settings::SetInt("WideCam", 1);
  if (StartFacts::instance && StartFacts::instance->NotchedScreen()) engine::Settings::SetInt("WideCam", 4);
}

void DataManager::KeepUnreadableRecord(const std::string& why) {
  const std::string entry = engine::Settings::GetString(PlayerPrefsPro2::EntryName(SaveKey));
  std::string aside;
  for (int n = 1;; ++n) {
    aside = AsideKeyPrefix + std::to_string(n);
    if (!engine::Settings::HasKey(aside)) {
      engine::Settings::SetString(aside, entry);
      // On disk before anything else can happen to the entry.
      engine::Settings::Flush();
      break;
    }
    if (engine::Settings::GetString(aside) == entry) break;  // kept already
  }
  engine::Log::Dev("Data Load Error : the stored record does not read (" + why + "); kept aside as \"" + aside + "\"");
  PlayerNotices::Post(PlayerNotices::Notice::UnreadableSave, why);
}

bool DataManager::RefuseSave(const char* operation) const {
  if (storedUnreadable_) {
    engine::Log::Dev(std::string(operation) +
                     " refused: the stored record could not be read this run and stays as it is");
    return true;
  }
  if (recordLoaded_) return false;
  engine::Log::Dev(std::string(operation) + " refused: the stored record is not loaded yet");
  return true;
}

void DataManager::StoreRecord() {
  PlayerPrefsPro2::SetClass(SaveKey, gameData);
  engine::EventLog::Record("save", SaveKey);
}

void DataManager::Save_AutoPass() {
  if (RefuseSave("Save_AutoPass")) return;
  StoreRecord();
}

void DataManager::SaveData() {
  if (RefuseSave("SaveData")) return;
  if (State_Manager::instance && State_Manager::instance->ON_DataStreamManager && SaveTimers::instance) {
    SaveTimers::instance->Save_Time_Data_no_Save();
    SaveTimers::instance->Save_Time_BR_Added();
  }
  Check_Social_ID();
  StoreRecord();
}

void DataManager::StoreRunningMembers() {
  if (!recordLoaded_ || storedUnreadable_) return;
  SaveData();
}

void DataManager::OnAppPause(bool paused) {
  if (paused) StoreRunningMembers();
}

void DataManager::OnAppQuit() {
  // Ended while paused: the pause stored them, and the time away is not caught up yet, so a
  // save now would drop it from the timers.
  if (!engine::Application::Paused()) StoreRunningMembers();
  Singleton<DataManager>::OnAppQuit();
}

void DataManager::LoadData() {
  if (!PlayerPrefsPro2::HasKey(SaveKey)) {
    engine::Log::Dev("NotFound : gameData Key");
    return;
  }
  try {
    gameData = PlayerPrefsPro2::GetClass<GameData>(SaveKey);
  } catch (const std::exception& e) {
    KeepUnreadableRecord(e.what());
    throw;
  }
  recordLoaded_ = true;
  storedUnreadable_ = false;  // the stored record is the one in hand again
}

void DataManager::SaveData_Cloud(std::int32_t index) {
  engine::Settings::SetInt("SAVE_INDEX", index);
  // The empty record, or the stand-in for an unreadable one, must not reach the cloud copy either.
  // Every stop answers through the cloud client: the options panel waits with input locked for
  // its save. A scene without the client has no sign-in, so nothing to answer.
  CloudSlot* cloud = CloudSlot::instance;
  const auto fail = [cloud](const std::string& why) {
    if (cloud) cloud->SAVE_FAIL(why);
  };
  if (RefuseSave("SaveData_Cloud"))
    return fail(storedUnreadable_ ? "the stored record could not be read" : "the stored record is not loaded yet");
  if (!cloud || !cloud->IsLogined()) return fail("not signed in");
  if (!cloud->Check_Bool_Opend()) {
    cloud->Check_Data_Opened();
    return fail("saved game is not open");
  }
  const std::string text = PlayerPrefsPro2::GetStringData(SaveKey, gameData);
  cloud->Save_Cloud(engine::Bytes(text.begin(), text.end()));
}

void DataManager::SaveData_Cloud_Draw() {
  if (gameData.playerLevel > 7) SaveData_Cloud(0);
}

void DataManager::LoadData_Cloud(const std::string& intostringd) {
  if (intostringd.empty()) return;
  // Read whole before anything changes: a text that does not read leaves the record in hand.
  gameData = PlayerPrefsPro2::GetClass_String<GameData>(SaveKey, intostringd);
  recordLoaded_ = true;
  if (storedUnreadable_) {
    // The player chose this game over the one that did not read, which is kept aside already:
    // storing it loses nothing, and from here on this session saves as any other.
    storedUnreadable_ = false;
    engine::Log::Dev("Data Load : the cloud copy replaces the unreadable record, which stays kept aside");
  }
  gameData.Delay_Stream_Cloud = 0;
  // What the cloud copy took, it took on an earlier day; this load is today's.
  DailyTakings::Rebase(gameData);
  gameData.Cloud_Load_Today += 1;
  gameData.Cloud_Load_Total_Numb += 1;
  if (State_Manager::instance && State_Manager::instance->ON_DataStreamManager && SaveTimers::instance)
    SaveTimers::instance->Save_Time_BR_Added();
  SaveData();
}

std::string DataManager::CheckID() {
  std::string id = engine::Settings::GetString("USERID");
  if (id.empty()) {
    id = GetTellvan12UUID();
    engine::Settings::SetString("USERID", id);
  }
  return id;
}

std::string DataManager::GetTellvan12UUID() {
  std::string id = engine::Device::UniqueIdentifier();
  if (id.size() > 12) id.erase(0, id.size() - 12);
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

std::int32_t DataManager::LanguageIndexOf(std::string_view systemLanguage) {
  struct Entry {
    std::string_view name;
    std::int32_t index;
  };
  static constexpr Entry Languages[] = {
      {"English", 0},
      {"Korean", 1},
      {"Japanese", 2},
      {"Chinese", 3},
      {"ChineseSimplified", 3},
      {"ChineseTraditional", 4},
      {"French", 5},
      {"Spanish", 6},
      {"German", 7},
      {"Portuguese", 8},
      {"Russian", 9},
  };
  for (const Entry& entry : Languages)
    if (entry.name == systemLanguage) return entry.index;
  return 0;
}

void DataManager::CheckLanguage() {
  const std::string language = engine::Device::SystemLanguage();
  engine::Settings::SetInt("Language", LanguageIndexOf(language));
  engine::Log::Dev(language);
}

void DataManager::Check_Social_ID() {
  if (gameData.UserName && !gameData.UserName->empty()) return;
  const std::string name = SignedInName::instance ? SignedInName::instance->CheckGPC_Name() : std::string();
  if (name.empty()) return;
  gameData.UserName = name;
  gameData.Logined_Once = true;
}

void DataManager::PLUS_ITEM(std::int32_t type, std::int32_t index, std::int32_t numb) {
  switch (type) {
    case Material:
      gameData.Material_Have[index] = amounts::Grow(gameData.Material_Have[index], numb);
      break;
    case Gold:
      gameData.gold = amounts::Grow(gameData.gold, numb);
      break;
    case Gem:
      gameData.gem = amounts::Grow(gameData.gem, numb);
      break;
    case Ruby:
      gameData.ruby = amounts::Grow(gameData.ruby, numb);
      break;
    case BossCoin:
      gameData.Material_Have[BossCoinMaterial] = amounts::Grow(gameData.Material_Have[BossCoinMaterial], numb);
      break;
    default:
      break;
  }
}

void DataManager::PLUS_GOLD(double Item_Numb) { gameData.gold = amounts::Grow(gameData.gold, Item_Numb); }

void DataManager::to_RedOn_Equipments(std::int32_t eq_type, bool bool_true) {
  if (eq_type < gameData.Red_On_Equipment.Length()) gameData.Red_On_Equipment[eq_type] = bool_true;
}

void DataManager::Reset_All_Daily_Quest() { DailyTakings::ResetAll(gameData); }

void DataManager::Reset_All_Daily_Quest(std::int64_t today) { DailyTakings::ResetEarlierDays(gameData, today); }

bool DataManager::Check_Can_Get_7day() {
  if (!gameData.First_7Day) {
    gameData.First_7Day = true;
    return true;
  }
  return gameData.Delay_Stream_7Day > 100;
}

bool DataManager::Check_Can_Get_Mine() {
  if (!gameData.First_Mine) {
    gameData.First_Mine = true;
    return true;
  }
  return gameData.Delay_Stream_Mine > 100;
}

bool DataManager::Check_Fullads_View() const { return gameData.playerLevel >= 20 && gameData.Reward_Ads_View < 3; }

void DataManager::Check_Delete_Event() {
  if (Play_Time_Stream < 172800) return;
  engine::Settings::SetInt("EVENT1", 0);
  if (DoublingEvents* events = DoublingEvents::instance) events->ClearDoublingEvents();
}

void DataManager::OnFrame() {
  const float dt = engine::Time::DeltaTime();
  gameData.Delay_Stream_7Day += dt;
  gameData.Delay_Stream_Mine += dt;
  gameData.Delay_Stream_Cloud += dt;
  gameData.Infor_PlayTime += dt;
  gameData.Infor_Total_PlayTime += dt;
  Play_Time_Stream += dt;
  TellUnwrittenSaves();
}

void DataManager::TellUnwrittenSaves() {
  // The stores (settings and game services) keep what they could not write and try again; the
  // player hears of each store once each time it stops taking writes, with its own reason, not
  // once a frame, and not only of the first while another is failing already.
  const std::uint64_t spells = engine::UnwrittenStores::Spells();
  if (spells == toldWriteFailures_) return;
  // A copy: a notice shown may lead to another write.
  const std::vector<engine::UnwrittenStores::Failure> failures = engine::UnwrittenStores::Failures();
  for (const engine::UnwrittenStores::Failure& failing : failures) {
    if (failing.spell <= toldWriteFailures_) continue;
    // The notice says what was not stored: the game, or only the scores and achievements.
    const PlayerNotices::Notice notice = failing.store == engine::UnwrittenStores::kGameServices
                                             ? PlayerNotices::Notice::ScoresNotWritten
                                         : failing.locked ? PlayerNotices::Notice::SaveLocked
                                                          : PlayerNotices::Notice::SaveNotWritten;
    PlayerNotices::Post(notice, failing.cause, failing.remedy);
  }
  toldWriteFailures_ = spells;
}

void DataManager::ShowDebugButtons() {
  const auto button = [this](const char* name, const char* method) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &Object());
    object.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&Object(), method); });
    object.AddComponent<engine::Label>([&](engine::Label& l) { l.SetText(name); });
  };
  if (!Object().Find("Delete")) button("Delete", "DeleteAllData_Debug");
  if (!Object().Find("Save")) button("Save", "SaveData_Debug");
}

void DataManager::DeleteAllData_Debug() {
  PlayerPrefsPro2::DeleteAll();
  // No record from here until the game starts again: nothing may store over the cleared store.
  gameData = GameData();
  recordLoaded_ = false;
  storedUnreadable_ = false;
  SetReadyFlag(false);
  engine::Scenes::Load(StartScene);
}

void DataManager::SaveData_Debug() {
  SaveData();
  engine::Scenes::Load(StartScene);
}
