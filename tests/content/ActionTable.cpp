/*
 * Judges button taps by comparing text. The live record is flattened to one "Name = value" line
 * per stored value before and after a tap, and each expected text is held against those two lists
 * or, when it opens with a screen word, against the current scene. A screen opens on its own
 * record, its road is tapped, then its actions run in order on the state the earlier ones left.
 * The check builders return closures that read the live game when run and answer "" when
 * satisfied.
 */
#include "tests/content/ActionTable.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <type_traits>

#include "core/save/DataManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/ui/Label.h"

namespace {

template <class T>
std::string ValueText(const T& v) {
  // Without this branch std::to_string would print a bool as 1 or 0, while the texts and the
  // pool's sum look for true and false.
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "true" : "false";
  } else if constexpr (std::is_same_v<T, SaveString>) {
    return v ? "\"" + *v + "\"" : "null";
  } else if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    // Seventeen digits tell any two doubles apart; 0.1 prints as 0.10000000000000001, which is why
    // expected values are also compared as numbers.
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(v));
    return text;
  } else {
    return std::to_string(v);
  }
}

// Every scalar and every array element of the record, in stored order, as "Name = value" and
// "Name[i] = value".
std::vector<std::string> RecordValues(const GameData& record) {
  std::vector<std::string> values;
  GameData::ForEachMember(record, [&values](std::string_view name, const auto& member) {
    if constexpr (requires { member.Length(); }) {
      for (std::int32_t i = 0; i < member.Length(); ++i)
        values.push_back(std::string(name) + "[" + std::to_string(i) + "] = " + ValueText(member[i]));
    } else {
      values.push_back(std::string(name) + " = " + ValueText(member));
    }
  });
  return values;
}

bool EndsWith(const std::string& s, std::string_view word) {
  return s.size() > word.size() && s.compare(s.size() - word.size(), word.size(), word) == 0;
}

// Two stored numbers alike but for the rounding of a sum of doubles.
bool Near(double a, double b) {
  // The margin is 1e-9 up to a size of 1 and grows in proportion beyond it: 0.001 for two values
  // around a million.
  return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// Whether the change from `before` to `after` holds a record expectation; "" when it does.
std::string MissedChange(const std::vector<std::string>& before, const std::vector<std::string>& after,
                         const std::string& want) {
  const std::size_t step = want.find(" += ");
  const bool falls = EndsWith(want, " falls"), rises = EndsWith(want, " rises"), stays = EndsWith(want, " stays");
  const bool moved = falls || rises || stays;
  // Each of the three words is six characters with its space, so "gold stays" is cut at 4 and
  // gives the key "gold = ".
  const std::size_t end = moved ? want.size() - 6 : step != std::string::npos ? step : want.find(" = ");
  // Ending the key in " = " stops a name from matching a longer one that begins with it.
  const std::string key = want.substr(0, end) + " = ";
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
    if (after[i].rfind(key, 0) != 0) continue;
    if (!moved && step == std::string::npos) {
      const std::string value = want.substr(key.size());
      const std::string now = after[i].substr(key.size()), was = before[i].substr(key.size());
      // Text is compared first, then numbers if both parse to their last character, so an expected
      // 0.1 meets its 17-digit form.
      const auto same = [&value](const std::string& stored) {
        if (stored == value) return true;
        char* endA = nullptr;
        char* endB = nullptr;
        const double a = std::strtod(stored.c_str(), &endA), b = std::strtod(value.c_str(), &endB);
        return *endA == '\0' && *endB == '\0' && !stored.empty() && !value.empty() && Near(a, b);
      };
      // The value must also be new: "gold = 5" fails if gold was already 5 before the tap.
      return same(now) && !same(was) ? "" : "it holds " + after[i];
    }
    // These forms are for numeric members; std::stod throws on true, null or quoted text.
    const double from = std::stod(before[i].substr(key.size()));
    const double to = std::stod(after[i].substr(key.size()));
    // Here += allows for rounding while stays is exact; a loss is a negative step, such as "gem +=
    // -50".
    const bool held = falls   ? to < from
                      : rises ? to > from
                      : stays ? to == from
                              : Near(to - from, std::stod(want.substr(step + 4)));
    return held ? "" : "it went from " + before[i] + " to " + after[i];
  }
  return "the record has no " + key;
}

