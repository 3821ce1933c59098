#include "tests/app/JourneyScreens.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "tests/app/JourneyDigest.h"

namespace journey {

// What the game reads from the device's clock: the time of day and the date (the check-in's
// countdown to midnight, the moment of the last cloud save), and what it measures from a moment it
// stored in an earlier run (the gold the mine dug), which follows the seconds between the runs or
// between a seed line's `now` and the start: more under a sanitizer or on a busy machine.
const std::vector<std::string_view> kLabelsFollowTheClock = {
    "CheckIn/NextIn",
    "OptionTabs/Panels/Panel1/SavedTime",
    "MineTabs/Panels/Panel0/Panel/Gold",
    "MineTabs/Panels/Panel0/Panel/Collect/Gold",
    "OB_GET_OFFLINE_REWARD/Gold",
};

namespace {

constexpr std::string_view kWhole = "  ", kGone = "- ", kCame = "+ ", kRenumbered = "~ ", kNote = "! ";
constexpr std::string_view kScreenStart = "== ";

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// A shown path ends at `at` with `label` when the path's part before it is a whole name.
bool EndsAPath(const std::string& line, size_t at, std::string_view label) {
  if (at > 0 && line[at - 1] != '/' && line[at - 1] != ' ') return false;
  return line.compare(at + label.size(), 3, "  \"") == 0;
}

// Each number in the listed labels' texts as '#': "Next in #:#:#" (the count of its digits
// follows the clock too).
std::string MaskTheClock(std::string line, const std::vector<std::string>& alsoUnpinned) {
  std::vector<std::string_view> labels(kLabelsFollowTheClock);
  labels.insert(labels.end(), alsoUnpinned.begin(), alsoUnpinned.end());
  for (const std::string_view label : labels)
    for (size_t at = line.find(label); at != std::string::npos; at = line.find(label, at + 1)) {
      if (!EndsAPath(line, at, label)) continue;
      for (size_t i = at + label.size() + 3; i < line.size() && line[i] != '"'; i++) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) continue;
        size_t end = i;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) end++;
        line.replace(i, end - i, "#");
      }
    }
  return line;
}

// `get KEY` prints "KEY = value": a value that follows the clock or the frames is left out, as
// the digest leaves it out.
std::string MaskAGet(const std::string& command, std::string line) {
  if (!StartsWith(command, "get ")) return line;
  const std::string key = command.substr(4);
  const auto listed = [&](const std::vector<std::string_view>& list) {
    return std::find(list.begin(), list.end(), key) != list.end();
  };
  if (StartsWith(line, key + " = ") && (listed(kFollowsTheClock) || listed(kFollowsTheFrames)))
    line = key + " = (follows the clock or the frames: not pinned)";
  return line;
}

// A screen line without its buttons' and sliders' numbers ("[12] ", "[24-25] ", "[s1] "), and
// how many it has: the numbering follows from the numbered lines in their order, so a button
// that comes before the bottom bar must not move every line of it.
std::pair<std::string, int> Unnumbered(const std::string& line) {
  std::string out;
  int numbered = 0;
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == '[' && (i == 0 || line[i - 1] == ' ')) {
      size_t j = i + 1;
      if (j < line.size() && line[j] == 's') j++;
      const size_t digits = j;
      while (j < line.size() && (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == '-')) j++;
      if (j > digits && j + 1 < line.size() && line[j] == ']' && line[j + 1] == ' ') {
        numbered++;
        i = j + 1;
        continue;
      }
    }
    out += line[i];
  }
  return {out, numbered};
}

