/*
 * Lets a test play from the printed text: a look copies the screen into strings, a tap presses a
 * button by its path and runs frames, and two looks are compared by the object each line names.
 * The dead-end check builds on looks and comparisons to tell a screen that still moves or answers
 * from one that does not. Looks and taps act on the one running engine, so a look holds only for
 * the moment it was taken; the record helpers work on copies or read-only references.
 */
#include "tests/content/PlayByNumber.h"

#include <cctype>
#include <map>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "core/save/DataManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/platform/PlatformScreen.h"
#include "engine/ui/UiText.h"

namespace bynumber {
namespace {

// A line without its indent and with its numbers folded ("[12] " -> "[#] "), and the object it
// shows: the first word after its numbers.
std::pair<std::string, std::string> ObjectAndLine(const std::string& line) {
  // "  [12] Shop Open" gives the key "Shop" and the line "[#] Shop Open", so a button that was
  // merely renumbered compares equal. A blank line gives two empty strings.
  std::string out;
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return {"", ""};
  std::string key;
  while (i < line.size() && line[i] == '[') {
    const std::size_t close = line.find("] ", i);
    if (close == std::string::npos) break;
    out += line[i + 1] == 's' ? "[s#] " : "[#] ";
    i = close + 2;
  }
  const std::size_t end = line.find(' ', i);
  key = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
  out += line.substr(i);
  return {key, out};
}

// Lines can share a first word, so one key may hold several.
std::multimap<std::string, std::string> ByObject(const Screen& s) {
  std::multimap<std::string, std::string> lines;
  for (const std::string& line : s.lines) lines.emplace(ObjectAndLine(line).first, ObjectAndLine(line).second);
  return lines;
}

}  // namespace

Screen Look() {
  Screen s;
  s.scene = engine::Scenes::Current();
  std::vector<engine::SceneObject*> buttons, sliders;
  s.text = engine::UiText::Render(engine::UiText::Options{false, true}, &buttons, &sliders);
  // Joined before the text is split, so a change in the hold counts as a change of the screen.
  if (const std::string held = engine::Input::Held(); !held.empty()) s.text += "(" + held + ")\n";
  // Paths are kept instead of pointers, since a screen is compared after taps that may have loaded
  // another scene.
  for (engine::SceneObject* b : buttons) s.buttons.push_back(b->Path());
  std::istringstream in(s.text);
  for (std::string line; std::getline(in, line);) s.lines.push_back(line);
  return s;
}

std::vector<std::string> Tap(const std::string& path, int frames) {
  std::vector<std::string> printed;
  // The tap is asked the question the numbering asks (engine/ui/Reach.h): a refusal is its line.
  if (const std::string why = engine::Input::Tap(path); !why.empty()) {
    printed.push_back("error: " + why);
    return printed;
  }
  engine::Engine::Frame();
  // Stops as soon as the new scene has had its first frame; the limit of 8 keeps a scene that
  // never gets there from hanging the test.
  for (int i = 0; i < 8 && engine::Engine::SceneAwaitsFirstFrame(); i++) engine::Engine::Frame();
  if (frames > 0) engine::Engine::RunFrames(frames);
  for (const std::string& refused : engine::Input::TakeRefused()) printed.push_back("error: " + refused);
  for (const std::string& shown : engine::PlatformScreen::Take()) printed.push_back(shown);
  return printed;
}

std::set<std::string> Moved(const Screen& before, const Screen& after) {
  std::set<std::string> moved;
  const auto a = ByObject(before), b = ByObject(after);
  // Both directions are needed: a line that vanished is found from the first screen, one that
  // appeared from the second. The order and number of equal lines do not count.
  for (const auto* side : {&a, &b})
    for (const auto& [key, line] : *side) {
      const auto& other = side == &a ? b : a;
      const auto [from, to] = other.equal_range(key);
      bool same = false;
      for (auto it = from; it != to && !same; ++it) same = it->second == line;
      if (!same) moved.insert(key);
    }
  return moved;
}

std::vector<std::string> Changes(const Screen& before, const Screen& after, const std::set<std::string>& moving) {
  std::vector<std::string> changes;
  if (before.scene != after.scene) changes.push_back("scene " + after.scene);
  const auto a = ByObject(before), b = ByObject(after);
  for (const std::string& key : Moved(before, after)) {
    if (moving.count(key)) continue;
    // "Gold 10" becoming "Gold 15" gives "- Gold 10", then "+ Gold 15". Lines that stayed equal
    // are listed too when they share the moved key.
    for (auto [it, end] = a.equal_range(key); it != end; ++it) changes.push_back("- " + it->second);
    for (auto [it, end] = b.equal_range(key); it != end; ++it) changes.push_back("+ " + it->second);
  }
  return changes;
}

GameData Kept(GameData r) {
  r.Infor_PlayTime = 0;
  r.Infor_Total_PlayTime = 0;
  r.Delay_Stream_7Day = r.Delay_Stream_Mine = r.Delay_Stream_Cloud = 0;
  r.Saved_7_Day_Time_long = r.Saved_Time_Offline = 0;
  r.LastTime_Buff.Fill(0);
  r.Ticket_Time.Fill(0);
  return r;
}

std::string Folded(const std::string& path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The cast keeps bytes above 127 from reaching isdigit as negative values, which is undefined.
    // "Panel12/Slot3" becomes "Panel#/Slot#".
    if (!std::isdigit(static_cast<unsigned char>(path[i]))) {
      out += path[i];
      continue;
    }
    out += '#';
    while (i + 1 < path.size() && std::isdigit(static_cast<unsigned char>(path[i + 1]))) ++i;
  }
  return out;
}