// Whether the screen holds a screen expectation; "" when it does.
std::string MissedScreen(const std::string& want) {
  const auto rest = [&want](std::string_view word) { return want.substr(word.size()); };
  if (want.rfind("scene ", 0) == 0) {
    const std::string& now = engine::Scenes::Current();
    return now == rest("scene ") ? "" : "the scene is " + now;
  }
  if (want.rfind("shown ", 0) == 0 || want.rfind("hidden ", 0) == 0) {
    const bool shown = want[0] == 's';
    const engine::SceneObject* o = engine::FindObject(rest(shown ? "shown " : "hidden "));
    // A missing object fails "hidden" too, so a mistyped path cannot pass.
    if (!o) return "the scene has no such object";
    return o->ActiveInHierarchy() == shown ? "" : shown ? "it is hidden" : "it is shown";
  }
  // Callers ask ScreenExpectation first, so only "label " remains. "label Canvas/A ~ 5" is cut at
  // 14, giving path Canvas/A and text 5.
  const std::size_t cut = want.find(" ~ ");
  const std::string path = want.substr(6, cut - 6), text = want.substr(cut + 3);
  const engine::SceneObject* o = engine::FindObject(path);
  const engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
  if (!label) return "the scene has no label there";
  return label->Text().find(text) != std::string::npos ? "" : "it reads \"" + label->Text() + "\"";
}

bool ScreenExpectation(const std::string& want) {
  for (const char* word : {"scene ", "shown ", "hidden ", "label "})
    if (want.rfind(word, 0) == 0) return true;
  return false;
}

}  // namespace

std::vector<ActionTables::Entry>& ActionTables::All() {
  // Built on the first call, so tables registering during static initialization in other files
  // find it ready whatever order those files run in.
  static std::vector<Entry> all;
  return all;
}

// The result lets a namespace-scope constant register a table by its initializer. The two names
// are kept as pointers and must outlive the list.
bool ActionTables::Add(const char* screens, const char* name, ActionTableFn table) {
  All().push_back({screens, name, table});
  return true;
}

GameData ArmedRecord(GameData r) {
  r.playerLevel = 60;
  r.gold = 1e9;
  r.gem = 1000000;
  r.ruby = 1000000;
  r.mileage = 1000000;
  r.magic_stone = 1000000;
  r.sliver = 1000000;
  r.Potion_Have.Fill(0);
  for (std::int32_t m = 1; m < r.Material_Have.Length(); ++m) r.Material_Have[m] = 10000;
  r.Avator_Piece.Fill(10000);
  for (std::int32_t box = 4; box <= 8; ++box) r.Box_Have[box] = 100;
  for (std::int32_t e = 0; e < 5; ++e) r.Inven_Weapon_Index[e] = 1 + e;
  for (std::int32_t e = 0; e < 4; ++e) r.Inven_Shield_Index[e] = 1 + e;
  return r;
}

std::string Item(const char* member, int index, const std::string& value) {
  return std::string(member) + "[" + std::to_string(index) + "] = " + value;
}

void ActionScreens::SetUp() {
  EngineTest::SetUp();
  LoadScene("0_Logo");
  base = DataManager::Instance()->gameData;
}

// Opens the screen's scene on its record and lets its entry settle (popups of the entry closed).
void ActionScreens::Open(const ActionScreen& screen) {
  // The record goes in after the start scene, replacing what that scene left, and before the
  // target scene opens on it; beforeOpening can still adjust the live record.
  LoadScene("0_Logo");
  DataManager::Instance()->gameData = screen.record;
  if (screen.beforeOpening) screen.beforeOpening();
  LoadScene(screen.scene);
  Seconds(3);
  if (screen.onceSettled) screen.onceSettled();
}

std::size_t ActionScreens::Play(const ActionScreen& screen) {
  SCOPED_TRACE(screen.name);
  Open(screen);
  for (const std::string& tap : screen.road) {
    if (!Tap(tap)) {
      ADD_FAILURE() << "on the road: " << tap << "\n" << Ui();
      return 0;
    }
    Frames(3);
  }
  std::size_t played = 0;
  for (const LobbyAction& action : screen.actions) {
    // Taken anew for each action, so changes from earlier taps are not credited to this one.
    const std::vector<std::string> before = RecordValues(DataManager::Instance()->gameData);
    if (!Tap(action.button)) {
      ADD_FAILURE() << Ui();
      return played;
    }
    ++played;
    Frames(3);
    const std::vector<std::string> after = RecordValues(DataManager::Instance()->gameData);
    std::string changed;
    for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
      if (before[i] != after[i]) changed += "\n  " + after[i];
    for (const std::string& want : action.expected) {
      const std::string missed = ScreenExpectation(want) ? MissedScreen(want) : MissedChange(before, after, want);
      EXPECT_TRUE(missed.empty()) << action.button << " should leave " << want << "; " << missed
                                  << "; the tap changed:" << changed;
    }
    // Runs last because a check may let the game run on, as AfterSeconds does, which would blur
    // the tap's own changes.
    if (action.check) {
      const std::string missed = action.check();
      EXPECT_TRUE(missed.empty()) << action.button << ": " << missed << "; the tap changed:" << changed;
    }
  }
  return played;
}

