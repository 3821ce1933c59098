/*
 * Fills the version labels once, on the first frame, from a single VersionFacts reading. A label
 * the scene leaves unset is skipped.
 */
#include "core/Label_Version.h"

#include "core/VersionFacts.h"

namespace {

void Show(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void Label_Version::OnFirstFrame() {
    const VersionFacts facts = VersionFacts::OfDevice();
    // Only this label gets a prefix: version 1.2 shows as "v1.2".
    Show(Label_This_Version, "v" + facts.version);
    Show(Label_Bundle_Version, facts.bundleVersion);
    Show(Label_Engine_Version, facts.engineVersion);
    Show(Label_Platform_Name, facts.platform);
    Show(Label_Package_Name, facts.packageName);
}