GameData Owned(GameData r) {
  r.Random_Numb.Fill(0);
  r.Random_Numb_Num = 0;
  r.Red_On_Equipment.Fill(false);
  r.Red_On_Skins.Fill(false);
  r.Potion_Jewel_0_Red.Fill(false);
  return r;
}

std::string ChangedMembers(const GameData& a, const GameData& b) {
  std::vector<std::string_view> names;
  std::vector<const void*> members;
  GameData::ForEachMember(a, [&](std::string_view name, const auto& m) {
    names.push_back(name);
    members.push_back(&m);
  });
  std::string changed;
  std::size_t i = 0;
  GameData::ForEachMember(b, [&](std::string_view, const auto& m) {
    using Member = std::decay_t<decltype(m)>;
    // The cast back from void relies on both walks visiting the same members in the same order, so
    // index i means the same member in each.
    if (!(*static_cast<const Member*>(members[i]) == m)) changed += " " + std::string(names[i]);
    ++i;
  });
  return changed;
}

std::string Stuck(EngineHarness& game) {
  // Most screens number a button: asked without drawing the screen's text, that is cheap.
  if (!engine::UiText::Buttons().empty()) return "";
  Screen shown = Look();
  // Counted loads also reveal a scene that loads itself again, which its name would not.
  const std::uint64_t loads = engine::Scenes::LoadCount();
  // A countdown, a fade or a load: the screen waits on its own, and then asks.
  for (int second = 0; second < 10; ++second) {
    game.Seconds(1);
    if (!engine::UiText::Buttons().empty() || engine::Scenes::LoadCount() != loads) return "";
  }
  const Screen before = Look();
  // Three frames without input show which objects move by themselves; they are left out below, so
  // an animated label does not pass for an answer to the back key.
  game.Frames(3);
  const Screen idle = Look();
  game.Back();
  game.Frames(2);
  const Screen after = Look();
  if (!after.buttons.empty() || engine::Scenes::LoadCount() != loads ||
      !Changes(idle, after, Moved(before, idle)).empty())
    return "";
  // The text from before the wait and the back key.
  return shown.text;
}

}  // namespace bynumber
