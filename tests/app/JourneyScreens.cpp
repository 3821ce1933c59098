#include "tests/app/JourneyScreens.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>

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

constexpr std::string_view kWhole = "  ", kGone = "- ", kCame = "+ ", kRenumbered = "~ ", kAgain = "= ", kNote = "! ";
constexpr std::string_view kScreenStart = "== ";
// More lines than this that went away at once, or that all lost (or all gained) their numbers,
// are pinned as their count: fewer stand one by one, so that a label that changes reads as its
// old line and its new.
constexpr size_t kFewLines = 3;
// A path that shares at least this many leading names with the path of the line pinned above it
// is written from where they part (".../Slot1/Count").
constexpr size_t kSharedNames = 3;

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
struct Change {
  std::string_view mark;
  std::string line;
  bool lost = false;  // a "~ " line: it has fewer numbers than it had
};
std::vector<Change> Changes(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  std::vector<std::pair<std::string, int>> was, is;
  for (const std::string& line : before) was.push_back(Unnumbered(line));
  for (const std::string& line : now) is.push_back(Unnumbered(line));
  std::vector<Change> out;
  const auto same = [&](size_t i, size_t j) {
    if (was[i].second != is[j].second) out.push_back({kRenumbered, now[j], is[j].second < was[i].second});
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
  const auto gone = [&](size_t i) { out.push_back({kGone, before[head + i]}); };
  const auto came = [&](size_t j) { out.push_back({kCame, now[head + j]}); };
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

// A screen line as the console prints it: its indent (two spaces a name below the root), its
// numbers, its path, and what follows the path.
struct ShownLine {
  size_t pathAt = 0, pathEnd = 0;
  std::vector<std::string_view> names;  // of the path
};
std::optional<ShownLine> PathOf(std::string_view line) {
  ShownLine shown;
  const size_t indent = line.find_first_not_of(' ');
  if (indent == std::string_view::npos) return std::nullopt;
  shown.pathAt = indent;
  if (line[indent] == '[') {
    const size_t close = line.find("] ", indent);
    if (close == std::string_view::npos) return std::nullopt;
    shown.pathAt = close + 2;
  }
  shown.pathEnd = std::min(line.find(' ', shown.pathAt), line.size());
  const std::string_view path = line.substr(shown.pathAt, shown.pathEnd - shown.pathAt);
  if (path.empty() || path.find('"') != std::string_view::npos) return std::nullopt;
  for (size_t at = 0;;) {
    const size_t slash = std::min(path.find('/', at), path.size());
    shown.names.push_back(path.substr(at, slash - at));
    if (slash == path.size()) break;
    at = slash + 1;
  }
  // The indent tells how many names the path has, which is what makes a shortened path readable
  // back: a line whose indent says otherwise (a range of buttons, "A .. B") stands whole.
  if (shown.names.size() < 2 || indent != 2 * (shown.names.size() - 1)) return std::nullopt;
  return shown;
}

// How many leading names two paths share.
size_t SharedNames(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) n++;
  return n;
}

// The lines of a block with their paths shortened: a path that shares kSharedNames or more
// leading names with the path of the line pinned above it starts with ".../" where they part (the
// indent tells how many names it has), and a part of the line shown on the same line that is a
// child of it ("  + [6] Canvas/Bottom/Equipment/Lock") starts with "./", one that is its sibling
// with "../".
void ShortenPaths(std::vector<std::string>& lines) {
  const auto pathOf = [](const std::string& line) -> std::optional<ShownLine> {
    const std::string_view mark = std::string_view(line).substr(0, 2);
    if (mark != kWhole && mark != kGone && mark != kCame && mark != kRenumbered) return std::nullopt;
    return PathOf(std::string_view(line).substr(2));
  };
  // The lines with paths lose the indent they all have: the first stands whole and tells how deep
  // they lie.
  size_t indent = std::string::npos;
  for (const std::string& line : lines)
    if (const std::optional<ShownLine> shown = pathOf(line)) indent = std::min(indent, 2 * (shown->names.size() - 1));
  std::vector<std::string> previous;
  for (std::string& line : lines) {
    const std::string_view mark = std::string_view(line).substr(0, 2);
    const std::optional<ShownLine> shown = pathOf(line);
    if (!shown) continue;
    const std::string body = line.substr(2 + indent);
    const std::string path = body.substr(shown->pathAt - indent, shown->pathEnd - shown->pathAt);
    std::vector<std::string_view> before(previous.begin(), previous.end());
    const size_t shared = std::min(SharedNames(shown->names, before), shown->names.size() - 1);
    std::string written = path;
    if (shared >= kSharedNames) {
      written = "...";
      for (size_t i = shared; i < shown->names.size(); i++) (written += '/') += shown->names[i];
    }
    std::string rest = body.substr(shown->pathEnd - indent);
    for (size_t at = rest.find("  + "); at != std::string::npos; at = rest.find("  + ", at + 1)) {
      size_t child = at + 4;
      if (rest.compare(child, 1, "[") == 0) {
        const size_t close = rest.find("] ", child);
        if (close == std::string::npos) continue;
        child = close + 2;
      }
      const std::string parent = path.substr(0, path.rfind('/'));
      if (rest.compare(child, path.size() + 1, path + "/") == 0) {
        rest.replace(child, path.size(), ".");
      } else if (rest.compare(child, parent.size() + 1, parent + "/") == 0) {
        rest.replace(child, parent.size(), "..");
      }
    }
    previous.assign(shown->names.begin(), shown->names.end());
    line = std::string(mark) + body.substr(0, shown->pathAt - indent) + written + rest;
  }
}

// The changes as pinned: more than kFewLines lines that went away one after the other as their
// count (and the path they all lie under), and the lines that lost their numbers (or gained
// them), when more than kFewLines did, as their count, where the first of them stood.
std::vector<std::string> Compacted(const std::vector<Change>& changes) {
  size_t lost = 0, gained = 0;
  for (const Change& change : changes)
    if (change.mark == kRenumbered) (change.lost ? lost : gained)++;
  std::vector<std::string> out;
  bool lostWritten = false, gainedWritten = false;
  for (size_t i = 0; i < changes.size();) {
    const Change& change = changes[i];
    if (change.mark == kGone) {
      size_t end = i;
      while (end < changes.size() && changes[end].mark == kGone) end++;
      if (end - i > kFewLines) {
        std::string line = std::string(kGone) + std::to_string(end - i) + " lines";
        std::optional<std::vector<std::string_view>> under;
        for (size_t k = i; k < end && (!under || !under->empty()); k++) {
          const std::optional<ShownLine> shown = PathOf(changes[k].line);
          std::vector<std::string_view> names = shown ? shown->names : std::vector<std::string_view>{};
          if (!names.empty()) names.pop_back();  // a path lies under its parent
          if (under) names.resize(SharedNames(*under, names));
          under = std::move(names);
        }
        if (under && under->size() >= kSharedNames) {
          line += " under ";
          for (const std::string_view name : *under) (line += name) += '/';
        }
        out.push_back(std::move(line));
      } else {
        for (size_t k = i; k < end; k++) out.push_back(std::string(kGone) + changes[k].line);
      }
      i = end;
      continue;
    }
    if (change.mark == kRenumbered && (change.lost ? lost : gained) > kFewLines) {
      bool& written = change.lost ? lostWritten : gainedWritten;
      if (!written)
        out.push_back(std::string(kRenumbered) + std::to_string(change.lost ? lost : gained) +
                      (change.lost ? " lines lost their numbers" : " lines gained their numbers"));
      written = true;
    } else {
      out.push_back(std::string(change.mark) + change.line);
    }
    i++;
  }
  return out;
}

}  // namespace

