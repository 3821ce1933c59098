#include "tests/app/JourneyDigest.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "core/save/DataManager.h"
#include "core/save/GameDataWriter.h"

namespace journey {

// What follows the wall clock (the moment the journey was played), by member, setting or event
// kind: the moments the record keeps as device ticks (the check-in day, the mine's start); the
// moment of the last save as a date text, by which a new run catches up the tickets' countdowns
// (so they follow the seconds between two runs); the zones kept beside those moments, which
// name the moments too; the stamp of a forfeited check-in and the local date the daily members
// were last noted on (DailyTakings), which name those moments; the month of the last start; the developer
// log, whose lines name the data directory and the time; and the platform services' calls and
// the web requests, whose answers come from a worker thread, in an order that follows the
// machine's timing.
const std::vector<std::string_view> kFollowsTheClock = {
    "Saved_7_Day_Time_long",
    "Saved_Time_Offline",
    "TIME_SAVE",
    "Ticket_Time",
    "MONTH",
    "log",
    "platform",
    "web",
    "Saved_7_Day_Time_long_ZONE",
    "Saved_Time_Offline_ZONE",
    "TIME_SAVE_ZONE",
    "Saved_7_Day_Time_long_FORFEITED",
    "DAILY_BEFORE_TODAY",
};

// What counts the frames a run played: the play time, the delays that add each frame's time, and
// the buffs' countdowns, which take it away.
const std::vector<std::string_view> kFollowsTheFrames = {
    "Infor_PlayTime",     "Infor_Total_PlayTime", "Delay_Stream_Mine",
    "Delay_Stream_Cloud", "Delay_Stream_7Day",    "LastTime_Buff",
};

// What the screen shows and the journeys' `# expect` lines check, or what the journey's own
// commands did; the idle fight's hits and sounds would also follow the frames a run waited.
const std::vector<std::string_view> kUnpinnedEvents = {
    "animation", "sound", "template", "effect", "tap", "input",
};

// Pools of draws whose values follow from the seed alone: a run pins how many of them it changed.
const std::vector<std::string_view> kPinnedAsACount = {"Random_Numb"};

namespace {

constexpr std::string_view kChanged = " changed";

bool Listed(const std::vector<std::string_view>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool Unpinned(std::string_view name) { return Listed(kFollowsTheClock, name) || Listed(kFollowsTheFrames, name); }

// The bytes `escaped` picks as \xNN, the rest as they stand.
template <class Picks>
std::string EscapedWhere(std::string_view s, Picks escaped) {
  std::string out;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (escaped(u)) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

// Texts on one line: spaces, '=', '\', '"' and unprintable bytes escaped.
std::string Escape(std::string_view s) {
  return EscapedWhere(s, [](unsigned char u) { return u <= ' ' || u >= 0x7f || u == '=' || u == '\\' || u == '"'; });
}

// A settings key as the event log writes it: control bytes escaped.
std::string AsLogged(std::string_view key) {
  return EscapedWhere(key, [](unsigned char u) { return u < 0x20 || u == 0x7f; });
}

template <class T>
struct IsSaveArray : std::false_type {};
template <class T>
struct IsSaveArray<SaveArray<T>> : std::true_type {};

template <class T>
std::string ValueText(const T& v) {
  std::string out;
  if constexpr (std::is_same_v<T, bool>)
    GameDataWriter::AppendBool(out, v);
  else if constexpr (std::is_same_v<T, std::int32_t>)
    GameDataWriter::AppendInt32(out, v);
  else if constexpr (std::is_same_v<T, std::int64_t>)
    out += std::to_string(v);
  else if constexpr (std::is_same_v<T, double>)
    GameDataWriter::AppendDouble(out, v);
  else if constexpr (std::is_same_v<T, float>)
    GameDataWriter::AppendFloat(out, v);
  else
    out += v ? "\"" + Escape(*v) + "\"" : std::string("null");
  return out;
}

using Lines = std::vector<std::pair<std::string, std::string>>;

// Every member of a record by name: a plain member as its text, an array as its elements'.
struct Members {
  std::vector<std::string> order;  // the names in stored order
  std::map<std::string, std::string> plain;
  std::map<std::string, std::vector<std::string>> arrays;
};

Members MembersOf(const GameData& record) {
  Members out;
  GameData::ForEachMember(record, [&](std::string_view name, const auto& member) {
    if (Unpinned(name)) return;
    const std::string key(name);
    out.order.push_back(key);
    if constexpr (IsSaveArray<std::decay_t<decltype(member)>>::value) {
      std::vector<std::string>& elements = out.arrays[key];
      for (std::int32_t i = 0; i < member.Length(); i++) elements.push_back(ValueText(member[i]));
    } else {
      out.plain[key] = ValueText(member);
    }
  });
  return out;
}

// The record of a new game, as the game makes it on a first start.
const Members& NewGame() {
  static const Members members = [] {
    GameData record;
    DataManager::BuildStartingRecord(record);
    return MembersOf(record);
  }();
  return members;
}

// The members a run changed, in stored order, against the record as the run before it left it
// (the first run: a new game's). An array as the elements that changed ("6:29 11:2"), after its
// length when that changed too ("[201] 6:29"); a pool of draws as how many of them changed.
Lines MemberLines(const Members& now, const Members& before) {
  Lines lines;
  for (const std::string& name : now.order) {
    if (const auto array = now.arrays.find(name); array != now.arrays.end()) {
      const std::vector<std::string>& elements = array->second;
      const std::vector<std::string>& was = before.arrays.at(name);
      const bool counted = Listed(kPinnedAsACount, name);
      std::string text;
      if (elements.size() != was.size()) text = "[" + std::to_string(elements.size()) + "]";
      size_t changed = 0;
      for (size_t i = 0; i < elements.size(); i++) {
        if (i < was.size() && elements[i] == was[i]) continue;
        changed++;
        if (!counted) text += (text.empty() ? "" : " ") + std::to_string(i) + ":" + elements[i];
      }
      if (counted && changed > 0) text += (text.empty() ? "" : " ") + std::to_string(changed) + std::string(kChanged);
      if (!text.empty()) lines.emplace_back(name, text);
    } else if (now.plain.at(name) != before.plain.at(name)) {
      lines.emplace_back(name, now.plain.at(name));
    }
  }
  return lines;
}

// An array line read back: its length when it is given, and its elements by index.
struct ArrayLine {
  std::string length;
  std::map<long, std::string> elements;
};

std::optional<ArrayLine> ReadArray(const std::string& text) {
  ArrayLine out;
  size_t at = 0;
  if (!text.empty() && text.front() == '[') {
    at = text.find(']');
    if (at == std::string::npos) return std::nullopt;
    out.length = text.substr(0, ++at);
  }
  while (at < text.size()) {
    if (text[at] == ' ') at++;
    const size_t colon = text.find(':', at), end = std::min(text.find(' ', at), text.size());
    if (colon == std::string::npos || colon > end || colon == at) return std::nullopt;
    for (size_t i = at; i < colon; i++)
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
    out.elements[std::stol(text.substr(at, colon - at))] = text.substr(colon + 1, end - colon - 1);
    at = end;
  }
  if (out.length.empty() && out.elements.empty()) return std::nullopt;
  return out;
}

// A member that differs, named by its element when it is an array.
std::string MemberDifference(const std::string& key, const std::string& pinned, const std::string& now) {
  // A side left out is as the run before left it: an array with no element that changed.
  const auto a = pinned.empty() ? std::optional<ArrayLine>(ArrayLine{}) : ReadArray(pinned);
  const auto b = now.empty() ? std::optional<ArrayLine>(ArrayLine{}) : ReadArray(now);
  const auto side = [](const std::string& text) { return text.empty() ? std::string("unchanged") : text; };
  if (!a || !b || (pinned.empty() && now.empty())) return key + ": pinned " + side(pinned) + ", now " + side(now);
  if (a->length != b->length) {
    const auto length = [](const std::string& l) { return l.empty() ? std::string("unchanged") : l; };
    return key + ": pinned length " + length(a->length) + ", now " + length(b->length);
  }
  for (auto ia = a->elements.begin(), ib = b->elements.begin();; ++ia, ++ib) {
    // An element left out is as the run before left it.
    const bool endA = ia == a->elements.end(), endB = ib == b->elements.end();
    if (endA && endB) break;
    if (!endA && !endB && *ia == *ib) continue;
    if (endB || (!endA && ia->first < ib->first))
      return key + "[" + std::to_string(ia->first) + "]: pinned " + ia->second + ", now unchanged";
    if (endA || ib->first < ia->first)
      return key + "[" + std::to_string(ib->first) + "]: pinned unchanged, now " + ib->second;
    return key + "[" + std::to_string(ia->first) + "]: pinned " + ia->second + ", now " + ib->second;
  }
  return key + ": pinned " + pinned + ", now " + now;
}

// A settings value as the event log writes it.
std::string LoggedValue(const engine::SettingValue& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    char digits[32];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, *f).ptr);
  }
  std::string text = AsLogged(std::get<std::string>(v));
  if (text.size() > 200) text = text.substr(0, 200) + "...";
  return "\"" + text + "\"";
}

// The events of the kinds that carry meaning, by kind, in the order they happened. A write that
// leaves a setting or the time scale as it was changes nothing and is left out (every start
// writes the same hand-overs again); the writes of the record's own entry are its "save" events,
// and the writes of settings that follow the clock go with them. By kind, not as one sequence:
// a platform stand-in's answer arrives on a later frame, which one depends on the machine's
// timing, and the events it leads to with it.
std::map<std::string, std::vector<std::string>> EventsByKind(const Left& left, const std::string& recordEntry) {
  const std::string entry = AsLogged(recordEntry);
  std::map<std::string, std::string> settings;  // as the run found them, then as it wrote them
  for (const auto& [key, value] : left.startedWith) settings[AsLogged(key)] = LoggedValue(value);
  std::string timeScale = "1";
  std::map<std::string, std::vector<std::string>> out;
  const std::string_view log = left.eventLog;
  for (size_t at = 0; at < log.size();) {
    const size_t end = std::min(log.find('\n', at), log.size());
    const std::string_view line = log.substr(at, end - at);
    at = end + 1;
    const size_t kindAt = line.find(' ') + 1, textAt = line.find(' ', kindAt);
    if (kindAt == 0 || textAt == std::string_view::npos) continue;
    const std::string kind(line.substr(kindAt, textAt - kindAt));
    const std::string text(line.substr(textAt + 1));
    if (Listed(kUnpinnedEvents, kind) || Unpinned(kind)) continue;
    if (kind == "setting") {
      const size_t eq = text.find(" = ");
      if (text == "delete all") {
        settings.clear();
      } else if (eq == std::string::npos) {
        if (text.rfind("delete ", 0) == 0 && !settings.erase(text.substr(7))) continue;
      } else {
        const std::string key = text.substr(0, eq), value = text.substr(eq + 3);
        if (key == entry || Unpinned(key)) continue;
        if (const auto was = settings.find(key); was != settings.end() && was->second == value) continue;
        settings[key] = value;
      }
    } else if (kind == "timescale") {
      const std::string scale = text.substr(text.rfind(' ') + 1);
      if (scale == timeScale) continue;
      timeScale = scale;
    }
    out[kind].push_back(text);
  }
  return out;
}

std::string Quoted(const std::string& event) { return "\"" + event + "\""; }

// The first event of one kind that differs, as the reviewer would find it: changed, gone or new.
std::string EventDifference(const std::string& kind, const std::vector<std::string>& pinned,
                            const std::vector<std::string>& now) {
  size_t i = 0;
  while (i < pinned.size() && i < now.size() && pinned[i] == now[i]) i++;
  if (i == pinned.size() && i == now.size()) return "";
  const std::string where = kind + " event " + std::to_string(i + 1);
  std::string out;
  if (i == now.size() || (i + 1 < pinned.size() && pinned[i + 1] == now[i]))
    out = where + " " + Quoted(pinned[i]) + " is gone";
  else if (i == pinned.size() || (i + 1 < now.size() && now[i + 1] == pinned[i]))
    out = where + " is new: " + Quoted(now[i]);
  else
    out = where + ": pinned " + Quoted(pinned[i]) + ", now " + Quoted(now[i]);
  if (pinned.size() != now.size())
    out += " (" + std::to_string(now.size()) + " " + kind + " events, pinned " + std::to_string(pinned.size()) + ")";
  return out;
}

// Repeats of one event written once, with their count: "save gameData (12 times)".
constexpr std::string_view kTimes = " times)";

std::string Repeated(const std::string& text, size_t count) {
  return count == 1 ? text : text + " (" + std::to_string(count) + std::string(kTimes);
}

// A line's event and how many times it stands for.
std::pair<std::string, size_t> Unrepeated(const std::string& text) {
  if (text.size() <= kTimes.size() || text.compare(text.size() - kTimes.size(), kTimes.size(), kTimes) != 0)
    return {text, 1};
  const size_t open = text.rfind(" (");
  if (open == std::string::npos) return {text, 1};
  const std::string digits = text.substr(open + 2, text.size() - kTimes.size() - open - 2);
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    return {text, 1};
  return {text.substr(0, open), std::stoul(digits)};
}

}  // namespace

