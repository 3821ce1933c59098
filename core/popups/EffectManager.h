#pragma once
// The popup factory of a scene with screens: system messages, rewards, level-ups, purchases
// and tutorial pages, each made from a template of the scene data and filled. Kinds that may
// be shown only once at a time keep the popup in a slot, and a new one of the slot's kinds
// replaces it. The same object plays the lobby's scene-button sounds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/popups/PopupReceivers.h"
#include "core/save/PlayerNotices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/audio/AudioSource.h"

class EffectManager : public engine::Component {
 public:
  // Set when its object is made, cleared when it goes.
  static EffectManager* instance;

  // ---- Scene data: template names ----
  std::vector<std::string> SystemMessageOb;  // by colour index
  std::string Ob_SystemMsg, SMSG_LOCKED;
  // What the game must tell the player about his saved game: stays until he closes it.
  std::string SMSG_NOTICE;
  std::vector<std::string> SystemMessageOb_Gold, SystemMessageOb_Ruby, SystemMessageOb_Material;
  std::string SMSG_Sp, SMSG_Box, SMSG_Get_Break_Items;
  std::vector<std::string> SMSG_Get_Break_Eq_Piece;  // by eq_type
  std::string UIEF_UPGRADE;
  std::vector<std::string> SMSG_IAP;  // by product number
  std::string SMSG_IAP_GOALPACK, SMSG_IAP_GOALPACK2, SMSG_IAP_ADS, SMSG_LVUP;
  std::vector<std::string> SMSG_TUTO;  // by tutorial number
  std::string SMSG_GETWP_1X, SMSG_GETWP_11X, SMSG_GETSD_1X, SMSG_GETSD_11X, SMSG_GETEQ_1X, SMSG_GETEQ_11X,
      SMSG_GETEQ_55X, SMSG_GETEQ_INGAME, SMSG_GET_SKIN_1X, SMSG_GET_SKIN_11X, SMSG_GET_MAT_1X, SMSG_GET_MAT_11X;
  std::string SMSG_GET_ITEMS_4, SMSG_GET_ITEMS_4_Avator;
  std::string SMSG_GET_ITEM_LOBBY, SMSG_GET_ITEM_LOBBY_LINE, SMSG_GET_MAT_10_LOBBY_LINE;
  std::string OB_GET_Offline_Reward, SMSG_POWER_UPDOWN;
  // Where popups are put; without one, under this object.
  engine::Handle<engine::SceneObject> PopupParent;

  // ---- Scene data: sounds ----
  engine::Handle<engine::AudioSource> Audio_This;
  engine::ClipList AudioSound_, SFX_Button_Click;

  // ---- Single-instance slots ----
  engine::Handle<engine::SceneObject> UI_ON_EXIST_TEXT, Ob_Ins_Msg, UI_ON_EXIST_MSG_LOCKED, UI_ON_EXIST,
      UI_ON_EXIST_BREAK_EQ_PIECE, OB_INS_REWARD, INS_OB_LOBBYPOPUP;
  // The notice shown last. Notices replace none: each stays until the player closes it.
  engine::Handle<engine::SceneObject> UI_ON_EXIST_NOTICE;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnAppQuit() override { quitting_ = true; }
  const engine::MethodTable* Methods() const override;

  // ---- Sounds ----
  void AudioPlay(int32_t n);
  void AudioPlay_Click(int32_t n);

  // ---- Text messages ----
  void SystemMessage(std::string text, int32_t colour);
  void SYS_MSG_NEED_LOGIN();
  void SYS_MSG_NEED_WAIT();
  void SYS_MSG_FULL_INVEN();
  void Make_Popup_Text(std::string text, float r, float g, float b, float a);
  void POPUP_MSG_LOCKED(std::string text);
  void SystemMessage_Gold(std::string text, int32_t colour);
  void SystemMessage_Ruby(std::string text, int32_t colour);
  void SystemMessage_Material(std::string text, int32_t colour, int32_t material);
  void SystemMessage_Box(int32_t box, std::string text);
  void SystemMessage_Sp_Reset(std::string text);
  // A message about the player's saved game, with a close button; input waits until it is closed.
  void NoticeMessage(const std::string& text);