struct RecordPool::State {
  struct Member {
    std::string name;
    bool count = false;
    std::int32_t from = 0, to = -1;  // to < 0: to the end
  };
  std::vector<Member> members;
  double last = 0;

  double Total(const GameData& record) const {
    double total = 0;
    for (const std::string& entry : RecordValues(record)) {
      const std::size_t open = entry.find('['), eq = entry.find(" = ");
      // Scalars are passed over; the bracket must come before " = ", as a string value may hold
      // one itself.
      if (open == std::string::npos || open > eq) continue;
      const std::string name = entry.substr(0, open);
      const std::int32_t index = std::stoi(entry.substr(open + 1));
      const std::string value = entry.substr(eq + 3);
      // Flags add as 1 and 0; text that is no number, such as null, adds 0.
      const double v = value == "true" ? 1 : value == "false" ? 0 : std::strtod(value.c_str(), nullptr);
      for (const Member& m : members)
        if (m.name == name && index >= m.from && (m.to < 0 || index <= m.to)) total += m.count ? (v != 0) : v;
    }
    return total;
  }
};

RecordPool::RecordPool(const GameData& from, std::vector<std::string> members) : state_(std::make_shared<State>()) {
  for (std::string m : members) {
    State::Member member;
    // "#Have[2..5]" becomes count on, name Have, from 2, to 5; with no bracket the defaults take
    // in the whole array.
    if (!m.empty() && m[0] == '#') member.count = true, m.erase(0, 1);
    const std::size_t open = m.find('[');
    member.name = m.substr(0, open);
    if (open != std::string::npos) {
      member.from = std::stoi(m.substr(open + 1));
      member.to = std::stoi(m.substr(m.find("..") + 2));
    }
    state_->members.push_back(member);
  }
  state_->last = state_->Total(from);
}

std::function<std::string()> RecordPool::Grows(double step) const {
  // The shared pointer lets the closure outlive the pool, and all checks from one pool move the
  // same baseline.
  return [state = state_, step]() -> std::string {
    const double now = state->Total(DataManager::Instance()->gameData);
    const double gained = now - state->last;
    // Moved even when the check fails, so one wrong draw does not spoil the next: after 40 to 43,
    // counting restarts at 43.
    state->last = now;
    if (Near(gained, step)) return "";
    char text[96];
    std::snprintf(text, sizeof text, "the pool gained %g, not %g", gained, step);
    return text;
  };
}

std::function<std::string()> AfterSeconds(double seconds, std::vector<std::string> expected,
                                          std::function<std::string()> check) {
  return [seconds, expected = std::move(expected), check = std::move(check)]() -> std::string {
    // Taken when the check runs, after the tap has been judged, so "gem stays" here speaks of the
    // wait alone.
    const std::vector<std::string> before = RecordValues(DataManager::Instance()->gameData);
    engine::Engine::RunSeconds(seconds);
    const std::vector<std::string> after = RecordValues(DataManager::Instance()->gameData);
    std::string missed;
    for (const std::string& want : expected) {
      const std::string why = ScreenExpectation(want) ? MissedScreen(want) : MissedChange(before, after, want);
      if (!why.empty()) missed += (missed.empty() ? "" : "; ") + ("later " + want + ": " + why);
    }
    if (check) {
      const std::string why = check();
      if (!why.empty()) missed += (missed.empty() ? "" : "; ") + ("later: " + why);
    }
    return missed;
  };
}

std::function<std::string()> SettingIs(std::string key, std::int32_t value) {
  return [key = std::move(key), value]() -> std::string {
    // An unset key reads as -1, so it fails an expected 0.
    const std::int32_t now = engine::Settings::GetInt(key, -1);
    return now == value ? "" : "the setting " + key + " is " + std::to_string(now);
  };
}

std::function<std::string()> AllOf(std::vector<std::function<std::string()>> checks) {
  return [checks = std::move(checks)]() -> std::string {
    std::string missed;
    // A miss does not stop the later checks, which may move a pool's baseline. Put a check that
    // needs the present scene before AfterSeconds.
    for (const auto& check : checks)
      if (const std::string why = check(); !why.empty()) missed += (missed.empty() ? "" : "; ") + why;
    return missed;
  };
}
