#include "app/Console.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Printable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlatformScreen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Splits "word rest" into the first word and the trimmed rest.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view s) {
  s = Trim(s);
  size_t space = s.find_first_of(" \t");
  if (space == std::string_view::npos) return {s, {}};
  return {s.substr(0, space), Trim(s.substr(space + 1))};
}

constexpr double kDefaultSceneWait = 30.0;

// A number of seconds a wait may take: finite ("inf" and "nan" would never end) and at most an
// hour, so that a slip of the keyboard cannot freeze the game for a day.
std::optional<double> WaitSecondsOf(std::string_view text) {
  auto seconds = engine::ParseReal<double>(text);
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > Console::kMaxWait) return std::nullopt;
  return seconds;
}

std::string MaxWaitText() { return std::to_string(static_cast<int>(Console::kMaxWait)); }

// Seconds as a player typed them: "10", "2.5", never "10.000000".
std::string SecondsText(double seconds) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(seconds);
}

// The error for a line that is no command. It echoes the line, escaped; a line that would not
// fit on one line of the terminal (a paste of a whole page) is echoed as its start and its length.
std::string UnknownCommand(std::string_view line) {
  constexpr size_t kWidth = 40;
  std::string shown = engine::Printable(line);
  if (shown.size() <= kWidth) return "unknown command '" + shown + "' (try help)";
  shown.clear();
  for (size_t i = 0; i < line.size();) {
    // One character at a time (a UTF-8 sequence whole), so that neither a character nor its
    // escape is cut in two.
    size_t n = 1;
    if (static_cast<unsigned char>(line[i]) >= 0xC0)
      while (n < 4 && i + n < line.size() && (static_cast<unsigned char>(line[i + n]) & 0xC0) == 0x80) ++n;
    const std::string piece = engine::Printable(line.substr(i, n));
    if (shown.size() + piece.size() > kWidth) break;
    shown += piece;
    i += n;
  }
  return "unknown command '" + shown + "...' (" + std::to_string(line.size()) + " bytes; try help)";
}

// The first text field shown on screen, in screen order.
engine::InputField* ShownInputField(engine::SceneObject& o) {
  if (!o.ActiveInHierarchy()) return nullptr;
  if (auto* field = o.GetComponent<engine::InputField>(); field && field->Enabled()) return field;
  for (size_t i = 0; i < o.ChildCount(); i++)
    if (engine::InputField* field = ShownInputField(o.Child(i))) return field;
  return nullptr;
}

// A point a press can reach: on the screen.
bool OnTheScreen(engine::Vector3 screen) {
  return screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(engine::Screen::Width()) &&
         screen.y < static_cast<float>(engine::Screen::Height());
}

// An object of the game world: something a press there can meet (a collider) is on it, above it
// (the stand whose label was named) or under it. The interface's labels and pictures are not.
bool InTheWorld(engine::SceneObject& o) {
  return o.GetComponentInParent<engine::Collider>() || !o.GetComponentsInChildren<engine::Collider>().empty();
}

}  // namespace

Console::Console(std::ostream& out, Mode mode, bool ansi, const volatile std::sig_atomic_t* interrupted)
    : out_(out), mode_(mode), ansi_(ansi), interrupted_(interrupted) {}

bool Console::Stopped() const { return (interrupted_ && *interrupted_) || engine::Application::QuitRequested(); }

bool Console::Execute(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == '#') return true;
  if (mode_ == Mode::Script) out_ << "> " << engine::Printable(line) << "\n";
  auto [command, args] = FirstWord(line);
  bool look = true;
  if (command == "tap") {
    look = Tap(args);
  } else if (command == "slide") {
    look = Slide(args);
  } else if (command == "type") {
    look = Type(args);
  } else if (command == "touch") {
    look = Touch(args);
  } else if (command == "back") {
    if (!args.empty()) {
      Error("back takes nothing after it");
      look = false;
    } else {
      Back();
    }
  } else if (command == "wait") {
    WaitSeconds(args);
  } else if (command == "wait-web") {
    WaitWeb(args);
  } else if (command == "wait-scene") {
    WaitScene(args);
  } else if (command == "look") {
    if (!args.empty() && args != "all") {
      Error("look takes nothing, or all");
      look = false;
    } else if (args == "all") {
      PrintLook(true);
      look = false;
    }
  } else if (command == "log") {
    PrintLog(args);
    look = false;
  } else if (command == "get") {
    if (args.empty())
      Error("get needs a key of the settings store (get KEY)");
    else
      Get(args);
    look = false;
  } else if (command == "ad") {
    out_ << engine::Ads::Command(args) << "\n";
    look = false;
  } else if (command == "help") {
    Help();
    look = false;
  } else if (command == "quit") {
    if (args.empty()) return false;
    Error("quit takes nothing after it");
    look = false;
  } else {
    Error(UnknownCommand(line));
    look = false;
  }
  if (look && waitKind_ == WaitKind::None) PrintLook();
  out_.flush();
  return !engine::Application::QuitRequested();
}

