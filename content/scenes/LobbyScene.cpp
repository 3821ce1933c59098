// "4_Lobby", the hub of the game: the hero header and wallet, the lobby view with the way out to
// the world map, the fifteen pages with their rows of tabs, the overlays and covers, and the
// lobby controller that switches them. The contents of the pages come with their screens; until
// then each tab shows an empty holder with its name, so every page and tab can be opened.

#include "content/scenes/LobbyBuilder.h"
#include "content/scenes/LobbyParts.h"
#include "content/scenes/SceneWidgets.h"
#include "content/scenes/Scenes.h"
#include "content/templates/EquipmentTemplates.h"
#include "content/templates/LobbyPopupTemplates.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/RewardPopupTemplates.h"
#include "content/templates/Templates.h"
#include "core/audio/BGM_SET.h"
#include "core/popups/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Sprite.h"
#include "equipment/Lobby_Craft.h"
#include "equipment/Lobby_Potions.h"
#include "lobby/Lobby_LevelUp.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/Lobby_Practice.h"
#include "lobby/Lobby_Wallet.h"
#include "shop/Lobby_Shop_Tabs.h"
#include "shop/Shop_Script.h"
#include "world/Lobby_Quest_Tabs.h"

namespace {

using lobby_scene::BuildBadgesAndLocks;
using lobby_scene::BuildEffects;
using lobby_scene::BuildInformationSheets;
using lobby_scene::BuildMine;
using lobby_scene::BuildOptions;
using lobby_scene::BuildPages;
using lobby_scene::BuildPracticeFight;
using lobby_scene::LabelOf;
using lobby_scene::LobbyBuilder;
using lobby_scene::LobbyTopTabs;

void BuildHeader(engine::SceneObject& canvas, LobbyBuilder& b, Lobby_Pages& lobby, Lobby_Wallet& wallet) {
  auto& header = b.Holder(canvas, "Header");
  lobby.Sprite_Char_Icon = scenes::Picture(header, "Icon", "h1").GetComponent<engine::Sprite>();
  lobby.Sprite_Char_Glow_Color = scenes::Picture(header, "Glow", "glow_rare").GetComponent<engine::Sprite>();
  lobby.Label_Char_Name = LabelOf(scenes::Text(header, "Name", ""));
  lobby.Label_Char_Lv = LabelOf(scenes::Text(header, "Level", ""));
  lobby.Label_Char_Exp = LabelOf(scenes::Text(header, "Exp", ""));
  auto& bar = b.Holder(header, "ExpBar");
  auto& fill = bar.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("bar_exp"); });
  lobby.Bar_Char_Exp = &bar.AddComponent<engine::FillBar>([&](engine::FillBar& f) { f.SetForeground(&fill); });
  wallet.Label_Char_Power = LabelOf(scenes::Text(header, "Power", ""));
  wallet.Label_M_Gold = LabelOf(scenes::Text(header, "Gold", ""));
  wallet.Label_M_Gem = LabelOf(scenes::Text(header, "Gems", ""));
  wallet.Label_M_Ruby = LabelOf(scenes::Text(header, "Rubies", ""));
  wallet.Label_M_Mileage = LabelOf(scenes::Text(header, "Mileage", ""));
  wallet.Label_M_Sp = LabelOf(scenes::Text(header, "StatPoints", ""));
  wallet.Label_M_Bosscoin = LabelOf(scenes::Text(header, "BossCoins", ""));
  wallet.Label_M_Firestone = LabelOf(scenes::Text(header, "FireStones", ""));
  wallet.Label_M_Icestone = LabelOf(scenes::Text(header, "IceStones", ""));
  wallet.Label_M_Leafstone = LabelOf(scenes::Text(header, "LeafStones", ""));
  b.Button(header, "BuyGold", "+ Gold", "to_gold_shop");
  b.Button(header, "BuyGems", "+ Gems", "to_gem_shop");
  b.Button(header, "Packs", "Packs", "to_Shop_Iap");
}

