/*
 * Copies the facts gathered by Global_GameData into the labels once, on the first frame. Each row
 * names a fact by member pointer, so one helper serves them all.
 */
#include "core/startup/Label_Version.h"

#include "core/ServiceLookup.h"
#include "core/startup/Global_GameData.h"

namespace {

// Without the game's facts object a label shows the empty text.
void ShowFact(const engine::Handle<engine::Label>& label, const std::string Global_GameData::*fact,
              const std::string& prefix = {}) {
  // A label the scene leaves unset is passed over before the facts are looked up.
  if (!label) return;
  const Global_GameData* facts = SceneService<Global_GameData>();
  label->SetText(prefix + (facts ? facts->*fact : std::string()));
}

}  // namespace

void Label_Version::OnFirstFrame() {
  // The prefix does not depend on the facts: without them this label reads just "v".
  ShowFact(Label_This_Version, &Global_GameData::Version_by_Device, "v");
  ShowFact(Label_Bundle_Version, &Global_GameData::Bundle_Version_by_Device);
  ShowFact(Label_Engine_Version, &Global_GameData::Engine_Version_by_Device);
  ShowFact(Label_Platform_Name, &Global_GameData::PlatForm_by_Device);
  ShowFact(Label_Package_Name, &Global_GameData::PackageName_by_Device);
}
