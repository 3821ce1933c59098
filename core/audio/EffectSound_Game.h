#pragma once
// One-shot battle sounds by index.

#include "core/audio/SoundPlayer.h"

class EffectSound_Game : public OneShotSoundPlayer<EffectSound_Game> {};
