#pragma once
// The interface sounds of every screen: clicks, errors, purchases, results. Nearly every
// button action plays its click, so every scene with buttons has one of these (or keeps the
// one of the start-up scene).

#include <string>

#include "core/audio/SoundPlayer.h"

// Scene data: Audio_This and the clip lists.
class EffectManager_Click : public SoundPlayer<EffectManager_Click> {
 public:
  engine::ClipList SFX_Button_Click, SFX_Button_Error, SFX_Button_Buy, SFX_Button_Sell;
  engine::ClipList AudioSound_Success, AudioSound_Fail, AudioSound_Upgrade, AudioSound_Equip, AudioSound_Item;
  std::string AudioSound_ITEM_UP_Success, AudioSound_ITEM_UP_Fail;

  const engine::MethodTable* Methods() const override;

  void AudioPlay_Click(int32_t n);
  void AudioPlay_Error(int32_t n);
  void AudioPlay_Buy(int32_t n);
  void AudioPlay_Sell(int32_t n);
  void AudioPlay_Success(int32_t n);
  void AudioPlay_Fail(int32_t n);
  void AudioPlay_Upgrade(int32_t n);
  void AudioPlay_Equip(int32_t n);
  void AudioPlay_Get_Item(int32_t n);
  void AudioPlay_Item_Up_Success();
  void AudioPlay_Item_Up_Fail();

  // The button click and the success sound (clip 0) of the live instance, when there is one.
  static void Click();
  static void Success();

 private:
  void PlaySingle(const std::string& clip);
};
