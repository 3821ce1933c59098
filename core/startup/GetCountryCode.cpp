/*
 * Reads the network country code at creation and keeps it in STRING_LANG. The reader is static, so
 * the consent scene calls it without this component and asks the device afresh.
 */
#include "core/startup/GetCountryCode.h"

#include <exception>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"

GetCountryCode* GetCountryCode::instance = nullptr;

void GetCountryCode::OnCreate() {
  // The code must be stored first, because the test label shows STRING_LANG.
  STRING_LANG = GetGDPRCoumtryCode();
  if (TestMode) ShowTestCode();
}

std::string GetCountryCode::GetGDPRCoumtryCode() {
  std::string code;
  try {
    code = engine::Device::NetworkCountryCode();
  } catch (const std::exception& e) {
    // The failure ends here: callers get an empty code, which matches no country in the consent
    // list.
    engine::Log::Dev(std::string("COUNTRY NAME :::: (no telephony: ") + e.what() + ")");
    return {};
  }
  engine::Log::Dev("COUNTRY NAME :::: " + code);
  return code;
}

void GetCountryCode::ShowTestCode() {
  // A 100 by 100 button in the top left corner that only shows the code.
  engine::SceneObject& shown = engine::SceneObject::Create("TestMode_Country", &Object());
  shown.SetLocalPosition({50.0f, -50.0f, 0.0f});
  shown.AddComponent<engine::Label>([&](engine::Label& label) { label.SetText(STRING_LANG); });
}
