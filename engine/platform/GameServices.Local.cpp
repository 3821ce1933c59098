// The local stand-in for the game-services client. The data directory holds
//   cloud/<slot name>.slot   the bytes of each saved-game slot
//   game_services.json       best scores, unlocked achievements, slot times
// Without a data directory (headless tests) both live in memory instead, and
// survive Reset() as the files would.

#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <sstream>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/platform/Completions.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PlatformScreen.h"
#include "engine/platform/ServiceRecord.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kSignInKey = "gameServices.signIn";
constexpr const char* kUserNameKey = "gameServices.userName";
constexpr const char* kCloudErrorKey = "gameServices.cloudError";

struct LocalState {
  bool signedIn = false;
  bool loaded = false;  // the store file has been read this run
  Json store = Json::object();
  std::vector<std::weak_ptr<SavedGame>> handles;
};

LocalState& ServicesNow() {
  static LocalState state;
  return state;
}

struct MemoryBacking {
  Json store = Json::object();
  std::map<std::string, std::string> slots;
};

MemoryBacking& Memory() {
  static MemoryBacking memory;
  return memory;
}

int64_t NowTicks() { return Clock::UtcTicks(); }

const std::filesystem::path& DataDir() { return Application::DataDir(); }

std::filesystem::path StorePath() { return DataDir() / "game_services.json"; }

// Slot names come from code, but they still name a file: plain characters only.
bool IsSlotName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

std::filesystem::path SlotPath(const std::string& name) { return DataDir() / "cloud" / (name + ".slot"); }

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  const auto temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
  }
  std::filesystem::rename(temporary, path);
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A slot never written reads as empty.
std::string ReadSlot(const std::string& name) {
  if (!DataDir().empty()) return ReadWhole(SlotPath(name));
  auto found = Memory().slots.find(name);
  return found == Memory().slots.end() ? std::string() : found->second;
}

void WriteSlot(const std::string& name, std::string bytes) {
  if (DataDir().empty()) {
    Memory().slots[name] = std::move(bytes);
  } else {
    WriteAtomically(SlotPath(name), bytes);
  }
}

// Slot times are ticks of a calendar moment; a day is kept clear of both ends of the calendar,
// so turning one into local time (a time zone moves it by hours) stays on it.
constexpr int64_t kFirstSlotTicks = DateTime::kTicksPerDay;
constexpr int64_t kLastSlotTicks = 3'155'378'975'999'999'999 - DateTime::kTicksPerDay;  // 9999-12-30

bool SlotTimeIsSound(const Json& ticks) {
  if (ticks.is_number_unsigned()) {
    const uint64_t value = ticks.get<uint64_t>();
    return value >= static_cast<uint64_t>(kFirstSlotTicks) && value <= static_cast<uint64_t>(kLastSlotTicks);
  }
  if (!ticks.is_number_integer()) return false;
  const int64_t value = ticks.get<int64_t>();
  return value >= kFirstSlotTicks && value <= kLastSlotTicks;
}

// A member the store has not filled yet reads as empty. Earlier builds wrote a member they only
// looked at as null ("scores": null); that too is an empty member, not damage.
const Json& Member(const Json& store, const char* name) {
  static const Json kNone;
  const auto found = store.find(name);
  return found == store.end() ? kNone : *found;
}

bool ShapeIsSound(const Json& store) {
  if (!store.is_object()) return false;
  const Json& scores = Member(store, "scores");
  const Json& achievements = Member(store, "achievements");
  const Json& slots = Member(store, "slots");
  if (!(scores.is_null() || scores.is_object()) || !(achievements.is_null() || achievements.is_array()) ||
      !(slots.is_null() || slots.is_object()))
    return false;
  if (slots.is_object())
    for (const Json& ticks : slots)
      if (!SlotTimeIsSound(ticks)) return false;
  return true;
}

// A damaged store is set aside (never overwritten) and the run starts afresh. Reads go through
// Kept(), which never adds a member: only a write changes what is saved.
Json& Store() {
  LocalState& state = ServicesNow();
  if (state.loaded) return state.store;
  state.loaded = true;
  state.store = Json::object();
  if (DataDir().empty()) {
    state.store = Memory().store;
    return state.store;
  }
  std::error_code error;
  if (!std::filesystem::exists(StorePath(), error)) return state.store;
  Json read = Json::parse(ReadWhole(StorePath()), nullptr, false);
  if (!read.is_discarded() && ShapeIsSound(read)) {
    state.store = std::move(read);
  } else {
    Log::Error("game services: " + StorePath().string() + " is damaged; kept aside as .damaged");
    std::filesystem::rename(StorePath(), StorePath().string() + ".damaged", error);
  }
  return state.store;
}

