#pragma once
// One-shot battle sounds by index.

#include "core/audio/SoundPlayer.h"

class SfxManager_InGame_BKH : public OneShotSoundPlayer<SfxManager_InGame_BKH> {};
