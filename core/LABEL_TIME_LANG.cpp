/*
 * Writes one label once, on the first frame: local time, system language and platform tag, joined
 * by " - ".
 */
#include "core/LABEL_TIME_LANG.h"

#include "core/DateTimeText.h"
#include "core/VersionFacts.h"
#include "engine/Clock.h"
#include "engine/platform/Device.h"

void LABEL_TIME_LANG::OnFirstFrame() {
    if (!LABEL_DATA) return;
    LABEL_DATA->SetText(DateTimeText(engine::Clock::LocalNow()) + " - " + engine::Device::SystemLanguage() + " - " +
                        VersionFacts::OfDevice().platformTag);
}