bool Console::Tap(std::string_view what) {
  if (what.empty()) {
    Error("tap needs a button number or path");
    return false;
  }
  const std::optional<std::string> path = Control(what, what, shownButtons_, "button [", "]");
  if (!path) return false;
  std::string why = engine::Input::Tap(*path);
  if (!why.empty()) {
    Error(why);
    return false;
  }
  StepFrame();
  return true;
}

std::optional<std::string> Console::Control(std::string_view what, std::string_view number,
                                            const std::vector<std::string>& shown, const char* before,
                                            const char* after) {
  std::string path(what);
  if (auto n = engine::ParseInt<int>(number)) {
    // The numbers of the screen last shown: a popup that came up since moves none of them.
    if (!screenShown_) NumberScreen(true);
    if (*n < 1 || static_cast<size_t>(*n) > shown.size()) {
      Error("no " + std::string(before) + std::string(number) + after + " (there are " + std::to_string(shown.size()) +
            ")");
      return std::nullopt;
    }
    path = shown[static_cast<size_t>(*n - 1)];
  }
  return path;
}

void Console::StepFrame() {
  if (mode_ == Mode::Script) {
    engine::Engine::Frame();
    SettleScene();
    ReportRefused();
  } else {
    waitKind_ = WaitKind::Frame;
  }
}

void Console::SettleScene() {
  // A scene whose first frame loads the next one at once settles a few frames later; a game
  // that keeps loading scenes is handed back all the same.
  constexpr int kMostFrames = 8;
  for (int i = 0;
       i < kMostFrames && engine::Engine::SceneAwaitsFirstFrame() && !engine::Application::Failed() && !Stopped(); i++)
    engine::Engine::Frame();
}

void Console::NumberScreen(bool folded) {
  std::vector<engine::SceneObject*> buttons, sliders;
  engine::UiText::Render(engine::UiText::Options{ansi_, folded}, &buttons, &sliders);
  Remember(buttons, sliders);
}

void Console::Remember(const std::vector<engine::SceneObject*>& buttons,
                       const std::vector<engine::SceneObject*>& sliders) {
  shownButtons_.clear();
  for (engine::SceneObject* b : buttons) shownButtons_.push_back(b->Path());
  shownSliders_.clear();
  for (engine::SceneObject* s : sliders) shownSliders_.push_back(s->Path());
}

bool Console::Slide(std::string_view args) {
  auto [what, rest] = FirstWord(args);
  auto value = engine::ParseReal<float>(rest);
  if (what.empty() || !value || !std::isfinite(*value) || *value < 0.0f || *value > 1.0f) {
    Error("slide takes a slider (its number sN, or its path) and a value from 0 to 1");
    return false;
  }
  std::string_view number = what;
  if (!number.empty() && (number.front() == 's' || number.front() == 'S')) number.remove_prefix(1);
  const std::optional<std::string> control = Control(what, number, shownSliders_, "slider [s", "]");
  if (!control) return false;
  // Taken exactly when the screen numbers it (engine/ui/Reach.h), as a tap is.
  std::string why = engine::Input::Slide(*control, *value);
  if (!why.empty()) {
    Error(why);
    return false;
  }
  StepFrame();
  return true;
}

void Console::ReportRefused() {
  for (const std::string& refused : engine::Input::TakeRefused()) Error(refused);
}

bool Console::Type(std::string_view text) {
  engine::InputField* field = nullptr;
  for (engine::SceneObject* root : engine::Scenes::Roots())
    if ((field = ShownInputField(*root))) break;
  if (!field) {
    Error("no text field on screen");
    return false;
  }
  field->Type(std::string(text));
  StepFrame();
  return true;
}

