/*
 * Holds the two fixed cultures, each built on first use, and one process-wide id that decides
 * which of them Current returns.
 */
#include "core/text/Culture.h"

namespace {

// Russian groups digits with a no-break space (U+00A0) and writes a decimal comma.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

Culture::Id g_current = Culture::Id::Invariant;

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture culture(Id::Invariant, "", "Invariant Language (Invariant Country)", ",", ".", "NaN", "Infinity",
                               "-Infinity");
  return culture;
}

const Culture& Culture::Russian() {
  static const Culture culture(Id::Russian, "ru", "Russian", kNoBreakSpace, ",", "NaN", "бесконечность",
                               "-бесконечность");
  return culture;
}

// A reference already handed out stays with its culture; a later SetCurrent only changes what the
// next call returns.
const Culture& Culture::Current() { return g_current == Id::Russian ? Russian() : Invariant(); }

void Culture::SetCurrent(Id id) { g_current = id; }
