/*
 * Builds the windows that show the player what was received. Each builder lays out texts, cells
 * and buttons under the root and hands pointers to them to a controlling component on that root,
 * which the buttons reach by method name. Amounts start empty and most cells start hidden, to be
 * filled once the popup exists. SetRewardPopups gives the factory the template names and
 * RegisterRewardPopupTemplates binds builders to them, so a new popup needs an entry in both.
 * Every window here is modal except the one-line reward.
 */
#include "content/templates/RewardPopupTemplates.h"
#include "content/templates/ModalPopup.h"

#include <array>
#include <string>

#include "battle/Item_Mat.h"
#include "content/ItemNames.h"
#include "content/scenes/SceneWidgets.h"
#include "content/templates/EquipmentTemplates.h"
#include "content/templates/Popup_Close.h"
#include "content/templates/Popup_Life.h"
#include "content/templates/Templates.h"
#include "core/popups/EffectManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "equipment/UI_EQ.h"
#include "shop/Get_Item_Reward.h"
#include "shop/UI_Get_OfflineReward.h"
#include "shop/UI_Item_get_4.h"
#include "shop/UI_POPUP_Get_Item.h"

namespace {

namespace names = RewardPopupTemplateNames;

// What each product popup pictures, naming the goods as the bag and the lists do; the cells
// below it show what the factory adds.
std::string ProductContents(int n) {
  using namespace item_names;
  // These helpers pair a looked-up name with a plain fallback text; skin(19), for instance, asks
  // for Item(0, 19) and supplies "skin 19" as the alternative.
  const auto skin = [](int s) { return Or(Item(0, s), "skin " + std::to_string(s)); };
  const auto soul = [](int k) { return Or(Item(17, k), "sword soul " + std::to_string(k)); };
  const auto material = [](int m, int count) {
    return Counted(Or(Material(m), "material " + std::to_string(m)), count);
  };
  // The number is the product's position in the factory's SMSG_IAP list, so cases must not be
  // renumbered on their own.
  switch (n) {
    case 0:
      return "220 gems";
    case 1:
      return "600 gems";
    case 2:
      return "2,600 gems";
    case 3:
      return "10,000 gems";
    case 4:
      return "No advertisements and automatic skills";
    case 5:
    case 14:
      return "1,000 gems";
    case 6:
      return "6,000 gems";
    case 7:
      return "Goal pack 1 and " + soul(17);
    case 8:
      return Counted(Box(2), 11) + ", " + material(12, 25) + ", " + skin(19) + " and 100 gems";
    case 9:
      return "20,000,000 gold, " + material(13, 250) + " and 2,000 gems";
    case 10:
      return "1,000 rubies, " + material(18, 250) + " and 2,000 gems";
    case 11:
      return Counted(Box(2), 220) + ", " + material(14, 100) + ", " + skin(61) + " and 2,000 gems";
    case 12:
      return Counted(Box(2), 55) + ", " + Counted(Box(4), 55) + ", " + material(12, 100) + " and 500 gems";
    case 13:
      return soul(6) + ", " + soul(7) + " and 2,000 gems";
    case 15:
      return "Goal pack 2 and " + soul(18);
    case 16:
    case 17:
    case 18:
      // Products 16, 17 and 18 become level passes 3, 4 and 5.
      return "Level pass " + std::to_string(n - 13);
    default:
      // Any number without a case gets an empty contents line; within kProducts that is 19, whose
      // popup still has its title, cells and button.
      return "";
  }
}

// The widget helpers return scene objects, while the popup components store pointers to the label
// or sprite on them.
engine::Label* LabelOf(engine::SceneObject& o) { return o.GetComponent<engine::Label>(); }
engine::Sprite* SpriteOf(engine::SceneObject& o) { return o.GetComponent<engine::Sprite>(); }

// Reward cells, hidden until filled.
template <class List>
void Cells(engine::SceneObject& root, List& list, int count) {
  // A template because the popup components declare their cell lists separately. The list is
  // cleared first, so afterwards it holds exactly count cells and entry k is the object "Cell"
  // plus k.
  auto& holder = engine::SceneObject::Create("Cells", &root);
  list.Clear();
  for (int k = 0; k < count; k++) {
    // The temporary name lives only until this call returns.
    UI_EQ& cell = BuildItemCell(holder, ("Cell" + std::to_string(k)).c_str());
    cell.Object().SetActive(false);
    list.Add(&cell);
  }
}

// Builds one material cell with blank icon and count, and returns the component so that callers
// can store it or reach its object.
Item_Mat& Mat_Cell(engine::SceneObject& parent, const std::string& name) {
  auto& cell = engine::SceneObject::Create(name, &parent);
  auto& frame = scenes::Picture(cell, "Frame", "frame_item");
  auto& glow = scenes::Picture(cell, "Glow", "frame_glow");
  auto& icon = scenes::Picture(cell, "Icon", "");
  auto& numb = scenes::Text(cell, "Numb", "");
  return cell.AddComponent<Item_Mat>([&](Item_Mat& m) {
    // Only frame slot 0 is filled, since the cell has a single frame picture.
    m.Sprite_Frame[0] = SpriteOf(frame);
    m.Sprite_Glow = SpriteOf(glow);
    m.Sprite_Icon_Material = SpriteOf(icon);
    m.Label_Numb = LabelOf(numb);
  });
}

void BuildItemLobby(engine::SceneObject& root) {
  scenes::Text(root, "Title", "Reward");
  // The component must exist before Cells runs, because the list being filled is its member. The
  // flag is set only for this full window; the one-line version keeps the component's default.
  auto& popup = root.AddComponent<Get_Item_Reward>([](Get_Item_Reward& g) { g.Bool_UI_ACTIVE_CHANAGE = true; });
  Cells(root, popup.Invens_Item, 1);
  // Note the small t in this method name, unlike DesThis in the other popups; it is matched as a
  // string against Get_Item_Reward.
  scenes::ButtonTo(root, "Close", "OK", root, "Desthis");
}

// The one-line reward goes by itself and leaves input alone.
void BuildItemLobbyLine(engine::SceneObject& root) {
  // Keeps the default Seconds of Popup_Life, so the line goes after two seconds and needs no
  // button.
  root.AddComponent<Popup_Life>();
  auto& popup = root.AddComponent<Get_Item_Reward>();
  Cells(root, popup.Invens_Item, 1);
}

void BuildItems4(engine::SceneObject& root) {
  scenes::Text(root, "Title", "Sweep rewards");
  auto& cells = engine::SceneObject::Create("Cells", &root);
  std::array<Item_Mat*, 4> items{};
  for (int k = 0; k < 4; k++) items[static_cast<std::size_t>(k)] = &Mat_Cell(cells, "Cell" + std::to_string(k));
  // The NEW mark is a child of the first cell, so it is shown and hidden along with that cell.
  auto& fresh = scenes::Text(items[0]->Object(), "New", "NEW");
  Item_Mat& gold = Mat_Cell(cells, "Gold");
  // Gold has its own fifth cell outside the four items and stays hidden until it is switched on.
  gold.Object().SetActive(false);
  root.AddComponent<UI_Item_get_4>([&](UI_Item_get_4& u) {
    for (std::size_t k = 0; k < 4; k++) u.Items[k] = items[k];
    u.Items_Gold = &gold;
    u.OB_NEW = &fresh;
  });
  scenes::ButtonTo(root, "Close", "OK", root, "DesThis");
}

void BuildProduct(engine::SceneObject& root, int n) {
  scenes::Text(root, "Title", "Thank you!");
  // The text is fixed by the product number, whereas the four cells below start hidden and are
  // filled through Invens_Items.
  scenes::Text(root, "Contents", ProductContents(n));
  auto& popup = root.AddComponent<UI_POPUP_Get_Item>();
  Cells(root, popup.Invens_Items, 4);
  scenes::ButtonTo(root, "Close", "OK", root, "DesThis");
}

// A goal pack's step claimed: what every step pays, in the words of the bag (pack 1 pays rare
// skin boxes, pack 2 armour boxes).
void BuildGoalPack(engine::SceneObject& root, int pack, const char* boxes) {
  scenes::Text(root, "Title", "Goal pack " + std::to_string(pack));
  scenes::Text(root, "Contents", std::string("This level's gems, gold, ") + boxes + " and stones are yours.");
  // This popup has no reward component of its own, so Popup_Close supplies the DesThis that the
  // button calls: it plays the click and destroys the root.
  root.AddComponent<Popup_Close>();
  scenes::ButtonTo(root, "Close", "OK", root, "DesThis");
}

void BuildOfflineReward(engine::SceneObject& root) {
  scenes::Text(root, "Title", "Gold earned while you were away");
  auto& amount = scenes::Text(root, "Gold", "");
  // The amount label starts blank and is handed over here for the component to write into. Both
  // buttons below call methods on the root.
  root.AddComponent<UI_Get_OfflineReward>([&](UI_Get_OfflineReward& u) { u.Label_GetNumb = LabelOf(amount); });
  scenes::ButtonTo(root, "Close", "OK", root, "DesThis");
  scenes::ButtonTo(root, "Double", "x2 for a video", root, "Reward_2x");
}

std::string Product_Name(int n) { return "SMSG_IAP_" + std::to_string(n); }

}  // namespace