const Json& Kept(const char* member) { return Member(Store(), member); }

// The member to write into, made the right kind when it is missing (or null from an earlier build).
Json& Writable(const char* member, Json empty) {
  Json& value = Store()[member];
  if (value.is_null()) value = std::move(empty);
  return value;
}

void SaveStore() {
  if (DataDir().empty()) {
    Memory().store = Store();
    return;
  }
  WriteAtomically(StorePath(), Store().dump(2) + "\n");
}

// Answers are always posted, so they run on a later frame.
template <typename Callback, typename... Args>
void Answer(Callback done, Args... args) {
  if (!done) return;
  Completions::Post([done = std::move(done), ... args = std::move(args)]() mutable { done(args...); });
}

// Why a slot operation cannot go ahead, or empty when it can.
std::string SlotProblem(const SavedGameHandle* game) {
  if (!ServicesNow().signedIn) return "not signed in";
  if (game && (!*game || !(*game)->IsOpen())) return "saved game is not open";
  return Config::GetString(kCloudErrorKey);
}

}  // namespace

void GameServices::RegisterConfig() {
  Config::RegisterChoice(kSignInKey, "success", {"success", "failed", "cancelled"});
  Config::RegisterString(kUserNameKey, "Player");
  Config::RegisterString(kCloudErrorKey, "");  // non-empty: every slot answer fails with it
}

bool GameServices::IsSignedIn() { return ServicesNow().signedIn; }

void GameServices::SignIn(std::function<void(SignInResult)> done) {
  const std::string behaviour = Config::GetString(kSignInKey);
  RecordServiceCall("gameServices", "sign in (" + behaviour + ")");
  SignInResult result = SignInResult::Failed;
  if (ServicesNow().signedIn || behaviour == "success") result = SignInResult::Success;
  if (behaviour == "cancelled" && !ServicesNow().signedIn) result = SignInResult::Cancelled;
  Completions::Post([result, done = std::move(done)] {
    if (result == SignInResult::Success) ServicesNow().signedIn = true;
    if (done) done(result);
  });
}

void GameServices::SignOut() {
  RecordServiceCall("gameServices", "sign out");
  LocalState& state = ServicesNow();
  state.signedIn = false;
  for (auto& weak : state.handles) {
    if (auto handle = weak.lock()) handle->Close();
  }
  state.handles.clear();
}

std::string GameServices::UserName() {
  return ServicesNow().signedIn ? Config::GetString(kUserNameKey) : std::string();
}

// The client's screens, as the stand-in can draw them: what this device keeps. The player is
// the only one on its boards, so each kept score ranks first.
namespace {

std::string BoardLine(const std::string& id, const Json& score) {
  return "  " + id + ": " + score.dump() + " (rank 1)";
}

void ShowBoards(const std::string* only) {
  std::string text = "game services: leaderboards (scores kept on this device)";
  if (!ServicesNow().signedIn) {
    PlatformScreen::Show(text + "\n  not signed in");
    return;
  }
  const Json& scores = Kept("scores");
  size_t shown = 0;
  if (scores.is_object())
    for (const auto& [id, score] : scores.items())
      if (score.is_number_integer() && (!only || id == *only)) {
        text += "\n" + BoardLine(id, score);
        shown++;
      }
  if (shown == 0) text += only ? "\n  " + *only + ": no score yet" : "\n  no score yet";
  PlatformScreen::Show(text);
}

}  // namespace

void GameServices::ShowLeaderboards() {
  RecordServiceCall("gameServices", "show leaderboards");
  ShowBoards(nullptr);
}
void GameServices::ShowLeaderboard(const std::string& id) {
  RecordServiceCall("gameServices", "show leaderboard " + id);
  ShowBoards(&id);
}
void GameServices::ShowAchievements() {
  RecordServiceCall("gameServices", "show achievements");
  std::string text = "game services: achievements (unlocked on this device)";
  const Json& unlocked = Kept("achievements");
  size_t shown = 0;
  if (!ServicesNow().signedIn) {
    text += "\n  not signed in";
  } else if (unlocked.is_array()) {
    for (const Json& id : unlocked)
      if (id.is_string()) {
        text += "\n  " + id.get<std::string>();
        shown++;
      }
  }
  if (ServicesNow().signedIn && shown == 0) text += "\n  none unlocked yet";
  PlatformScreen::Show(text);
}