bool Console::Touch(std::string_view what) {
  // A press of the pointer on the game world (not on a button): at an object seen through the
  // main camera, or at screen pixels "X Y". What answers it casts its own ray from there.
  auto [first, rest] = FirstWord(what);
  engine::Vector3 screen{};
  if (auto x = engine::ParseReal<float>(first); x && !rest.empty()) {
    auto y = engine::ParseReal<float>(rest);
    if (!y || !std::isfinite(*x) || !std::isfinite(*y)) {
      Error("touch takes an object path or screen pixels X Y");
      return false;
    }
    screen = {*x, *y, 0.0f};
    if (!OnTheScreen(screen)) {
      Error(std::string(first) + " " + std::string(rest) + " is off the screen, which is " +
            std::to_string(engine::Screen::Width()) + " x " + std::to_string(engine::Screen::Height()) +
            " pixels from 0 0 at the bottom left");
      return false;
    }
  } else {
    if (what.empty()) {
      Error("touch needs an object path or screen pixels X Y");
      return false;
    }
    engine::SceneObject* target = engine::FindObject(what);
    if (!target || !target->ActiveInHierarchy()) {
      Error("nothing to touch at " + std::string(what));
      return false;
    }
    if (!InTheWorld(*target)) {
      Error(std::string(what) + " is not in the game world (touch presses the world: tap presses a button)");
      return false;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
      Error("no world camera in this scene");
      return false;
    }
    screen = camera->WorldToScreenPoint(target->Position());
    if (!OnTheScreen(screen)) {
      Error(std::string(what) + " is off the screen: the camera does not show it");
      return false;
    }
  }
  // Named as typed: a press the game refuses is told under that name.
  engine::Input::PressPointer(screen, std::string(what));
  StepFrame();
  return true;
}

void Console::Back() {
  engine::Input::PressBack();
  StepFrame();
}

void Console::WaitSeconds(std::string_view args) {
  auto seconds = WaitSecondsOf(args);
  if (!seconds) {
    Error("wait takes a number of seconds from 0 to " + MaxWaitText());
    return;
  }
  RunFramesUntil(*seconds, "");
}

void Console::WaitScene(std::string_view args) {
  auto [name, rest] = FirstWord(args);
  double seconds = kDefaultSceneWait;
  if (name.empty()) {
    Error("wait-scene needs a scene name");
    return;
  }
  if (!engine::Scenes::Exists(name)) {
    std::string known;
    for (const std::string& scene : engine::Scenes::Names()) known += (known.empty() ? "" : ", ") + scene;
    Error("there is no scene " + std::string(name) + " (the scenes are " + known + ")");
    return;
  }
  if (!rest.empty()) {
    auto s = WaitSecondsOf(rest);
    if (!s) {
      Error("wait-scene takes a scene name and a number of seconds from 0 to " + MaxWaitText());
      return;
    }
    seconds = *s;
  }
  RunFramesUntil(seconds, std::string(name));
}

// The game runs on (frame by frame) while web requests are out, at most SECONDS of real time:
// their replies come in real time whatever the frame time.
void Console::WaitWeb(std::string_view args) {
  double seconds = kDefaultSceneWait;
  if (!args.empty()) {
    auto s = WaitSecondsOf(args);
    if (!s) {
      Error("wait-web takes a number of seconds from 0 to " + MaxWaitText());
      return;
    }
    seconds = *s;
  }
  // At the terminal the game runs on by itself: the answer shows when it comes.
  if (mode_ == Mode::Interactive) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!Stopped() && engine::Http::InFlight() > 0 && std::chrono::steady_clock::now() < until) {
    engine::Engine::Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (engine::Http::InFlight() > 0 && !Stopped()) Error("web requests still out after " + SecondsText(seconds) + " s");
  // The frame that hands the reply to the game has run; one more lets it show.
  engine::Engine::Frame();
  SettleScene();
}

void Console::RunFramesUntil(double seconds, const std::string& scene) {
  double until = engine::Time::RealSinceStartPrecise() + seconds;
  if (mode_ == Mode::Interactive) {
    waitKind_ = scene.empty() ? WaitKind::Seconds : WaitKind::Scene;
    waitUntil_ = until;
    waitSeconds_ = seconds;
    waitScene_ = scene;
    return;
  }
  while (!Stopped() && engine::Time::RealSinceStartPrecise() + 1e-7 < until) {
    if (!scene.empty() && engine::Scenes::Current() == scene) {
      // Shown means its first frame has run: a scene's screens set themselves up then.
      engine::Engine::Frame();
      break;
    }
    engine::Engine::Frame();
  }
  SettleScene();
  if (!scene.empty() && engine::Scenes::Current() != scene && !Stopped())
    Error("scene " + scene + " not reached within " + SecondsText(seconds) + " s");
}

bool Console::Interrupt() {
  if (waitKind_ != WaitKind::Seconds && waitKind_ != WaitKind::Scene) return false;
  waitKind_ = WaitKind::None;
  out_ << "\nwait interrupted (Ctrl-C again to leave the game)\n";
  PrintLook();
  out_ << "> " << std::flush;
  return true;
}