Digest DigestOf(const std::vector<Left>& runs, const std::string& recordEntry) {
  Digest digest;
  Members before = NewGame();
  for (const Left& left : runs) {
    RunDigest& run = digest.emplace_back();
    Members now = MembersOf(left.record);
    run.stored = MemberLines(now, before);
    run.events = EventsByKind(left, recordEntry);
    before = std::move(now);
  }
  return digest;
}

std::string DigestText(const Digest& digest, const std::string& journey) {
  std::string out = "# What each run of " + journey +
                    ".txt changed, checked by tests/app/JourneyTest.cpp: the members of the save record\n"
                    "# that differ from what the run before left (the first run: a new game's), then the\n"
                    "# events by kind. After an intended change: scripts/update-journey-digests (see\n"
                    "# tests/journeys/README.md).\n";
  for (size_t run = 0; run < digest.size(); run++) {
    out += "run " + std::to_string(run + 1) + "\n";
    for (const auto& [key, value] : digest[run].stored) out += key + " = " + value + "\n";
    for (const auto& [kind, texts] : digest[run].events)
      for (size_t i = 0, n = 1; i < texts.size(); i += n) {
        for (n = 1; i + n < texts.size() && texts[i + n] == texts[i];) n++;
        out += "event " + kind + " " + Repeated(texts[i], n) + "\n";
      }
  }
  return out;
}

