#include "engine/ui/UiText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/Numbers.h"
#include "engine/Printable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

std::function<std::string(const std::string&)>& PictureNames() {
  static std::function<std::string(const std::string&)> names;
  return names;
}

bool Tappable(SceneObject& o) {
  Button* b = o.GetComponent<Button>();
  return b && b->WhyNotTappable().empty();
}

// A slider a player can set: shown, enabled, and something listens to it.
bool Settable(SceneObject& o) {
  const Slider* s = o.GetComponent<Slider>();
  return s && s->WhyNotSettable().empty();
}

// A button's caption: a label on it or the first visible label below it.
const Label* Caption(SceneObject& o) {
  if (auto* l = o.GetComponent<Label>(); l && l->Visible()) return l;
  for (auto* l : o.GetComponentsInChildren<Label>())
    if (l->Visible()) return l;
  return nullptr;
}

std::string Fraction(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  (void)ec;
  return std::string(buf, end);
}

// A tint as a player would name it: its hue, "light" or "dark" where it is pale or deep (a
// price in light green, the gray of a locked tab, the brown of a switched-off button), nothing
// for white, and "dim" when it is half transparent.
std::string ColourName(Color c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  const float chroma = hi - lo, lightness = (hi + lo) / 2;
  if (hi < 0.12f) return "black";
  if (chroma < 0.15f) {
    if (lightness > 0.9f) return "";
    if (lightness > 0.65f) return "light gray";
    if (lightness > 0.35f) return "gray";
    return "dark gray";
  }
  float hue = 0;  // degrees
  if (hi == c.r)
    hue = 60 * std::fmod((c.g - c.b) / chroma + 6, 6.0f);
  else if (hi == c.g)
    hue = 60 * ((c.b - c.r) / chroma + 2);
  else
    hue = 60 * ((c.r - c.g) / chroma + 4);
  const float saturation = chroma / hi;
  std::string name = hue < 12 || hue >= 330 ? "red"
                     : hue < 45             ? "orange"
                     : hue < 70             ? "yellow"
                     : hue < 160            ? "green"
                     : hue < 195            ? "cyan"
                     : hue < 255            ? "blue"
                     : hue < 285            ? "purple"
                                            : "magenta";
  // An orange gone dark, or dulled, is brown.
  if (name == "orange" && (hi < 0.55f || (saturation < 0.6f && hi < 0.8f))) return "brown";
  if (hi < 0.55f) return "dark " + name;
  if (lightness > 0.65f && saturation < 0.75f) return "light " + name;
  return name;
}

std::string Tint(Color c) {
  std::string tint = ColourName(c);
  if (c.a > 0.0f && c.a < 0.99f) tint += tint.empty() ? "dim" : ", dim";
  return tint.empty() ? tint : " " + tint;
}

// A label with no text to read.
bool Blank(const Label& l) {
  const std::string text = l.PlainText();
  return text.find_first_not_of(" \t\n") == std::string::npos;
}

// The trailing number of a name ("Entry12" -> "12"), "" when there is none.
std::string_view Number(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) i--;
  return name.substr(i);
}

// The text cut into its runs of digits and the text between them ("Entry 12 (wp_5)" -> "Entry ",
// "12", " (wp_", "5", ")").
std::vector<std::string_view> Runs(std::string_view text) {
  std::vector<std::string_view> runs;
  for (size_t i = 0; i < text.size();) {
    const bool digits = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    size_t j = i;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) != 0) == digits) j++;
    runs.push_back(text.substr(i, j - i));
    i = j;
  }
  return runs;
}

// Two cells' texts that differ only where each shows its own number, or a number that keeps one
// distance from it in every cell (cell 0 showing material 1, cell 1 material 2): "Entry 2 (wp_5)"
// of cell 2 and "Entry 5 (wp_5)" of cell 5 look alike, "Entry 2 (wp_5)" and "Entry 3 (wp_6)" do
// not, and neither do two cells whose counts happen to differ by as much as their numbers when
// their own numbers show too.
bool AlikeButForNumber(std::string_view a, std::string_view numberA, std::string_view b, std::string_view numberB) {
  const std::vector<std::string_view> runsA = Runs(a), runsB = Runs(b);
  if (runsA.size() != runsB.size()) return false;
  const long ownA = engine::ParseInt<long>(numberA).value_or(0), ownB = engine::ParseInt<long>(numberB).value_or(0);
  std::optional<long> distance;  // from the cell's own number, the same wherever the texts differ
  for (size_t i = 0; i < runsA.size(); i++) {
    if (runsA[i] == runsB[i]) continue;
    const auto x = engine::ParseInt<long>(runsA[i]), y = engine::ParseInt<long>(runsB[i]);
    if (!x || !y || *x - ownA != *y - ownB || (distance && *distance != *x - ownA)) return false;
    distance = *x - ownA;
  }
  return true;
}

