#pragma once

#include <string>

// What the diagnostics labels show of the build and the device.
struct VersionFacts {
    std::string version;        // the application version text
    std::string bundleVersion;  // the package version code, in decimal
    std::string engineVersion;
    std::string platform;
    std::string packageName;
    std::string platformTag;    // the store family the build is made for

    static VersionFacts OfDevice();
};