  // ---- Acquisition popups ----
  void SystemMessage_GETWP_1X(int32_t index);
  void SystemMessage_GETWP_11X(std::vector<int32_t> indices);
  void SystemMessage_GETSD_1X(int32_t index);
  void SystemMessage_GETSD_11X(std::vector<int32_t> indices);
  void SystemMessage_GETEQ_1X(int32_t eq_type, int32_t index);
  // The battle's card of a new piece; the card made (null when none could be).
  engine::SceneObject* SystemMessage_GETEQ_INGAME(int32_t eq_type, int32_t index);
  void SystemMessage_GETEQ_11X(std::vector<int32_t> types, std::vector<int32_t> indices);
  void Make_Popup_GETEQ_55X(std::vector<int32_t> types, std::vector<int32_t> indices);
  void SystemMessage_GET_SKIN_1X(int32_t index);
  void SystemMessage_GET_SKIN_11X(std::vector<int32_t> indices);
  void SystemMessage_GETMAT_1X(int32_t material);
  void SystemMessage_GETMAT_11X(std::vector<int32_t> materials);

  // ---- Progress, tutorial and purchase popups ----
  void SystemMessage_LVUP(int32_t level);
  void SystemMessage_Tuto_View(int32_t n);
  void SystemMessage_IAP_ADS_View();
  void SystemMessage_IAP_Buy(int32_t n);
  void SystemMessage_IAP_GoalPack(int32_t n);
  void SystemMessage_IAP_GoalPack2(int32_t n);
  void Make_Popup_Iap(int32_t n);
  void Make_UIEF_Upgrade(int32_t plus, bool success, int32_t kind, int32_t index);

  // ---- Reward windows ----
  void Make_Popup_Items_4(int32_t eq_type, int32_t eq_index, bool eq_new, int32_t item1_type, int32_t item1_etc_index,
                          int32_t item1_numb, int32_t item2_type, int32_t item2_etc_index, int32_t item2_numb,
                          int32_t item3_type, int32_t item3_etc_index, int32_t item3_numb, double getgold);
  void Make_Popup_Items_4_Avator(int32_t eq_type, int32_t eq_index, bool eq_new, int32_t avator_index,
                                 int32_t avator_count, int32_t item2_type, int32_t item2_etc_index, int32_t item2_numb,
                                 int32_t item3_type, int32_t item3_etc_index, int32_t item3_numb, double getgold);
  void Make_Popup_Item_Lobby(int32_t kind, int32_t index, int32_t count, bool line);
  void Make_Popup_Line_Gem(int32_t n);
  void Make_Popup_Full_Gem(int32_t n);
  void Make_Popup_Break_Mat_10_Lobby(std::vector<int32_t> materials, std::vector<int32_t> counts);
  void Make_Popup_Materials(const std::vector<int32_t>& counts);
  void SystemMessage_Break_Items(std::vector<int32_t> data);
  void SystemMessage_Break_Eq_Piece(int32_t eq_type, int32_t index, int32_t count);
  void SystemMessage_GET_OfflineReward(double gold);
  void LOBBY_POWER_CHANGE_POPUP(double power, double change);

  // The power popup's text: language text 714, the power, and the change in green or red.
  static std::string PowerChangeText(double power, double change);

  // Components of the popups made last, for the callers that fill them further.
  engine::Handle<engine::Component> Script_Msg, Script_Ins_Draw55x, Script_Iap_Popup, script_ins_break_eq,
      uiitem_get4_ins_, Ins_UI_Reward, Ins_UI_Break_Mat;

 private:
  engine::Routine Wait_Poup_Lobby_Power_Change(double power, double change);
  // A new popup from a template (null, logged, when there is none).
  engine::SceneObject* Make(const std::string& name);
  // The template at an index of a list (null, logged, outside the list).
  engine::SceneObject* MakeAt(const std::vector<std::string>& list, int32_t index, const char* listName);
  // Takes down the popup in a slot at once (it is destroyed at the end of the frame).
  static void Close(engine::Handle<engine::SceneObject>& slot);
  static void Keep(engine::Handle<engine::SceneObject>& slot, engine::SceneObject* popup);
  // A language text, or the empty text when the table lacks it.
  static std::string TextOrEmpty(int32_t id);
  engine::SceneObject* MakeSlotMessage(engine::Handle<engine::SceneObject>& slot, engine::SceneObject* popup,
                                       const std::string& text);

  // Shows a notice of PlayerNotices and keeps it in notices_.
  void ShowNotice(PlayerNotices::Notice notice, const std::string& why, const std::string& remedy);

  // Claimed when the object is made.
  std::optional<engine::InstanceClaim<EffectManager>> claim_;
  // The notices shown here. One the player has not closed when this scene goes is shown again
  // in the next scene with popups.
  struct ShownNotice {
    engine::Handle<engine::SceneObject> popup;
    PlayerNotices::Notice notice;
    std::string why, remedy;
  };
  std::vector<ShownNotice> notices_;
  bool quitting_ = false;
};