void Console::EndWait() {
  if (waitKind_ == WaitKind::Seconds || waitKind_ == WaitKind::Scene) waitKind_ = WaitKind::None;
}

void Console::AfterFrame() {
  ReportRefused();
  // A scene built at the end of this frame is shown, and control handed back, once its objects'
  // first frames have run: never the screen as built but not set up.
  if (engine::Engine::SceneAwaitsFirstFrame()) return;
  switch (waitKind_) {
    case WaitKind::None:
      ShowNewScene();
      return;
    case WaitKind::Frame:
      break;
    case WaitKind::Seconds:
      if (engine::Time::RealSinceStartPrecise() + 1e-7 < waitUntil_) return;
      break;
    case WaitKind::Scene:
      if (engine::Scenes::Current() != waitScene_) {
        if (engine::Time::RealSinceStartPrecise() < waitUntil_) return;
        Error("scene " + waitScene_ + " not reached within " + SecondsText(waitSeconds_) + " s");
      }
      break;
  }
  waitKind_ = WaitKind::None;
  PrintLook();
  out_ << "> " << std::flush;
}

void Console::ShowNewScene() {
  // Called once the new scene's first frames have run, when its screens have set themselves up.
  if (engine::Scenes::Current() == shownScene_) return;
  out_ << "\n";
  PrintLook();
  out_ << "> " << std::flush;
}

void Console::PrintLook(bool all) {
  shownScene_ = engine::Scenes::Current();
  std::vector<engine::SceneObject*> buttons, sliders;
  const std::string screen = engine::UiText::Render(engine::UiText::Options{ansi_, !all}, &buttons, &sliders);
  Remember(buttons, sliders);
  screenShown_ = true;
  out_ << "== " << engine::Scenes::Current() << " ==\n" << screen;
  // While the game holds input its buttons wait without a number: the screen says for what.
  if (const std::string held = engine::Input::Held(); !held.empty()) out_ << "(" << held << ")\n";
  // What the platform put over the game's screen since (the game services' lists, a link's
  // address), once.
  for (const std::string& text : engine::PlatformScreen::Take()) out_ << engine::Printable(text) << "\n";
}

void Console::PrintLog(std::string_view args) {
  size_t count = 20;
  if (!args.empty()) {
    auto n = engine::ParseInt<size_t>(args);
    if (!n) {
      Error("log takes a number of lines");
      return;
    }
    count = *n;
  }
  // A line may quote outside input (a web reply, a file): escaped like everything typed.
  for (auto& line : engine::Log::Recent(count)) out_ << engine::Printable(line) << "\n";
}

void Console::Get(std::string_view key) {
  auto value = engine::Settings::Describe(std::string(key));
  out_ << engine::Printable(key) << " = " << engine::Printable(value ? *value : std::string("(not set)")) << "\n";
}

const char* Console::CommandList() {
  return "  tap N | tap PATH         press the numbered button, or the button at an object path\n"
         "  slide sN V | PATH V      set the slider numbered [sN], or the one at an object path, to V\n"
         "                           (from 0 to 1)\n"
         "  type TEXT                type TEXT into the text field on screen (and press enter)\n"
         "  touch PATH | touch X Y   press the game world at an object, or at screen pixels: the lobby's\n"
         "                           sign, its potion stand (from hero level 2) and its pot (from level 6,\n"
         "                           when the workshop opens)\n"
         "  back                     press the back key\n"
         "  wait SECONDS             let the game run (at most 3600 s; Ctrl-C ends a wait at the terminal)\n"
         "  wait-scene NAME [SECS]   run until the scene NAME is shown (at most 30 s by default)\n"
         "  wait-web [SECS]          run until the web requests out have answered (at most 30 s by default)\n"
         "  look | look all          show the screen again (all: the whole tree, nothing folded)\n"
         "  log [N]                  the last N lines of the developer log (20)\n"
         "  get KEY                  a value of the settings store\n"
         "  ad complete | ad cancel  end the advertisement being shown: watched to the end, or closed\n"
         "  help                     this list\n"
         "  quit                     leave; the game saves as you play, and quit stores what is left\n";
}

void Console::Help() { out_ << "commands:\n" << CommandList(); }

// Every message may quote what was typed: shown escaped, so that a pasted control sequence
// is read, not obeyed.
void Console::Error(const std::string& message) { out_ << "error: " << engine::Printable(message) << "\n"; }