Digest ParseDigest(std::string_view text) {
  Digest digest;
  size_t at = 0;
  int number = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string line(text.substr(at, end - at));
    at = end + 1;
    number++;
    if (line.empty() || line.front() == '#') continue;
    if (line.rfind("run ", 0) == 0) {
      digest.emplace_back();
      continue;
    }
    const auto unreadable = [&] {
      return std::invalid_argument("digest line " + std::to_string(number) + " unreadable: " + line);
    };
    if (digest.empty()) throw unreadable();
    if (line.rfind("event ", 0) == 0) {
      const size_t space = line.find(' ', 6);
      if (space == std::string::npos || space == 6) throw unreadable();
      const auto [event, count] = Unrepeated(line.substr(space + 1));
      auto& texts = digest.back().events[line.substr(6, space - 6)];
      texts.insert(texts.end(), count, event);
      continue;
    }
    const size_t eq = line.find(" = ");
    if (eq == std::string::npos) throw unreadable();
    digest.back().stored.emplace_back(line.substr(0, eq), line.substr(eq + 3));
  }
  return digest;
}

std::string FirstDifference(const Digest& pinned, const Digest& now) {
  if (pinned.size() != now.size())
    return "the digest pins " + std::to_string(pinned.size()) + " runs, the journey played " +
           std::to_string(now.size());
  for (size_t run = 0; run < now.size(); run++) {
    // Each difference as what it names, and what it says.
    std::vector<std::pair<std::string, std::string>> found;
    std::map<std::string, std::string> was(pinned[run].stored.begin(), pinned[run].stored.end());
    for (const auto& [key, value] : now[run].stored) {
      const auto it = was.find(key);
      const std::string before = it == was.end() ? "" : it->second;
      if (before != value) found.emplace_back(key, MemberDifference(key, before, value));
      if (it != was.end()) was.erase(it);
    }
    for (const auto& [key, value] : was) found.emplace_back(key, MemberDifference(key, value, ""));
    // In the record's order, whichever side pins them.
    const std::vector<std::string>& order = NewGame().order;
    const auto position = [&](const std::string& key) {
      return std::find(order.begin(), order.end(), key) - order.begin();
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const auto& x, const auto& y) { return position(x.first) < position(y.first); });
    std::map<std::string, std::vector<std::string>> kinds = pinned[run].events;
    for (const auto& [kind, texts] : now[run].events) kinds.try_emplace(kind);
    static const std::vector<std::string> kNone;
    for (const auto& [kind, unused] : kinds) {
      const auto a = pinned[run].events.find(kind), b = now[run].events.find(kind);
      const std::string difference = EventDifference(kind, a == pinned[run].events.end() ? kNone : a->second,
                                                     b == now[run].events.end() ? kNone : b->second);
      if (!difference.empty()) found.emplace_back(kind + " events", difference);
    }
    if (found.empty()) continue;
    std::string out = "after run " + std::to_string(run + 1) + ", " + found.front().second;
    if (found.size() > 1) {
      out += " (and " + std::to_string(found.size() - 1) + " more:";
      for (size_t i = 1; i < found.size() && i < 6; i++) out += " " + found[i].first + ",";
      out.back() = ')';
      if (found.size() > 6) out.insert(out.size() - 1, " ...");
    }
    return out;
  }
  return "";
}

}  // namespace journey
