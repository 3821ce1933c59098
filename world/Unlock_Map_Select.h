#pragma once
// The locks of the world map's eleven mode buttons: each opens at its hero level and then
// shows a red dot while the mode has something to play, and a tutorial arrow until its first
// clear. The summary dots stand on the way to the page of the modes that lit them: the special
// dungeons (modes 1 to 8) and the event dungeons (modes 9 to 11) are reached by roads of their
// own, and a dot on one road never sends the player to the other's page. Per-scene singleton.

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/InstanceClaim.h"
#include "world/MapRefs.h"

class Unlock_Lv_Manager;

class Unlock_Map_Select : public engine::Component {
 public:
  static Unlock_Map_Select* instance;
  // A scene may lack it (the map's mode locks: a map built without them has none).
  static constexpr bool SceneMayLack = true;

  // The hero level at which mode 1 to 11 opens.
  static int32_t UnlockLevel(const Unlock_Lv_Manager& lv, int32_t mode);

  // The parts of one mode button (the scene's OB_LOCK_BTN_..., Collider_BTN_..., RedIcon_...
  // and Label_Unlock_Lv_... of DARKTOWN, PET, D3_CHEST, D4_NAZARIC and D5 to D11), by mode.
  struct ModeButton {
    engine::Handle<engine::SceneObject> OB_LOCK_BTN;
    engine::Handle<engine::Collider> Collider_BTN;
    engine::Handle<engine::SceneObject> RedIcon;
    engine::Handle<engine::Label> Label_Unlock_Lv;
  };

  engine::Handle<engine::SceneObject> OB_ARROW_MAP_1;
  std::array<ModeButton, 12> Mode_Buttons{};  // modes 1 to 11; element 0 unused
  // On the way to the special dungeons' page: lit by those modes only.
  engine::Handle<engine::SceneObject> RedIcon_Sp_Dungeon;
  engine::Handle<engine::SceneObject> RedIcon_Sp_Dungeon2;
  // Raised by every mode whose dot counts for the summary, on either page.
  bool Bool_Sp_Dungeon_Redon = false;
  // Which page's modes raised it: the special dungeons (1 to 8) or the event dungeons (9 to 11).
  bool SpecialDungeonDotOn = false;
  bool EventDungeonDotOn = false;
  // The summary dots on the way to the event dungeons' page, and on the way that passes both
  // pages (lit by either).
  RefList<engine::SceneObject> EventDungeonDots{"EventDungeonDots"};
  RefList<engine::SceneObject> AllDungeonDots{"AllDungeonDots"};
  engine::Handle<engine::SceneObject> TUTO_ARROW_SP_DUNGEON;
  RefList<engine::SceneObject> TUTO_ARROW_SP_DUNGEON_ICONS{"TUTO_ARROW_SP_DUNGEON_ICONS"};

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

  void Check_Unlock();
  void Check_Tutorial();
  engine::Routine Wait_Tutorial();

 private:
  engine::InstanceClaim<Unlock_Map_Select> claim_{instance, this, "Unlock_Map_Select"};
};
