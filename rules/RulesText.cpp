/*
 * Passes each id unchanged to LanguageLabel, which alone decides what a missing id gives.
 */
#include "rules/RulesText.h"

#include "core/text/LanguageLabel.h"

std::string RulesText::Ui(int32_t id) { return LanguageLabel::Ui(id); }

std::string RulesText::UiOrEmpty(int32_t id) { return LanguageLabel::UiOrEmpty(id); }

std::string RulesText::Name(int32_t id) { return LanguageLabel::Name(id); }
