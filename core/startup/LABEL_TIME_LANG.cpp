/*
 * Fills the diagnostics label once, on the first frame, so the time shown does not advance.
 */
#include "core/startup/LABEL_TIME_LANG.h"

#include "core/startup/Global_GameData.h"
#include "core/text/DateTimeText.h"
#include "engine/Clock.h"
#include "engine/platform/Device.h"

void LABEL_TIME_LANG::OnFirstFrame() {
  if (!LABEL_DATA) return;
  // Without a Global_GameData instance the tag is empty and the text ends in " - ".
  const std::string platform = Global_GameData::instance ? Global_GameData::instance->String_AOS_IOS : std::string();
  LABEL_DATA->SetText(DateTimeText(engine::Clock::LocalNow()) + " - " + engine::Device::SystemLanguage() + " - " +
                      platform);
}
