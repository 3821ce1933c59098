// Table texts: every table layout's row reader over the same text, the collection check, and
// the downloaded stage table as the table set replaces its own.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/tables/CollectionTableCheck.h"
#include "core/tables/DataTables.h"
#include "core/tables/MADUtils.h"
#include "core/tables/TableLoadError.h"

namespace {

struct Tables : DataTables {
  using Reader = void (DataTables::*)(std::span<const std::string_view>);

  void LoadEveryLayout(std::string_view text) {
    static constexpr Reader Readers[] = {&Tables::AddDictionaryRefLanguage,     &Tables::AddDictionaryRefInforText,
                                         &Tables::AddDictionaryRefWeapon,       &Tables::AddDictionaryRefShield,
                                         &Tables::AddDictionaryRef3Helmet,      &Tables::AddDictionaryRef4Glove,
                                         &Tables::AddDictionaryRef5Armor,       &Tables::AddDictionaryRef6Belt,
                                         &Tables::AddDictionaryRef7Wing,        &Tables::AddDictionaryRef8Shoes,
                                         &Tables::AddDictionaryRef9Neckless,    &Tables::AddDictionaryRef10Earring,
                                         &Tables::AddDictionaryRef11Ring,       &Tables::AddDictionaryRef12Guarder,
                                         &Tables::AddDictionaryRef13Jewel,      &Tables::AddDictionaryRef14Book,
                                         &Tables::AddDictionaryRef15Pet,        &Tables::AddDictionaryRef16Honor,
                                         &Tables::AddDictionaryRefSwordsoul,    &Tables::AddDictionaryRefTB,
                                         &Tables::AddDictionaryRef19Adv,        &Tables::AddDictionaryRefArtipact,
                                         &Tables::AddDictionaryRefSkin,         &Tables::AddDictionaryRefSkinCollect,
                                         &Tables::AddDictionaryRefMonCollect,   &Tables::AddDictionaryRefEqCollect,
                                         &Tables::AddDictionaryRefEq2Collect,   &Tables::AddDictionaryRefMatCollect,
                                         &Tables::AddDictionaryRefWpCollect,    &Tables::AddDictionaryRefSdCollect,
                                         &Tables::AddDictionaryRefSkinPCollect, &Tables::AddDictionaryRefWpPro,
                                         &Tables::AddDictionaryRefSdPro,        &Tables::AddDictionaryRefSkinPro,
                                         &Tables::AddDictionaryRefItem,         &Tables::AddDictionaryRefSkill,
                                         &Tables::AddDictionaryRefSkillPassive, &Tables::AddDictionaryRefFastquest,
                                         &Tables::AddDictionaryRefMagicshop,    &Tables::AddDictionaryRefMagicshop2,
                                         &Tables::AddDictionaryRefStage,        &Tables::AddDictionaryRefStageBoss,
                                         &Tables::AddDictionaryRefStagePet,     &Tables::AddDictionaryRefStage4Nazaric,
                                         &Tables::AddDictionaryRefStage5,       &Tables::AddDictionaryRefStage6,
                                         &Tables::AddDictionaryRefStage7,       &Tables::AddDictionaryRefStage8,
                                         &Tables::AddDictionaryRefStage9,       &Tables::AddDictionaryRefStage10,
                                         &Tables::AddDictionaryRefStage11};
    for (Reader reader : Readers) {
      try {
        MADUtils::CSVLoad_Text(
            text, [&](std::span<const std::string_view> cells) { (this->*reader)(cells); }, "fuzz.csv");
      } catch (const TableLoadError&) {
        // a refused table is the expected answer to most inputs
      }
    }
    try {
      CollectionTableCheck::Run(*this);
    } catch (const TableLoadError&) {}
  }

  void Download(std::string_view text) {
    try {
      ReplaceStage(text, "downloaded stage table");
    } catch (const TableLoadError&) {}
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Tables tables;
  tables.LoadEveryLayout(text);
  tables.Download(text);
  return 0;
}
