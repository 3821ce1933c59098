#include "tests/app/JourneyDigest.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "core/GameDataWriter.h"
#include "engine/platform/Crypto.h"

namespace journey {

// What follows the wall clock (the moment the journey was played), by member, setting or event
// kind: the moments the record keeps as device ticks (the check-in day, the mine's start); the
// moment of the last save as a date text, by which a new run catches up the tickets' countdowns
// (so they follow the seconds between two runs); the month of the last start; the developer
// log, whose lines name the data directory and the time; and the platform services' calls, whose
// answers come from a worker thread, in an order that follows the machine's timing.
const std::vector<std::string_view> kFollowsTheClock = {
    "Saved_7_Day_Time_long", "Saved_Time_Offline", "TIME_SAVE", "Ticket_Time", "MONTH", "event log", "event platform",
};

namespace {

bool FollowsTheClock(std::string_view name) {
  return std::find(kFollowsTheClock.begin(), kFollowsTheClock.end(), name) != kFollowsTheClock.end();
}

// Keys and texts on one line: spaces, '=', '\' and unprintable bytes as \xNN.
std::string Escape(std::string_view s) {
  std::string out;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= ' ' || u >= 0x7f || c == '=' || c == '\\' || c == '"') {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

template <class T>
struct IsSaveArray : std::false_type {};
template <class T>
struct IsSaveArray<SaveArray<T>> : std::true_type {};

template <class T>
void AppendValue(std::string& out, const T& v) {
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
}

template <class T>
std::string MemberText(const T& member) {
  std::string out;
  if constexpr (IsSaveArray<T>::value) {
    using Element = typename T::value_type;
    out = "[" + std::to_string(member.size()) + "]";
    for (std::int32_t i = 0; i < member.Length(); i++) {
      if (member[i] == Element{}) continue;
      out += " " + std::to_string(i) + ":";
      AppendValue(out, member[i]);
    }
  } else {
    AppendValue(out, member);
  }
  return out;
}

// Each kind of event as its count and a hash of its texts in order, without the writes of
// settings that follow the clock. Not the frames: a platform stand-in's answer arrives on a later
// frame, which one depends on the machine's timing, and the events it leads to with it.
std::map<std::string, std::pair<int, std::string>> EventsByKind(std::string_view log) {
  std::map<std::string, std::string> texts;
  std::map<std::string, int> counts;
  for (size_t at = 0; at < log.size();) {
    const size_t end = std::min(log.find('\n', at), log.size());
    const std::string_view line = log.substr(at, end - at);
    at = end + 1;
    const size_t kindAt = line.find(' ') + 1, textAt = line.find(' ', kindAt);
    if (kindAt == 0 || textAt == std::string_view::npos) continue;
    const std::string kind(line.substr(kindAt, textAt - kindAt));
    const std::string_view text = line.substr(textAt + 1);
    if (kind == "setting" && FollowsTheClock(text.substr(0, text.find(" = ")))) continue;
    texts[kind].append(text) += '\n';
    counts[kind]++;
  }
  std::map<std::string, std::pair<int, std::string>> out;
  for (const auto& [kind, text] : texts) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : engine::Crypto::Md5(text)) {
      hex += kDigits[byte >> 4];
      hex += kDigits[byte & 15];
    }
    out[kind] = {counts[kind], hex};
  }
  return out;
}

std::string SettingText(const engine::SettingValue& v) {
  std::string out;
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    GameDataWriter::AppendFloat(out, *f);
    return "float " + out;
  }
  return "text \"" + Escape(std::get<std::string>(v)) + "\"";
}

// An array's text as its length and its elements by index.
struct ArrayText {
  std::string length;
  std::map<long, std::string> elements;
};

std::optional<ArrayText> ReadArray(const std::string& text) {
  if (text.empty() || text.front() != '[') return std::nullopt;
  ArrayText out;
  const size_t close = text.find(']');
  out.length = text.substr(0, close + 1);
  size_t at = close + 1;
  while (at < text.size()) {
    const size_t start = at + 1, colon = text.find(':', start), end = std::min(text.find(' ', start), text.size());
    if (colon == std::string::npos || colon > end) return std::nullopt;
    out.elements[std::stol(text.substr(start, colon - start))] = text.substr(colon + 1, end - colon - 1);
    at = end;
  }
  return out;
}

