// The local stand-in for the game-services client. The data directory holds
//   cloud/<slot name>.slot   the bytes of each saved-game slot
//   game_services.json       best scores, unlocked achievements, slot times
// Without a data directory (headless tests) both live in memory instead, and
// survive Reset() as the files would.

#include "engine/platform/GameServices.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Config.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/UnwrittenStores.h"
#include "engine/platform/Completions.h"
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

// A store file that could not be written: what it holds stays in memory and is written on a
// later try, as the settings store does. Each cause is logged once until a write goes through.
// Kept apart from LocalState: the way out forgets the state after its last try, and what that
// try found must still be known then.
struct Unwritten {
  bool pending = false;  // the store in memory holds more than the file
  std::string problem;   // why the last write failed, empty when it went through
  std::set<std::string> logged;
  double nextTry = 0;
};

Unwritten& StoreWrite() {
  static Unwritten unwritten;
  return unwritten;
}

constexpr const char* kServicesStoreName = UnwrittenStores::kGameServices;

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

// Why a file was not written, naming it and the cause, and what the player can do about it
// (empty when the cause says nothing to act on).
struct WriteFailure {
  std::string problem, remedy;
  bool Failed() const { return !problem.empty(); }
};

// The call on `file` (the file itself, the one beside it that is written first, or its folder)
// failed with the system's error `error`.
WriteFailure CannotWrite(const std::filesystem::path& path, const std::filesystem::path& file, int error) {
  const WriteFault fault = DescribeFileWriteFault("cannot write " + path.string(), path, file, error);
  return {fault.cause, fault.remedy};
}

// Writes beside the file and renames over it, so a failure leaves the file as it was. Returns why
// it failed, or nothing; never throws, and leaves no temporary file behind (a full disk, a size
// limit, a directory in its place).
WriteFailure WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return CannotWrite(path, path.parent_path(), error.value());
  const std::filesystem::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return CannotWrite(path, temporary, errno);
  int failed = 0;
  for (size_t done = 0; done < bytes.size() && !failed;) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n < 0 && errno != EINTR)
      failed = errno;
  }
  if (::close(fd) != 0 && !failed) failed = errno;
  const bool written = !failed;
  if (written && std::rename(temporary.c_str(), path.c_str()) != 0) failed = errno;
  if (!failed) return {};
  ::unlink(temporary.c_str());
  // Space and limits run out while the copy beside it is written; a rename fails at the file.
  return CannotWrite(path, written ? path : temporary, failed);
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

// Why the slot could not be written and what to do about it, or empty: the answer is all the
// player hears of it.
std::string WriteSlot(const std::string& name, std::string bytes) {
  if (!DataDir().empty()) {
    const WriteFailure failure = WriteAtomically(SlotPath(name), bytes);
    return failure.remedy.empty() ? failure.problem : failure.problem + "; " + failure.remedy;
  }
  Memory().slots[name] = std::move(bytes);
  return {};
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

// Writes the store when it holds more than its file; false when that failed.
bool WriteStore() {
  Unwritten& w = StoreWrite();
  if (!w.pending) return true;
  // A name or id that is not UTF-8 is written replaced, not refused.
  const WriteFailure failure =
      WriteAtomically(StorePath(), Store().dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
  if (failure.Failed()) {
    const std::string& error = failure.problem;
    if (w.logged.insert(error).second)
      Log::Error("game services: store not written, kept in memory for the next try: " + error);
    w.problem = error;
    w.nextTry = Time::RealSinceStartPrecise() + UnwrittenStores::kRetrySeconds;
    UnwrittenStores::Failed(kServicesStoreName, error, false, failure.remedy);
    return false;
  }
  w.pending = false;
  if (!w.problem.empty()) {
    Log::Dev("game services: store written again, all that was kept in memory");
    w.problem.clear();
    w.logged.clear();
    UnwrittenStores::Written(kServicesStoreName);
  }
  return true;
}

// Every change to the store ends here. It never throws into the caller, who waits for no answer
// (a score, an unlock): a file that cannot be written is tried again later.
void SaveStore() {
  if (DataDir().empty()) {
    Memory().store = Store();
    return;
  }
  StoreWrite().pending = true;
  // While writes fail, the next try waits for its time: not one try per score.
  if (StoreWrite().problem.empty()) WriteStore();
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
  if (error.empty()) error = WriteSlot(game->Name(), std::string(data.begin(), data.end()));
  if (error.empty()) {
    game->SetModifiedTicks(NowTicks());
    // The slot holds the data: its time alone may wait in memory for the store's next write.
    Writable("slots", Json::object())[game->Name()] = game->ModifiedTicks();
    SaveStore();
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

bool GameServices::Flush() { return DataDir().empty() || WriteStore(); }

void GameServices::RetryUnwritten() {
  const Unwritten& w = StoreWrite();
  if (w.pending && !w.problem.empty() && Time::RealSinceStartPrecise() >= w.nextTry) WriteStore();
}

const std::string& GameServices::WriteProblem() { return StoreWrite().problem; }

void GameServices::Reset() {
  SignOut();
  ServicesNow() = LocalState();
  StoreWrite().pending = false;  // what was in memory is gone; why its last write failed is kept
}

void GameServices::EraseMemoryStore() {
  Reset();
  Memory() = MemoryBacking();
  StoreWrite() = Unwritten();
  UnwrittenStores::Written(kServicesStoreName);
}

}  // namespace engine
