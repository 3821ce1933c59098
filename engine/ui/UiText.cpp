#include "engine/ui/UiText.h"

#include <functional>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

bool Tappable(SceneObject& o) {
  Button* b = o.GetComponent<Button>();
  return b && b->WhyNotTappable().empty();
}

// A button's caption: a label on it or the first visible label below it.
const Label* Caption(SceneObject& o) {
  if (auto* l = o.GetComponent<Label>(); l && l->Enabled()) return l;
  for (auto* l : o.GetComponentsInChildren<Label>())
    if (l->Enabled()) return l;
  return nullptr;
}

void Walk(const std::function<void(SceneObject&, int)>& visit) {
  std::function<void(SceneObject&, int)> walk = [&](SceneObject& o, int depth) {
    if (!o.ActiveInHierarchy()) return;
    visit(o, depth);
    for (auto* c : o.Children()) walk(*c, depth + 1);
  };
  for (auto* r : Scenes::Roots()) walk(*r, 0);
}

}  // namespace

std::vector<SceneObject*> UiText::Buttons() {
  std::vector<SceneObject*> out;
  Walk([&](SceneObject& o, int) {
    if (Tappable(o)) out.push_back(&o);
  });
  return out;
}

std::string UiText::Render(const Options& options) {
  std::string out;
  int number = 0;
  auto text = [&](const Label& l) {
    return "\"" + (options.ansi ? Label::MarkupToAnsi(l.Text()) : l.PlainText()) + "\"";
  };
  Walk([&](SceneObject& o, int depth) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (Tappable(o)) {
      const Label* caption = Caption(o);
      out += indent + "[" + std::to_string(++number) + "] " + o.Path();
      if (caption) out += "  " + text(*caption);
      out += "\n";
      return;
    }
    auto* label = o.GetComponent<Label>();
    if (label && label->Enabled()) {
      // A caption already shown with its button is not repeated.
      for (SceneObject* p = o.Parent(); p; p = p->Parent())
        if (Tappable(*p) && Caption(*p) == label) return;
      out += indent + o.Path() + "  " + text(*label) + "\n";
    }
  });
  return out;
}

}  // namespace engine