std::string Differs(const std::string& key, const std::string& pinned, const std::string& now) {
  const auto a = ReadArray(pinned), b = ReadArray(now);
  if (!a || !b) return key + ": pinned " + pinned + ", now " + now;
  if (a->length != b->length) return key + ": pinned length " + a->length + ", now " + b->length;
  for (auto ia = a->elements.begin(), ib = b->elements.begin();; ++ia, ++ib) {
    // Elements left out are the default ("0" stands for 0, false and null alike).
    const bool endA = ia == a->elements.end(), endB = ib == b->elements.end();
    if (endA && endB) break;
    if (!endA && !endB && *ia == *ib) continue;
    if (endB || (!endA && ia->first < ib->first))
      return key + "[" + std::to_string(ia->first) + "]: pinned " + ia->second + ", now the default";
    if (endA || ib->first < ia->first)
      return key + "[" + std::to_string(ib->first) + "]: pinned the default, now " + ib->second;
    return key + "[" + std::to_string(ia->first) + "]: pinned " + ia->second + ", now " + ib->second;
  }
  return key + ": pinned " + pinned + ", now " + now;
}

}  // namespace

Digest DigestOf(const std::vector<Left>& runs, const std::string& recordEntry) {
  Digest digest;
  for (const Left& left : runs) {
    auto& lines = digest.emplace_back();
    GameData::ForEachMember(left.record, [&](std::string_view name, const auto& member) {
      if (!FollowsTheClock(name)) lines.emplace_back(std::string(name), MemberText(member));
    });
    for (const auto& [key, value] : left.settings)
      if (key != recordEntry && !FollowsTheClock(key)) lines.emplace_back("setting " + Escape(key), SettingText(value));
    for (const auto& [kind, events] : EventsByKind(left.eventLog))
      if (!FollowsTheClock("event " + kind))
        lines.emplace_back("event " + Escape(kind), std::to_string(events.first) + " events #" + events.second);
  }
  return digest;
}

std::string DigestText(const Digest& digest, const std::string& journey) {
  std::string out = "# What each run of " + journey +
                    ".txt left stored, checked by tests/app/JourneyTest.cpp.\n"
                    "# After an intended change: scripts/update-journey-digests (see tests/journeys/README.md).\n";
  for (size_t run = 0; run < digest.size(); run++) {
    out += "run " + std::to_string(run + 1) + "\n";
    for (const auto& [key, value] : digest[run]) out += key + " = " + value + "\n";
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
    const size_t eq = line.find(" = ");
    if (eq == std::string::npos || digest.empty())
      throw std::invalid_argument("digest line " + std::to_string(number) + " unreadable: " + line);
    digest.back().emplace_back(line.substr(0, eq), line.substr(eq + 3));
  }
  return digest;
}

std::string FirstDifference(const Digest& pinned, const Digest& now) {
  if (pinned.size() != now.size())
    return "the digest pins " + std::to_string(pinned.size()) + " runs, the journey played " +
           std::to_string(now.size());
  for (size_t run = 0; run < now.size(); run++) {
    std::map<std::string, std::string> was(pinned[run].begin(), pinned[run].end());
    std::vector<std::string> found;
    for (const auto& [key, value] : now[run]) {
      const auto it = was.find(key);
      if (it == was.end())
        found.push_back(key + ": not pinned, now " + value);
      else if (it->second != value)
        found.push_back(Differs(key, it->second, value));
      if (it != was.end()) was.erase(it);
    }
    for (const auto& [key, value] : was) found.push_back(key + ": pinned " + value + ", now not stored");
    if (found.empty()) continue;
    std::string out = "after run " + std::to_string(run + 1) + ", " + found.front();
    if (found.size() > 1) {
      out += " (and " + std::to_string(found.size() - 1) + " more:";
      for (size_t i = 1; i < found.size() && i < 6; i++) out += " " + found[i].substr(0, found[i].find(':')) + ",";
      out.back() = ')';
      if (found.size() > 6) out.insert(out.size() - 1, " ...");
    }
    return out;
  }
  return "";
}

}  // namespace journey
