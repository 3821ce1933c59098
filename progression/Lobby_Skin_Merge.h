#pragma once
// The hero page's skin merge: spare copies of one star go into the slots of a merge (four,
// forty-four or twenty copies) and come out as skins of that star or the next. The slots are
// filled from the spare copies on a fill button and spent by the merge button; from star 3 on a
// merge needs the game-services sign-in. Per-scene singleton of the lobby.

#include <array>
#include <cstdint>
#include <vector>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"

class Lobby_Skin_Merge : public engine::Component {
 public:
  static Lobby_Skin_Merge* instance;

  std::int32_t State_UI_SKIN_2_star = 0;
  std::vector<std::int32_t> Index_Skin_Mix_4x_Array = std::vector<std::int32_t>(4, 0);
  std::vector<std::int32_t> Index_Skin_Mix_44x_Array = std::vector<std::int32_t>(44, 0);
  std::vector<std::int32_t> Index_Skin_Mix_20x_Array = std::vector<std::int32_t>(20, 0);
  bool Can_Mix_Skin_4x = false, Can_Mix_Skin_44x = false, Can_Mix_Skin_20x = false;
  float Persent_Merge = 0;

  // Scene data.
  SceneList<engine::SceneObject> Ob_Skin_Mix_4x_Lock{"Ob_Skin_Mix_4x_Lock"};
  SceneList<engine::Sprite> Sprite_Skin_Mix_4x{"Sprite_Skin_Mix_4x"};
  SceneList<engine::Sprite> Sprite_Skin_Mix_4x_Frame_Back{"Sprite_Skin_Mix_4x_Frame_Back"};
  SceneList<engine::Sprite> Sprite_Skin_Mix_4x_Frame_Round{"Sprite_Skin_Mix_4x_Frame_Round"};
  SceneList<engine::SceneObject> FX_ON_Skin_Mix_4x{"FX_ON_Skin_Mix_4x"};
  engine::Handle<engine::Sprite> Sprite_Btn_Mix_4x;
  SceneList<engine::SceneObject> Ob_Skin_Mix_44x_On{"Ob_Skin_Mix_44x_On"};
  SceneList<engine::Sprite> Sprite_Skin_Mix_44x_Frame{"Sprite_Skin_Mix_44x_Frame"};
  engine::Handle<engine::Label> Label_numb_Mix_44x;
  SceneList<engine::SceneObject> FX_ON_Skin_Mix_44x{"FX_ON_Skin_Mix_44x"};
  engine::Handle<engine::Sprite> Sprite_Btn_Mix_44x;
  SceneList<engine::SceneObject> Ob_Skin_Mix_20x_On{"Ob_Skin_Mix_20x_On"};
  SceneList<engine::Sprite> Sprite_Skin_Mix_20x_Frame{"Sprite_Skin_Mix_20x_Frame"};
  engine::Handle<engine::Label> Label_numb_Mix_20x;
  engine::Handle<engine::SceneObject> FX_ON_Skin_Mix_20x;
  engine::Handle<engine::Sprite> Sprite_Btn_Mix_20x;
  SceneList<engine::Sprite> Sprite_Rare_Tap{"Sprite_Rare_Tap"};
  SceneList<engine::Sprite> Sprite_Color_Mix_4x{"Sprite_Color_Mix_4x"};
  SceneList<engine::Sprite> Sprite_Color_Mix_4x_NEXT{"Sprite_Color_Mix_4x_NEXT"};
  SceneList<engine::Label> Label_Rare_Mix_4x{"Label_Rare_Mix_4x"};
  SceneList<engine::Label> Label_Rare_Mix_4x_NEXT{"Label_Rare_Mix_4x_NEXT"};
  SceneList<engine::Label> Label_Persent_Next{"Label_Persent_Next"};
  SceneList<engine::SceneObject> BTN_TAPS{"BTN_TAPS"};

  void select_skin_top_2_skin_star(std::int32_t numb);
  void toreset_skin_mix();
  void to_into_skinmix();
  void to_into_skinmix_44x();
  void to_into_skinmix_20x();
  void tomix_skin();
  void tomix_skin_44x();
  void tomix_skin_20x();
  void SetUI_Skin_Mix();
  void SetUI_Tap();

  void OnFirstFrame() override;
  const engine::MethodTable* Methods() const override;

 private:
  // The slots of one merge, filled from the spare copies of the selected star.
  void Fill(std::vector<std::int32_t>& slots, bool& ready);
  // Before spending: the slots still match the spare copies, or are filled again by the fill
  // rule; false (text 218 shown) when the copies no longer fill them.
  bool Recount(std::vector<std::int32_t>& slots, bool& ready);
  // The guards every merge shares: the input lock, the ready flag, the sign-in from star 3 on.
  bool MayMerge(bool ready);
  void Spend(const std::vector<std::int32_t>& slots);
  static void Grant(std::int32_t skin);
  void Finish(std::int32_t merges);

  engine::InstanceClaim<Lobby_Skin_Merge> claim_{instance, this, "Lobby_Skin_Merge"};
};