void SetRewardPopups(EffectManager& popups) {
  // Clearing first lets this run again on the same factory without appending a second set of
  // twenty names. Entry n then stays product n.
  popups.SMSG_IAP.clear();
  for (int n = 0; n < names::kProducts; n++) popups.SMSG_IAP.push_back(Product_Name(n));
  popups.SMSG_GET_ITEM_LOBBY = names::kItemLobby;
  popups.SMSG_GET_ITEM_LOBBY_LINE = names::kItemLobbyLine;
  popups.SMSG_GET_ITEMS_4 = names::kItems4;
  popups.SMSG_GET_ITEMS_4_Avator = names::kItems4Avator;
  popups.OB_GET_Offline_Reward = names::kOfflineReward;
  popups.SMSG_IAP_GOALPACK = names::kGoalPack;
  popups.SMSG_IAP_GOALPACK2 = names::kGoalPack2;
}

void RegisterRewardPopupTemplates() {
  engine::Templates::Register(names::kItemLobby, ModalPopup(BuildItemLobby));
  engine::Templates::Register(names::kItemLobbyLine, BuildItemLobbyLine);
  engine::Templates::Register(names::kItems4, ModalPopup(BuildItems4));
  // Shares its builder with kItems4, so a layout change there alters both windows.
  engine::Templates::Register(names::kItems4Avator, ModalPopup(BuildItems4));
  engine::Templates::Register(names::kOfflineReward, ModalPopup(BuildOfflineReward));
  engine::Templates::Register(names::kGoalPack,
                              ModalPopup([](engine::SceneObject& root) { BuildGoalPack(root, 1, "rare skin boxes"); }));
  engine::Templates::Register(names::kGoalPack2,
                              ModalPopup([](engine::SceneObject& root) { BuildGoalPack(root, 2, "armour boxes"); }));
  // The number is captured by value, as each builder runs after the loop has ended.
  for (int n = 0; n < names::kProducts; n++)
    engine::Templates::Register(Product_Name(n), ModalPopup([n](engine::SceneObject& root) { BuildProduct(root, n); }));
}
