#include "core/text/Language_Set.h"

#include <array>

#include "core/text/LanguageLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

void Language_Set::OnFirstFrame() {
  auto* label = GetComponent<engine::Label>();
  const int32_t language = LanguageLabel::Language();
  if (JUSTFONT) {
    LanguageLabel::SetGroupFont(label, language);
    return;
  }
  if (language < 0 || language > 9) return;
  // Languages left empty in the scene data show the English text.
  for (std::string* text : {&KOR, &JAP, &CHA, &CHA2, &FRANCE, &SPAIN, &GER, &POR, &RUA})
    if (text->empty()) *text = ENG;
  const std::array<const std::string*, 10> texts = {&ENG, &KOR, &JAP, &CHA, &CHA2, &FRANCE, &SPAIN, &GER, &POR, &RUA};
  // This label's own font choice: the Asian scripts share entry 1, the rest but English entry 4.
  constexpr std::array<int32_t, 10> fonts = {0, 1, 1, 1, 4, 4, 4, 4, 4, 4};
  const auto i = static_cast<size_t>(language);
  LanguageLabel::SetFont(label, fonts.at(i));
  if (label) label->SetText(*texts.at(i));
}