void BuildLobby() {
  auto& canvas = engine::SceneObject::Create("Canvas");
  // The controller first: its creation runs once the whole scene stands, its first frame before
  // the screens' own.
  auto& controller = engine::SceneObject::Create("Lobby", &canvas);
  const LobbyParts parts = ComposeLobby(controller);
  const LobbyTopTabs top{parts.Of<Lobby_Shop_Tabs>(), parts.Of<Lobby_Quest_Tabs>()};
  Lobby_Pages& m = parts.Of<Lobby_Pages>();
  LobbyBuilder b(controller, m);

  BuildHeader(canvas, b, m, parts.Of<Lobby_Wallet>());
  BuildPracticeFight(canvas, m, parts.Of<Lobby_Practice>());
  // The lobby music belongs here: it plays again after a battle held it muted.
  engine::SceneObject::Create("BGM_SET").AddComponent<BGM_SET>(
      [](BGM_SET& s) { s.STATE_BGM_ = BGM_SET::State_BGM::TOLOBBY; });

  auto& loading = b.Holder(canvas, "Loading");
  m.UI_LOADING.Set({&b.Holder(loading, "Ready"), &scenes::Text(loading, "Busy", "Please wait...")});

  // What lies over the lobby view, one holder per overlay state.
  auto& all = b.Holder(canvas, "All");
  auto& view = b.Holder(all, "LobbyView");
  scenes::Text(view, "Title", "[87ceeb]Lobby[-]");
  b.Button(view, "WorldMap", "World map", "toworld");
  // The map opens its dungeon page for mode 8 only.
  b.Button(view, "Dungeons", "Dungeons", "toworld_with_type", 8);
  BuildGuidedQuest(view);
  auto& open = b.Holder(all, "Page");
  b.Button(open, "Close", "Close", "CloseUI");
  BuildPages(b.Holder(open, "Pages"), b, parts, top);
  BuildEventBoards(view);
  auto& review = b.Holder(all, "Review");
  scenes::Text(review, "Text", "Enjoying the game? A review helps us a lot.");
  auto& transfer = b.Holder(all, "CloudTransfer");
  scenes::Text(transfer, "Text", "Talking to the cloud...");
  auto& cloudSave = b.Holder(all, "CloudSave");
  scenes::Text(cloudSave, "Text", "Save your game to the cloud");
  auto& cloudLoad = b.Holder(all, "CloudLoad");
  scenes::Text(cloudLoad, "Text", "Load your game from the cloud");
  m.UI_ALL.Set({&view, &open, &review, &transfer, &cloudSave, &cloudLoad});

  // The main page buttons: a second tap on the open page's button closes it.
  static const char* kButtons[] = {"Equipment", "Hero",    "Skills",  "Workshop",    "Shop",
                                   "Mine",      "Options", "Info",    "Quests",      "Books",
                                   "Events",    "Bag",     "Potions", "Collections", "Mastery"};
  auto& bottom = b.Holder(canvas, "Bottom");
  m.Sprite_UI_Invens_tap.Clear();
  for (int p = 0; p < 15; p++) {
    auto& button = b.Button(bottom, kButtons[p], kButtons[p], "SelectBot", p);
    m.Sprite_UI_Invens_tap.Add(
        &button.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("btn_bg_grey_off"); }));
  }
  BuildQuestButtonDot(*bottom.Find("Quests"), b.target_);

  // The covers over everything: none, the black cover that holds input, the exit panel. Each
  // fills the screen and takes every tap but its own buttons' (and a popup's above it).
  auto& master = b.Holder(canvas, "Master");
  auto& black = b.Holder(master, "Black");
  scenes::Text(black, "Text", "...");
  auto& exit = b.Holder(master, "Exit");
  scenes::Text(exit, "Text", "Leave the game?");
  for (engine::SceneObject* cover : {&black, &exit})
    cover->AddComponent<engine::Modal>([](engine::Modal& m) { m.Opaque = true; });
  m.UI_MASTER.Set({&b.Holder(master, "None"), &black, &exit});

  // The popups of the scene: system messages, rewards and the notices of the save service.
  EffectManager& popups = AddEffectManager(canvas);
  SetBreakPopups(popups);
  SetRewardPopups(popups);
  SetPromotionPopup(popups);
  SetUpgradeWindow(popups);
  popups.SMSG_LVUP = LobbyPopupTemplateNames::kLevelUp;
  popups.SMSG_TUTO = LobbyPopupTemplateNames::Tutorials();
  BuildEffects(canvas, parts);
  BuildInformationSheets(m);
  BuildEquipmentKindPanels(m, controller);
  AddAdvertisements(canvas);
  BuildShopScreen(canvas, top.shop);
  if (auto* shop = canvas.Find("Shop") ? canvas.Find("Shop")->GetComponent<Shop_Script>() : nullptr)
    BuildShopOffers(m, top.shop, *shop);
  BuildDrawShop(top.shop, canvas);
  BuildWorkshop(m, parts.Of<Lobby_Craft>(), parts.Of<Lobby_Potions>(), canvas);
  BuildBadgesAndLocks(canvas, parts.Of<Lobby_LevelUp>());
  BuildOptions(canvas, m);
  BuildMine(canvas, m);
}

}  // namespace

void RegisterLobbyScene() { engine::Scenes::Register("4_Lobby", BuildLobby); }
