#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// The network country code of the device, which decides whether the consent scene asks for
// privacy consent.
class GetCountryCode : public engine::Component {
 public:
  static GetCountryCode* instance;

  // The code read when the object was created.
  std::string STRING_LANG;
  // Scene data: shows the stored code in the top left corner.
  bool TestMode = false;

  void OnCreate() override;

  // The code as the telephony service gives it (two letters, lower case on phones). A device
  // without the service gives the empty code, which asks for no consent.
  static std::string GetGDPRCoumtryCode();

 private:
  void ShowTestCode();

  engine::InstanceClaim<GetCountryCode> claim_{instance, this, "GetCountryCode"};
};
