/*
 * Gathers the version and device texts from engine::Device into one record; the version code is
 * turned into text for it.
 */
#include "core/VersionFacts.h"

#include "engine/Numbers.h"
#include "engine/platform/Device.h"

VersionFacts VersionFacts::OfDevice() {
    VersionFacts facts;
    facts.version = engine::Device::VersionName();
    facts.bundleVersion = engine::IntToText(engine::Device::VersionCode());
    facts.platform = engine::Device::Platform();
    facts.packageName = engine::Device::PackageName();
    facts.platformTag = "AOS";
    return facts;
}
