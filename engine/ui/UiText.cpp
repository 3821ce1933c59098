#include "engine/ui/UiText.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

bool Tappable(SceneObject& o) {
  Button* b = o.GetComponent<Button>();
  return b && b->WhyNotTappable().empty();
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

class Renderer {
 public:
  explicit Renderer(const UiText::Options& options, bool text) : options_(options), text_(text) {}

  void Walk(SceneObject& o, const std::string& path, int depth, const Label* shownCaption) {
    if (!o.ActiveInHierarchy()) return;
    const Label* caption = shownCaption;
    if (Tappable(o)) {
      caption = Caption(o);
      buttons.push_back(&o);
      if (text_) Line(o, path, depth, "[" + std::to_string(buttons.size()) + "] ", caption, nullptr);
    } else if (text_) {
      Line(o, path, depth, "", nullptr, shownCaption);
    }
    // Children's paths: "#k" on the k-th sibling of a name, from the second on.
    std::unordered_map<std::string_view, int> seen;
    for (SceneObject* child : o.Children()) {
      int k = ++seen[child->Name()];
      std::string segment = k > 1 ? child->Name() + "#" + std::to_string(k) : child->Name();
      Walk(*child, path + "/" + segment, depth + 1, caption);
    }
  }

  void Roots() {
    std::unordered_map<std::string_view, int> seen;
    for (SceneObject* root : Scenes::Roots()) {
      int k = ++seen[root->Name()];
      Walk(*root, k > 1 ? root->Name() + "#" + std::to_string(k) : root->Name(), 0, nullptr);
    }
  }

  std::string out;
  std::vector<SceneObject*> buttons;

 private:
  std::string Quote(const Label& l) const {
    return "\"" + (options_.ansi ? Label::MarkupToAnsi(l.Text()) : l.PlainText()) + "\"";
  }

  // One object's line; skipped when it shows nothing. A label already shown as the caption
  // of a button above it is not repeated.
  void Line(SceneObject& o, const std::string& path, int depth, const std::string& number, const Label* caption,
            const Label* skip) {
    std::string shows;
    if (caption) shows += "  " + Quote(*caption);
    for (size_t i = 0; i < o.ComponentCount(); i++) {
      Component& c = o.ComponentAt(i);
      if (!c.Enabled()) continue;
      if (auto* l = dynamic_cast<Label*>(&c)) {
        if (l->Visible() && l != caption && l != skip) shows += "  " + Quote(*l);
      } else if (auto* s = dynamic_cast<Sprite*>(&c)) {
        if (s->Visible() && !s->SpriteName().empty()) {
          shows += "  (" + s->SpriteName() + ")";
          if (s->FillAmount() < 1.0f) shows += " fill " + Fraction(s->FillAmount());
        }
      } else if (auto* bar = dynamic_cast<FillBar*>(&c)) {
        shows += (dynamic_cast<Slider*>(bar) ? "  slider " : "  bar ") + Fraction(bar->Value());
      } else if (auto* in = dynamic_cast<InputField*>(&c)) {
        shows += "  input \"" + in->Text() + "\"";
      }
    }
    if (shows.empty() && number.empty()) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += number + path + shows + "\n";
  }

  const UiText::Options& options_;
  bool text_;
};

}  // namespace

std::vector<SceneObject*> UiText::Buttons() {
  Options options;
  Renderer r(options, false);
  r.Roots();
  return r.buttons;
}

std::string UiText::Render(const Options& options) {
  Renderer r(options, true);
  r.Roots();
  return r.out;
}

}  // namespace engine
