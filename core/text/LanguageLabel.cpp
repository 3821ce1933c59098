/*
 * Resolves texts and fonts for the player's language. Each text call fetches the tables and the
 * language anew, so a label keeps its old text after a language change until it is set again. A
 * missing label, entry or group leaves the font as it was.
 */
#include "core/text/LanguageLabel.h"

#include "core/tables/DataTableManager.h"
#include "core/tables/DataTables.h"
#include "core/tables/TableOf.h"
#include "core/tables/TablesInUse.h"
#include "core/text/FontManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"

int32_t LanguageLabel::Language() { return DataTableManager::Language_Index(); }

std::string LanguageLabel::Ui(int32_t id) {
  const DataTables* t = TablesInUse::Get();
  return t ? t->TextIn(TableOf<RefLanguage>(*t), id, Language()) : std::string();
}

std::string LanguageLabel::Name(int32_t id) {
  const DataTables* t = TablesInUse::Get();
  return t ? t->TextIn(TableOf<RefInforText>(*t), id, Language()) : std::string();
}

std::string LanguageLabel::UiOrEmpty(int32_t id) {
  const DataTables* t = TablesInUse::Get();
  // The key is tested first so that a missing id does not reach TextIn, which raises an error for
  // it.
  return t && TableOf<RefLanguage>(*t).ContainsKey(id) ? t->TextIn(TableOf<RefLanguage>(*t), id, Language())
                                                       : std::string();
}

void LanguageLabel::SetFont(engine::Label* label, int32_t entry) {
  if (!label) return;
  if (auto font = FontManager::Font(entry)) label->SetFont(*font);
}

void LanguageLabel::SetGroupFont(engine::Label* label, int32_t language) {
  int32_t group = FontManager::FontGroup(language);
  if (group >= 0) SetFont(label, group);
}

void SetLanguageLabel(engine::Component& owner, const std::string& text) {
  auto* label = owner.GetComponent<engine::Label>();
  if (!label) return;
  // The entry is the language index itself, not the group: language 7 asks for Font_UI[7], where
  // SetGroupFont would ask for Font_UI[0].
  LanguageLabel::SetFont(label, LanguageLabel::Language());
  label->SetText(text);
}
