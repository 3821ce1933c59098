/*
 * Offers the interface sounds as direct calls and as calls by name through the method table. The
 * indexed sounds go through the base's Play, and so through SoundSwitches::PlayEffect; the two
 * item-upgrade sounds are single clips and go through PlaySingle. Click and Success are static
 * shortcuts to the live instance.
 */
#include "core/audio/EffectManager_Click.h"

#include "core/SceneService.h"
#include "core/audio/SoundSwitches.h"
#include "engine/MethodTable.h"
#include "engine/SceneObject.h"

const engine::MethodTable* EffectManager_Click::Methods() const {
  // The text is what a caller by name looks up, so changing a text here breaks such callers, while
  // renaming a method needs only its pointer changed.
  static const auto table = engine::MethodTable::Of<EffectManager_Click>({
      {"AudioPlay_Click", &EffectManager_Click::AudioPlay_Click},
      {"AudioPlay_Error", &EffectManager_Click::AudioPlay_Error},
      {"AudioPlay_Buy", &EffectManager_Click::AudioPlay_Buy},
      {"AudioPlay_Sell", &EffectManager_Click::AudioPlay_Sell},
      {"AudioPlay_Success", &EffectManager_Click::AudioPlay_Success},
      {"AudioPlay_Fail", &EffectManager_Click::AudioPlay_Fail},
      {"AudioPlay_Upgrade", &EffectManager_Click::AudioPlay_Upgrade},
      {"AudioPlay_Equip", &EffectManager_Click::AudioPlay_Equip},
      {"AudioPlay_Get_Item", &EffectManager_Click::AudioPlay_Get_Item},
      {"AudioPlay_Item_Up_Success", &EffectManager_Click::AudioPlay_Item_Up_Success},
      {"AudioPlay_Item_Up_Fail", &EffectManager_Click::AudioPlay_Item_Up_Fail},
  });
  return &table;
}

// PlayEffect takes a list and an index, so for a single clip the switch and the source are tested
// here instead.
void EffectManager_Click::PlaySingle(const std::string& clip) {
  if (SoundSwitches::EffectsOff() || !Audio_This) return;
  Audio_This->PlayOneShot(clip);
}

void EffectManager_Click::AudioPlay_Click(int32_t n) { Play(SFX_Button_Click, n); }
void EffectManager_Click::AudioPlay_Error(int32_t n) { Play(SFX_Button_Error, n); }
void EffectManager_Click::AudioPlay_Buy(int32_t n) { Play(SFX_Button_Buy, n); }
void EffectManager_Click::AudioPlay_Sell(int32_t n) { Play(SFX_Button_Sell, n); }
void EffectManager_Click::AudioPlay_Success(int32_t n) { Play(AudioSound_Success, n); }
void EffectManager_Click::AudioPlay_Fail(int32_t n) { Play(AudioSound_Fail, n); }
void EffectManager_Click::AudioPlay_Upgrade(int32_t n) { Play(AudioSound_Upgrade, n); }
void EffectManager_Click::AudioPlay_Equip(int32_t n) { Play(AudioSound_Equip, n); }
void EffectManager_Click::AudioPlay_Get_Item(int32_t n) { Play(AudioSound_Item, n); }
void EffectManager_Click::AudioPlay_Item_Up_Success() { PlaySingle(AudioSound_ITEM_UP_Success); }
void EffectManager_Click::AudioPlay_Item_Up_Fail() { PlaySingle(AudioSound_ITEM_UP_Fail); }

// Without an instance nothing plays, so callers need no test of their own.
void EffectManager_Click::Click() {
  if (instance) instance->AudioPlay_Click(0);
}

void EffectManager_Click::Success() {
  if (instance) instance->AudioPlay_Success(0);
}

SW_SCENE_SERVICE(EffectManager_Click);