// A screen a run showed: its lines, the first command that brought it, and how many times each of
// its lines (their numbers aside) stands in it.
struct Shown {
  std::vector<std::string> lines;
  size_t run = 0, command = 0;
  std::unordered_map<size_t, int> counts;
};

// How many lines two screens share, their numbers aside, wherever they stand.
int SharedLines(const Shown& a, const Shown& b) {
  int shared = 0;
  for (const auto& [line, count] : b.counts)
    if (const auto in = a.counts.find(line); in != a.counts.end()) shared += std::min(count, in->second);
  return shared;
}

Screens ScreensOf(const std::vector<std::vector<Played>>& runs, const std::vector<std::string>& alsoUnpinned) {
  Screens out;
  // The screens of each kind the journey showed, each once: the console's and the whole trees
  // (`look all`); and the one of each kind its run showed last.
  std::vector<Shown> screens, trees;
  for (size_t r = 0; r < runs.size(); r++) {
    const std::vector<Played>& run = runs[r];
    RunScreens& pins = out.emplace_back();
    std::optional<size_t> lastScreen, lastTree;
    for (size_t c = 0; c < run.size(); c++) {
      const Played& played = run[c];
      ScreenBlock& block = pins.emplace_back();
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
      Shown now{{}, r, c, {}};
      for (auto line = screenAt; line != lines.end(); ++line) {
        now.lines.push_back(MaskTheClock(*line, alsoUnpinned));
        now.counts[std::hash<std::string>()(Unnumbered(now.lines.back()).first)]++;
      }
      const bool isTree = played.command == "look all";
      std::vector<Shown>& shown = isTree ? trees : screens;
      std::optional<size_t>& last = isTree ? lastTree : lastScreen;
      const auto same = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.lines == now.lines; });
      // What the screen is pinned against: the screen shown last, or one of the same scene shown
      // before that shares clearly more lines with it (the lobby again after a page, or as the run
      // before showed it), but none that shares less than half of them.
      std::optional<size_t> base;
      int needs = static_cast<int>(now.lines.size() / 2);
      if (last && shown[*last].lines.front() == now.lines.front()) {
        base = last;
        needs = std::max(needs, SharedLines(shown[*last], now) + static_cast<int>(kFewLines) + 1);
      }
      for (size_t i = 0; i < shown.size() && same == shown.end(); i++)
        if (const int shares = SharedLines(shown[i], now);
            i != last && shown[i].lines.front() == now.lines.front() && shares >= needs) {
          base = i;
          needs = shares + 1;
        }
      std::vector<std::string> pinned;
      const auto again = [&](size_t i) {
        const Shown& then = shown[i];
        return std::string(kAgain) + "as after > " + runs[then.run][then.command].command + " (" +
               (then.run == r ? "" : "run " + std::to_string(then.run + 1) + ", ") + "command " +
               std::to_string(then.command + 1) + ")";
      };
      if (same != shown.end()) {
        // Nothing changed (nothing to pin), or back to a screen pinned before: one line names it.
        const size_t i = static_cast<size_t>(same - shown.begin());
        if (i != last) pinned.push_back(again(i));
        last = i;
      } else {
        if (!base) {
          for (const std::string& line : now.lines) pinned.push_back(std::string(kWhole) + line);
        } else {
          if (base != last) pinned.push_back(again(*base) + ", but");
          for (std::string& line : Compacted(Changes(shown[*base].lines, now.lines))) pinned.push_back(std::move(line));
        }
        last = shown.size();
        shown.push_back(std::move(now));
      }
      ShortenPaths(pinned);
      for (std::string& line : pinned) block.lines.push_back(std::move(line));
    }
  }
  return out;
}

std::string ScreensText(const Screens& screens, const std::string& journey) {
  std::string out = "# What each command of " + journey +
                    ".txt showed, checked by tests/app/JourneyTest.cpp: the first\n"
                    "# screen of each run and of each scene whole, then the lines that went (-), came (+) or\n"
                    "# only gained or lost their numbers (~), or the command that showed the same screen\n"
                    "# before (=); a path shared with the line above starts \".../\". After an intended\n"
                    "# change: scripts/update-journey-digests (see tests/journeys/README.md).\n";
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
                StartsWith(line, kRenumbered) || StartsWith(line, kAgain) || StartsWith(line, kNote))) {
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
