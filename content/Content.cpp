#include "content/Content.h"

#include <string_view>
#include <utility>

#include "content/ItemNames.h"
#include "content/scenes/Scenes.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/Templates.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/services/Time_Manager_Main.h"
#include "core/startup/Global_GameData.h"
#include "core/startup/Policy_Main.h"
#include "core/tables/DataTableManager.h"
#include "core/text/DisplayNumber.h"
#include "engine/Input.h"
#include "engine/Numbers.h"
#include "engine/Scenes.h"
#include "engine/ui/UiText.h"
#include "lobby/Game_Option.h"
#include "shop/CouponManager.h"
#include "world/EventSheetConfig.h"

namespace {

// A number that is the whole of `digits`, else -1.
int WholeNumber(std::string_view digits) { return engine::ParseInt<int>(digits).value_or(-1); }

// The item an equipment picture shows, by the catalogue's picture names ("wp_7": weapon 7,
// "h3": skin 3, "eq_8_5": item 5 of kind 8) and by the hero's own looks ("weapon_7", "shield_2",
// "skin_3", the sword, shield and costume he wears); {-1, -1} for another picture.
std::pair<int, int> ItemOfPicture(std::string_view sprite) {
  struct Prefix {
    std::string_view text;
    int kind;
  };
  static constexpr Prefix kPrefixes[] = {{"wp_", 1},     {"weapon_", 1}, {"sd_", 2},
                                         {"shield_", 2}, {"skin_", 0},   {"h", 0}};
  for (const Prefix& p : kPrefixes)
    if (sprite.substr(0, p.text.size()) == p.text)
      if (const int index = WholeNumber(sprite.substr(p.text.size())); index >= 1) return {p.kind, index};
  // "eq_K_N": the kinds whose items each have a name of their own (the avatar kind's sheet
  // also holds the runes, so its pictures name no item).
  if (sprite.substr(0, 3) == "eq_") {
    const std::string_view rest = sprite.substr(3);
    const size_t cut = rest.find('_');
    if (cut == std::string_view::npos) return {-1, -1};
    const int kind = WholeNumber(rest.substr(0, cut));
    const int index = WholeNumber(rest.substr(cut + 1));
    const bool named = (kind >= 3 && kind <= 12) || kind == 15 || kind == 17 || kind == 19;
    if (named && index >= 1) return {kind, index};
  }
  return {-1, -1};
}

// What a picture of the atlas depicts, for the terminal: a material's, a box's or an equipment
// item's name in the player's language; nothing for the other pictures, or before the tables are
// read. A box is a thing, never a digit: "box_3" beside "box_2" are two boxes, not 32.
std::string PictureName(const std::string& sprite) {
  if (sprite.size() >= 2 && sprite[0] == 'm')
    return item_names::Material(WholeNumber(std::string_view(sprite).substr(1)));
  if (sprite.rfind("box_", 0) == 0)
    if (const int box = WholeNumber(std::string_view(sprite).substr(4)); box >= 0) return item_names::Box(box);
  const auto [kind, index] = ItemOfPicture(sprite);
  return kind < 0 ? std::string() : item_names::Item(kind, index);
}

}  // namespace

void RegisterContent() {
  engine::UiText::SetPictureNames(PictureName);
  // A refused price groups its amounts as the labels beside it do.
  engine::Input::SetAmountText([](std::int64_t n) { return DisplayNumber::Gold(static_cast<double>(n)); });
  // Configuration keys of the game layers, registered before the configuration file is read.
  DataTableManager::RegisterConfig();
  PlayerPrefsPro2::RegisterConfig();
  Global_GameData::RegisterConfig();
  Policy_Main::RegisterConfig();
  Time_Manager_Main::RegisterConfig();
  EventSheetConfig::Register();
  CouponManager::RegisterConfig();
  Game_Option::RegisterConfig();

  RegisterLogoScene();
  RegisterConsentScene();
  RegisterAdScene();
  RegisterLoadingScenes();
  RegisterLobbyScene();
  RegisterBattleScene();
  RegisterSelectScene();
  RegisterMainDontDesTemplate();
  RegisterPopupTemplates();
  RegisterBattleTemplates();
  RegisterHitAreaTemplates();
  RegisterEquipmentTemplates();
  RegisterLobbyEffectTemplates();
  RegisterMonsterTemplates();
  RegisterHeroTemplates();
  RegisterShopOfferTemplates();
  RegisterRewardPopupTemplates();
  RegisterDrawTemplates();
  RegisterUpgradeWindowTemplate();
  RegisterLobbyPopupTemplates();
  // The start scene: the first scene a new game opens.
  if (engine::Scenes::StartScene().empty()) engine::Scenes::SetStartScene("0_Logo");
}