void GameServices::ReportScore(const std::string& leaderboardId, int64_t score) {
  RecordServiceCall("gameServices", "report score " + leaderboardId + " " + std::to_string(score));
  if (!ServicesNow().signedIn) return;
  Json& scores = Writable("scores", Json::object());
  const auto kept = scores.find(leaderboardId);
  if (kept != scores.end() && kept->is_number_integer() && kept->get<int64_t>() >= score) return;
  scores[leaderboardId] = score;
  SaveStore();
}

void GameServices::UnlockAchievement(const std::string& achievementId) {
  RecordServiceCall("gameServices", "unlock achievement " + achievementId);
  if (!ServicesNow().signedIn || IsUnlocked(achievementId)) return;
  Writable("achievements", Json::array()).push_back(achievementId);
  SaveStore();
}

void GameServices::LoadPlayerScore(const std::string& leaderboardId,
                                   std::function<void(std::optional<PlayerScore>)> done) {
  RecordServiceCall("gameServices", "load player score " + leaderboardId);
  std::optional<PlayerScore> answer;
  if (ServicesNow().signedIn) {
    if (auto kept = KeptScore(leaderboardId)) answer = PlayerScore{*kept, 1};  // the only player here
  }
  Answer(std::move(done), answer);
}

void GameServices::OpenSavedGame(const std::string& name, SlotCallback done) {
  RecordServiceCall("gameServices", "open saved game " + name);
  std::string error = SlotProblem(nullptr);
  if (error.empty() && !IsSlotName(name)) error = "invalid saved game name";
  if (!error.empty()) return Answer(std::move(done), SavedGameHandle(), error);
  Json& slots = Writable("slots", Json::object());
  if (!slots.contains(name) || !slots[name].is_number_integer()) {
    slots[name] = NowTicks();
    SaveStore();
  }
  auto handle = std::make_shared<SavedGame>(name, slots[name].get<int64_t>());
  ServicesNow().handles.push_back(handle);
  Answer(std::move(done), handle, std::string());
}

void GameServices::WriteSavedGame(const SavedGameHandle& game, Bytes data, SlotCallback done) {
  RecordServiceCall("gameServices", "write saved game " + (game ? game->Name() : std::string("(none)")) + " " +
                                        std::to_string(data.size()) + " bytes");
  std::string error = SlotProblem(&game);
  if (error.empty()) {
    try {
      WriteSlot(game->Name(), std::string(data.begin(), data.end()));
      game->SetModifiedTicks(NowTicks());
      Writable("slots", Json::object())[game->Name()] = game->ModifiedTicks();
      SaveStore();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
  Answer(std::move(done), game, error);
}

void GameServices::ReadSavedGame(const SavedGameHandle& game, ReadCallback done) {
  RecordServiceCall("gameServices", "read saved game " + (game ? game->Name() : std::string("(none)")));
  std::string error = SlotProblem(&game);
  Bytes data;
  if (error.empty()) {
    const std::string bytes = ReadSlot(game->Name());
    data.assign(bytes.begin(), bytes.end());
  }
  Answer(std::move(done), game, data, error);
}

std::optional<int64_t> GameServices::KeptScore(const std::string& leaderboardId) {
  const Json& scores = Kept("scores");
  if (!scores.is_object()) return std::nullopt;
  const auto kept = scores.find(leaderboardId);
  if (kept == scores.end() || !kept->is_number_integer()) return std::nullopt;
  return kept->get<int64_t>();
}

bool GameServices::IsUnlocked(const std::string& achievementId) {
  const Json& unlocked = Kept("achievements");
  if (!unlocked.is_array()) return false;
  return std::find(unlocked.begin(), unlocked.end(), Json(achievementId)) != unlocked.end();
}

void GameServices::Reset() {
  SignOut();
  ServicesNow() = LocalState();
}

void GameServices::EraseMemoryStore() {
  Reset();
  Memory() = MemoryBacking();
}

}  // namespace engine