// An object that shows one picture and nothing else.
const Sprite* Picture(SceneObject& o) {
  if (!o.ActiveInHierarchy() || o.GetComponent<Button>() || o.GetComponent<Label>() || o.GetComponent<FillBar>() ||
      o.GetComponent<InputField>())
    return nullptr;
  const Sprite* shown = nullptr;
  for (size_t i = 0; i < o.ComponentCount(); i++)
    if (auto* s = dynamic_cast<const Sprite*>(&o.ComponentAt(i)); s && s->Visible() && !s->SpriteName().empty()) {
      if (shown) return nullptr;
      shown = s;
    }
  if (!shown) return nullptr;
  for (size_t i = 0; i < o.ChildCount(); i++)
    if (o.Child(i).ActiveInHierarchy()) return nullptr;
  return shown;
}

// The kind of a digit picture's name ("num_7" -> "num_"), "" for another name. A font's kind
// names no number itself, and its pictures depict nothing: "eq_18_5" (item 5 of kind 18) and
// "wp_5" (a weapon) are items, and two of them side by side are two items, not a number.
std::string DigitKind(const std::string& name) {
  if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name.back())) || name[name.size() - 2] != '_')
    return {};
  std::string kind = name.substr(0, name.size() - 1);
  if (std::any_of(kind.begin(), kind.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
    return {};
  if (const auto& names = PictureNames(); names && !names(name).empty()) return {};
  return kind;
}

// An object made to show a digit, shown or not: the kind of its picture's name.
std::string DigitPlace(SceneObject& o) {
  if (!o.ActiveInHierarchy() || o.GetComponent<Button>() || o.GetComponent<Label>()) return {};
  const Sprite* s = o.GetComponent<Sprite>();
  return s ? DigitKind(s->SpriteName()) : std::string();
}

// A picture of one digit ("num_7"): its digit, else -1; the rest of its name in `kind`.
int Digit(SceneObject& o, std::string* kind) {
  const Sprite* s = Picture(o);
  if (!s) return -1;
  *kind = DigitKind(s->SpriteName());
  if (kind->empty()) return -1;
  return s->SpriteName().back() - '0';
}

class Renderer {
 public:
  Renderer(const UiText::Options& options, bool text, const Reach& reach)
      : options_(options), text_(text), reach_(reach) {}

  void Walk(SceneObject& o, const std::string& path, int depth, const Label* shownCaption) {
    if (!o.ActiveInHierarchy()) return;
    // A full-screen panel hides what it covers.
    if (options_.seen && reach_.HiddenUnder(o)) return;
    const Label* caption = shownCaption;
    layers_ = options_.seen ? OwnLayers(o) : std::vector<SceneObject*>{};
    const std::vector<SceneObject*> layers = layers_;
    // Numbered exactly when a tap on it is taken: the question the input asks.
    if (Tappable(o)) {
      caption = Caption(o);
      ownNumber_.clear();
      if (reach_.WhyNotTap(o).empty()) {
        buttons.push_back(&o);
        if (numbered_) ownNumber_ = "[" + std::to_string(buttons.size()) + "] ";
      }
    }
    // A button laid on this one at its place (a lock) takes its taps: numbered here, in order.
    layerNumbers_.clear();
    for (SceneObject* layer : layers)
      if (Tappable(*layer) && reach_.WhyNotTap(*layer).empty()) {
        buttons.push_back(layer);
        layerNumbers_.push_back(numbered_ ? "[" + std::to_string(buttons.size()) + "] " : "");
      } else {
        layerNumbers_.push_back("");
      }
    // A slider a player can set has a number of its own kind, "s1" on: `slide s1 0.5`.
    // It reads with its caption, as a button does: what it sets.
    std::string sliderNumber;
    const bool settable = Settable(o) && !Tappable(o);
    if (settable) caption = Caption(o);
    if (Settable(o) && reach_.WhyNotSlide(o).empty()) {
      sliders.push_back(&o);
      if (numbered_) sliderNumber = "[s" + std::to_string(sliders.size()) + "] ";
    }
    if (text_ && Tappable(o)) {
      Line(o, path, depth, ownNumber_ + sliderNumber, caption, nullptr, true);
    } else if (text_ && settable) {
      Line(o, path, depth, sliderNumber, caption, nullptr, false);
    } else if (text_) {
      Line(o, path, depth, sliderNumber, nullptr, shownCaption, false);
    }
    Children(o, path, depth, caption, layers);
  }

  void Roots() {
    const std::vector<SceneObject*> roots = Scenes::Roots();
    std::vector<std::string> paths;
    std::unordered_map<std::string_view, int> seen;
    for (SceneObject* root : roots) {
      int k = ++seen[root->Name()];
      paths.push_back(k > 1 ? root->Name() + "#" + std::to_string(k) : root->Name());
    }
    Siblings(roots, paths, 0, nullptr);
  }

  std::string out;
  std::vector<SceneObject*> buttons;
  std::vector<SceneObject*> sliders;

 private:
  // The pictures drawn on an object's own picture, at its place (a cell's frames): shown on
  // its line.
  // A button laid at a button's place (its lock) reads on that button's line too.
  static std::vector<SceneObject*> OwnLayers(SceneObject& o) {
    std::vector<SceneObject*> layers;
    // A row that names what it shows and its one value under it ("Power", "1,014") read as one.
    if (SceneObject* value = ValueOf(o)) return {value};
    const Sprite* own = o.GetComponent<Sprite>();
    if (!own || !own->Visible() || own->SpriteName().empty()) return layers;
    const bool button = o.GetComponent<Button>() != nullptr;
    for (size_t i = 0; i < o.ChildCount(); i++) {
      SceneObject& child = o.Child(i);
      if (child.LocalPosition() != Vector3{}) continue;
      // A digit at the picture's place (a damage number's units) belongs to its row of digits,
      // which reads as one number.
      if (Picture(child) && DigitPlace(child).empty()) layers.push_back(&child);
      if (button && Tappable(child) && !HasShownChild(child)) layers.push_back(&child);
    }
    return layers;
  }

  // An object that shows only a text, shown or not.
  static bool OnlyText(SceneObject& o) {
    for (size_t i = 0; i < o.ComponentCount(); i++) {
      const Component& c = o.ComponentAt(i);
      if (!dynamic_cast<const Label*>(&c) && (dynamic_cast<const Sprite*>(&c) || dynamic_cast<const Button*>(&c) ||
                                              dynamic_cast<const FillBar*>(&c) || dynamic_cast<const InputField*>(&c)))
        return false;
    }
    return o.GetComponent<Label>() != nullptr;
  }

  // The one shown child of a text row that is a text itself with nothing under it: the row's value.
  static SceneObject* ValueOf(SceneObject& o) {
    const Label* name = o.GetComponent<Label>();
    if (!name || !name->Visible() || Blank(*name) || !OnlyText(o)) return nullptr;
    SceneObject* value = nullptr;
    for (size_t i = 0; i < o.ChildCount(); i++) {
      SceneObject& child = o.Child(i);
      if (!child.ActiveInHierarchy()) continue;
      if (value) return nullptr;
      value = &child;
    }
    if (!value || !OnlyText(*value) || HasShownChild(*value)) return nullptr;
    const Label* shown = value->GetComponent<Label>();
    return shown->Visible() && !Blank(*shown) ? value : nullptr;
  }

  static bool HasShownChild(SceneObject& o) {
    for (size_t i = 0; i < o.ChildCount(); i++)
      if (o.Child(i).ActiveInHierarchy()) return true;
    return false;
  }

  void Children(SceneObject& o, const std::string& path, int depth, const Label* caption,
                const std::vector<SceneObject*>& layers) {
    const std::vector<SceneObject*> children = o.Children();
    // Children's paths: "#k" on the k-th sibling of a name, from the second on.
    std::vector<std::string> paths;
    std::unordered_map<std::string_view, int> seen;
    for (SceneObject* child : children) {
      int k = ++seen[child->Name()];
      paths.push_back(path + "/" + (k > 1 ? child->Name() + "#" + std::to_string(k) : child->Name()));
    }
    Siblings(children, paths, depth + 1, caption, layers);
  }

  void Siblings(const std::vector<SceneObject*>& children, const std::vector<std::string>& paths, int depth,
                const Label* caption, const std::vector<SceneObject*>& shown = {}) {
    if (!options_.seen) {
      for (size_t i = 0; i < children.size(); i++) Walk(*children[i], paths[i], depth, caption);
      return;
    }
    std::vector<bool> done(children.size(), false);
    for (size_t i = 0; i < children.size(); i++)
      done[i] = std::find(shown.begin(), shown.end(), children[i]) != shown.end();
    HideCoveredPictures(children, done);
    for (size_t i = 0; i < children.size(); i++) {
      if (done[i]) continue;
      if (ReadDigits(children, paths, i, depth, done)) continue;
      if (Layers(children, paths, i, depth, done)) continue;
      Walk(*children[i], paths[i], depth, caption);
      FoldAlike(children, paths, i, depth, caption, done);
    }
  }

  // A picture drawn over by a later sibling picture of its family ("wave_gray" under
  // "wave_green") at the same place is not seen; a frame around an icon covers nothing.
  static void HideCoveredPictures(const std::vector<SceneObject*>& children, std::vector<bool>& done) {
    auto family = [](const Sprite& s) { return s.SpriteName().substr(0, s.SpriteName().find('_')); };
    for (size_t i = 0; i < children.size(); i++) {
      const Sprite* under = Picture(*children[i]);
      if (!under) continue;
      for (size_t j = i + 1; j < children.size(); j++)
        if (const Sprite* over = Picture(*children[j]);
            over && family(*over) == family(*under) && children[j]->LocalPosition() == children[i]->LocalPosition()) {
          done[i] = true;
          break;
        }
    }
  }

  // Sibling pictures at one place are one picture drawn in layers (an icon on its glow, a
  // frame around an icon): one line, the later layers after a "+".
  bool Layers(const std::vector<SceneObject*>& children, const std::vector<std::string>& paths, size_t first, int depth,
              std::vector<bool>& done) {
    const Sprite* bottom = Picture(*children[first]);
    if (!bottom) return false;
    std::string line = paths[first] + "  " + Shows(*bottom);
    bool layered = false;
    for (size_t j = first + 1; j < children.size(); j++) {
      const Sprite* layer = done[j] ? nullptr : Picture(*children[j]);
      if (!layer || children[j]->LocalPosition() != children[first]->LocalPosition()) continue;
      line += "  + " + paths[j] + "  " + Shows(*layer);
      done[j] = true;
      layered = true;
    }
    if (!layered) return false;
    if (text_) {
      out.append(static_cast<size_t>(depth) * 2, ' ');
      out += line + "\n";
    }
    return true;
  }

  // Sibling pictures of digits of one kind read as their number, left to right.
  bool ReadDigits(const std::vector<SceneObject*>& children, const std::vector<std::string>& paths, size_t first,
                  int depth, std::vector<bool>& done) {
    std::string kind;
    if (Digit(*children[first], &kind) < 0) return false;
    std::vector<std::pair<float, int>> digits;
    std::vector<size_t> run;
    size_t places = 0;      // the digits' places, shown or not: one shown of several is a number too
    std::vector<float> at;  // where they sit: a row of digits has each at a place of its own
    for (size_t j = 0; j < children.size(); j++) {
      if (DigitPlace(*children[j]) != kind) continue;
      places++;
      const float x = children[j]->LocalPosition().x;
      if (std::find(at.begin(), at.end(), x) != at.end()) return false;
      at.push_back(x);
      std::string other;
      const int d = j < first || done[j] ? -1 : Digit(*children[j], &other);
      if (d < 0 || other != kind) continue;
      digits.push_back({children[j]->LocalPosition().x, d});
      run.push_back(j);
    }
    if (places < 2) return false;
    std::stable_sort(digits.begin(), digits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string number;
    for (const auto& d : digits) number += static_cast<char>('0' + d.second);
    for (size_t j : run) done[j] = true;
    if (text_) {
      out.append(static_cast<size_t>(depth) * 2, ' ');
      out += paths[first] + "  number " + number + "\n";
    }
    return true;
  }

  // After a list cell, the run of cells that follow it and look alike but for their own
  // number is one line.
  void FoldAlike(const std::vector<SceneObject*>& children, const std::vector<std::string>& paths, size_t first,
                 int depth, const Label* caption, std::vector<bool>& done) {
    SceneObject& head = *children[first];
    const std::string_view number = Number(head.Name());
    if (number.empty() || !head.ActiveInHierarchy()) return;
    const std::string_view stem = std::string_view(head.Name()).substr(0, head.Name().size() - number.size());
    const std::string look = Look(head, caption);
    if (look.empty()) return;  // cells that show nothing print nothing anyway
    size_t last = first;
    size_t count = 0;
    for (size_t j = first + 1; j < children.size(); j++) {
      SceneObject& other = *children[j];
      if (!other.ActiveInHierarchy()) continue;
      const std::string_view n = Number(other.Name());
      if (n.empty() || std::string_view(other.Name()).substr(0, other.Name().size() - n.size()) != stem) break;
      // A list's cells are numbered in a row: "Free1", "Free11" are two offers, not two cells.
      if (engine::ParseInt<long>(n).value_or(-1) !=
          engine::ParseInt<long>(number).value_or(-2) + static_cast<long>(count) + 1)
        break;
      if (done[j] || !AlikeButForNumber(look, number, Look(other, caption), n)) break;
      last = j;
      count++;
    }
    if (count < 2) return;
    size_t second = first + 1;
    while (!children[second]->ActiveInHierarchy()) second++;
    // The folded cells' buttons keep their numbers, shown as a range.
    const size_t before = buttons.size();
    const bool text = text_;
    text_ = false;
    for (size_t j = first + 1; j <= last; j++) {
      Walk(*children[j], paths[j], depth, caption);
      done[j] = true;
    }
    text_ = text;
    if (text_) {
      out.append(static_cast<size_t>(depth) * 2, ' ');
      if (buttons.size() > before)
        out += "[" + std::to_string(before + 1) + "-" + std::to_string(buttons.size()) + "] ";
      // The line names what its numbers tap: the cells themselves, or the buttons in each.
      const std::vector<SceneObject*> tapped(buttons.begin() + static_cast<std::ptrdiff_t>(before), buttons.end());
      out += paths[second] + ButtonsIn(*children[second], tapped) + " .. " + children[last]->Name() +
             ButtonsIn(*children[last], tapped) + "  (" + std::to_string(count) + " more like " + head.Name() + ")\n";
    }
  }

  // The buttons of a folded cell, by their paths in it ("/Buy", "/Craft, Craft10"); "" when
  // the cell is its one button or has none.
  static std::string ButtonsIn(const SceneObject& cell, const std::vector<SceneObject*>& tapped) {
    const std::string prefix = cell.Path() + "/";
    std::string names;
    for (SceneObject* b : tapped) {
      const std::string path = b->Path();
      if (path.rfind(prefix, 0) != 0) continue;
      names += (names.empty() ? "/" : ", ") + path.substr(prefix.size());
    }
    return names;
  }

  // How a cell looks, its own number in it, without what only says what it holds: what its
  // pictures depict and their colours (a rarity's frame; a black silhouette still shows), and its
  // texts that describe it.
  std::string Look(SceneObject& cell, const Label* caption) const {
    Renderer r(options_, true, reach_);
    r.numbered_ = false;  // a button's place in the screen's numbering is not part of its look
    r.named_ = false;     // a picture's name follows its sprite's, compared already
    r.comparing_ = true;
    r.Walk(cell, "", 0, caption);
    return r.out;
  }

  // A picture: its name, what it depicts, its tint and its fill. A picture drawn black is a
  // silhouette (a book's item not found yet): it depicts nothing a player could name.
  std::string Shows(const Sprite& s) const {
    std::string shows = "(" + s.SpriteName() + ")";
    const std::string tint = Tint(s.GetColor());
    const bool silhouette = tint.rfind(" black", 0) == 0;
    if (const auto& names = PictureNames(); names && named_ && !silhouette)
      if (std::string depicts = names(s.SpriteName()); !depicts.empty()) shows += " " + depicts;
    if (comparing_ && !silhouette) {
      const Color c = s.GetColor();
      shows += Tint({1, 1, 1, c.a});  // dim or not, whatever the colour
    } else {
      shows += tint;
    }
    if (s.FillAmount() < 1.0f) shows += " fill " + Fraction(s.FillAmount());
    return shows;
  }

  std::string Quote(const Label& l) const {
    if (comparing_ && l.DescribesCell()) return "\"...\"";
    // Escaped first: the markup's own colours are the only ones a label sends the terminal.
    const std::string text = Printable(l.Text());
    return "\"" + (options_.ansi ? Label::MarkupToAnsi(text) : Label::StripMarkup(text)) + "\"" + Tint(l.GetColor());
  }

  // One object's line; skipped when it shows nothing. A label already shown as the caption
  // of a button above it is not repeated.
  void Line(SceneObject& o, const std::string& path, int depth, const std::string& number, const Label* caption,
            const Label* skip, bool button) {
    std::string shows = Contents(o, caption, skip);
    for (size_t k = 0; k < layers_.size(); k++) {
      SceneObject& layer = *layers_[k];
      const std::string at = path + "/" + layer.Name();
      if (const Sprite* s = Picture(layer))
        shows += "  + " + at + "  " + Shows(*s);
      else
        shows += "  + " + layerNumbers_.at(k) + at + Contents(layer, Caption(layer), nullptr);
    }
    if (shows.empty() && !button) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += number + path + shows + "\n";
  }

  // What an object's own components show.
  std::string Contents(SceneObject& o, const Label* caption, const Label* skip) const {
    std::string shows;
    bool drawn = false;
    if (caption) shows += "  " + Quote(*caption);
    for (size_t i = 0; i < o.ComponentCount(); i++) {
      Component& c = o.ComponentAt(i);
      if (!c.Enabled()) continue;
      if (auto* l = dynamic_cast<Label*>(&c)) {
        if (l->Visible() && l != caption && l != skip && !(options_.seen && Blank(*l))) shows += "  " + Quote(*l);
      } else if (auto* s = dynamic_cast<Sprite*>(&c)) {
        // An empty fill draws nothing.
        if (s->Visible() && !s->SpriteName().empty() && !(options_.seen && s->FillAmount() <= 0.0f)) {
          drawn = true;
          shows += "  " + Shows(*s);
        }
      } else if (auto* bar = dynamic_cast<FillBar*>(&c)) {
        // A slider nothing listens to is a bar to the player: it only shows its value.
        const auto* asSlider = dynamic_cast<Slider*>(bar);
        const bool slider = asSlider && asSlider->Listened();
        // An empty bar with nothing else drawn on its object is not seen.
        if (options_.seen && !slider && bar->Value() <= 0.0f && !drawn) continue;
        shows += (slider ? "  slider " : "  bar ") + Fraction(bar->Value());
      } else if (auto* in = dynamic_cast<InputField*>(&c)) {
        shows += "  input \"" + Printable(in->Text()) + "\"";
      }
    }
    return shows;
  }

  const UiText::Options& options_;
  bool text_;
  bool numbered_ = true;
  bool named_ = true;                 // pictures followed by what they depict
  bool comparing_ = false;            // a cell's look for the fold: see Look
  std::vector<SceneObject*> layers_;  // of the object whose line is being written
  std::vector<std::string> layerNumbers_;
  std::string ownNumber_;
  const Reach& reach_;
};

}  // namespace

std::vector<SceneObject*> UiText::Buttons() {
  Options options;
  const Reach reach = Reach::Now();
  Renderer r(options, false, reach);
  r.Roots();
  return r.buttons;
}

std::string UiText::Render(const Options& options, std::vector<SceneObject*>* buttons,
                           std::vector<SceneObject*>* sliders) {
  const Reach reach = Reach::Now();
  Renderer r(options, true, reach);
  r.Roots();
  if (buttons) *buttons = std::move(r.buttons);
  if (sliders) *sliders = std::move(r.sliders);
  return r.out;
}

void UiText::SetPictureNames(std::function<std::string(const std::string& sprite)> names) {
  PictureNames() = std::move(names);
}

}  // namespace engine