// The lines of `now` that are not in `before` ("+ ") and those of `before` not in `now` ("- "),
// in the order of the screens (gone before came where they meet), by the longest run of lines
// the two share, their numbers aside; and the lines that gained or lost their numbers ("~ ").
// A line is written as shown, with its number.
std::vector<std::string> Changes(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  std::vector<std::pair<std::string, int>> was, is;
  for (const std::string& line : before) was.push_back(Unnumbered(line));
  for (const std::string& line : now) is.push_back(Unnumbered(line));
  std::vector<std::string> out;
  const auto same = [&](size_t i, size_t j) {
    if (was[i].second != is[j].second) out.push_back(std::string(kRenumbered) + now[j]);
  };
  size_t head = 0;
  for (; head < was.size() && head < is.size() && was[head].first == is[head].first; head++) same(head, head);
  size_t tail = 0;
  while (tail < was.size() - head && tail < is.size() - head &&
         was[was.size() - 1 - tail].first == is[is.size() - 1 - tail].first)
    tail++;
  const size_t n = was.size() - head - tail, m = is.size() - head - tail;
  const auto a = [&](size_t i) -> const std::string& { return was[head + i].first; };
  const auto b = [&](size_t j) -> const std::string& { return is[head + j].first; };
  const auto gone = [&](size_t i) { out.push_back(std::string(kGone) + before[head + i]); };
  const auto came = [&](size_t j) { out.push_back(std::string(kCame) + now[head + j]); };
  // Two screens with little in common in what differs (a page for another): every line of each.
  constexpr size_t kMostCells = 4'000'000;
  if (n * m > kMostCells) {
    for (size_t i = 0; i < n; i++) gone(i);
    for (size_t j = 0; j < m; j++) came(j);
  } else {
    // shared[i][j]: the most lines a(i..) and b(j..) share in order.
    std::vector<std::uint32_t> shared((n + 1) * (m + 1), 0);
    const auto at = [&](size_t i, size_t j) -> std::uint32_t& { return shared[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
      for (size_t j = m; j-- > 0;)
        at(i, j) = a(i) == b(j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    size_t i = 0, j = 0;
    while (i < n || j < m) {
      if (i < n && j < m && a(i) == b(j)) {
        same(head + i++, head + j++);
      } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
        gone(i++);
      } else {
        came(j++);
      }
    }
  }
  for (size_t k = tail; k-- > 0;) same(was.size() - 1 - k, is.size() - 1 - k);
  return out;
}

}  // namespace

RunScreens ScreensOf(const std::vector<Played>& run, const std::vector<std::string>& alsoUnpinned) {
  RunScreens out;
  // The screen last shown, and the whole tree last shown (`look all`), each compared with the
  // next of its kind.
  std::vector<std::string> shown, tree;
  for (const Played& played : run) {
    ScreenBlock& block = out.emplace_back();
    block.command = played.command;
    if (!played.ran) {
      block.lines.push_back(std::string(kNote) + "did not run");
      continue;
    }
    // The developer log names the moment and the data directory.
    if (played.command == "log" || StartsWith(played.command, "log ")) continue;
    std::vector<std::string> lines = SplitLines(played.output);
    const auto screenAt =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return StartsWith(l, kScreenStart); });
    for (auto line = lines.begin(); line != screenAt; ++line)
      block.lines.push_back(std::string(kWhole) + MaskAGet(played.command, MaskTheClock(*line, alsoUnpinned)));
    if (screenAt == lines.end()) continue;
    std::vector<std::string> screen;
    for (auto line = screenAt; line != lines.end(); ++line) screen.push_back(MaskTheClock(*line, alsoUnpinned));
    std::vector<std::string>& last = played.command == "look all" ? tree : shown;
    if (last.empty() || last.front() != screen.front()) {
      for (const std::string& line : screen) block.lines.push_back(std::string(kWhole) + line);
    } else {
      for (std::string& line : Changes(last, screen)) block.lines.push_back(std::move(line));
    }
    last = std::move(screen);
  }
  return out;
}

std::string ScreensText(const Screens& screens, const std::string& journey) {
  std::string out = "# What each command of " + journey +
                    ".txt showed, checked by tests/app/JourneyTest.cpp: the first\n"
                    "# screen of each run and of each scene whole, then the lines that went (-), came (+) or\n"
                    "# only gained or lost their numbers (~). After an intended change:\n"
                    "# scripts/update-journey-digests (see tests/journeys/README.md).\n";
  for (size_t run = 0; run < screens.size(); run++) {
    out += "run " + std::to_string(run + 1) + "\n";
    for (const ScreenBlock& block : screens[run]) {
      out += "> " + block.command + "\n";
      for (const std::string& line : block.lines) out += line + "\n";
    }
  }
  return out;
}

Screens ParseScreens(std::string_view text) {
  Screens screens;
  int number = 0;
  for (const std::string& line : SplitLines(text)) {
    number++;
    const auto unreadable = [&] {
      return std::invalid_argument("line " + std::to_string(number) + " unreadable: " + line);
    };
    if (screens.empty() && (line.empty() || line.front() == '#')) continue;
    if (StartsWith(line, "run ")) {
      screens.emplace_back();
    } else if (screens.empty()) {
      throw unreadable();
    } else if (StartsWith(line, "> ")) {
      screens.back().push_back({line.substr(2), {}});
    } else if (!screens.back().empty() &&
               (StartsWith(line, kWhole) || StartsWith(line, kGone) || StartsWith(line, kCame) ||
                StartsWith(line, kRenumbered) || StartsWith(line, kNote))) {
      screens.back().back().lines.push_back(line);
    } else {
      throw unreadable();
    }
  }
  return screens;
}

ScreenDifference FirstScreenDifference(const Screens& pinned, const Screens& now) {
  ScreenDifference found;
  const auto quoted = [](const std::vector<std::string>& lines, size_t i) {
    return i < lines.size() ? "\"" + lines[i] + "\"" : std::string("nothing more");
  };
  for (size_t run = 0; run < std::max(pinned.size(), now.size()); run++) {
    if (run >= pinned.size() || run >= now.size()) {
      if (found.empty())
        found = {run, 0,
                 "the pins hold " + std::to_string(pinned.size()) + " runs, the journey played " +
                     std::to_string(now.size())};
      return found;
    }
    for (size_t c = 0; c < std::max(pinned[run].size(), now[run].size()); c++) {
      if (c >= pinned[run].size() || c >= now[run].size() || pinned[run][c].command != now[run][c].command) {
        // Another version of the journey: nothing after this lines up.
        if (found.empty())
          found = {run, c,
                   "the pins hold another journey here: pinned " +
                       (c < pinned[run].size() ? "\"> " + pinned[run][c].command + "\"" : std::string("nothing")) +
                       ", now " + (c < now[run].size() ? "\"> " + now[run][c].command + "\"" : std::string("nothing"))};
        return found;
      }
      const std::vector<std::string>&a = pinned[run][c].lines, &b = now[run][c].lines;
      if (a == b) continue;
      if (!found.empty()) {
        found.more++;
        continue;
      }
      size_t i = 0;
      while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
      found = {run, c, "pinned " + quoted(a, i) + ", now " + quoted(b, i)};
    }
  }
  return found;
}

}  // namespace journey
