#pragma once
// The popup templates of the content pack and the objects that make and sound them. Scene
// builders put the managers on their objects with the Add... functions: the popup factory on
// the screen's canvas, the click sounds and the lobby music on the object kept across scenes.

#include <string>

#include "engine/EngineFwd.h"

class BGM_MANAGER;
class EffectManager;
class EffectManager_Click;
class FontManager;

// The template names, as the popup factory is set up with them.
namespace PopupTemplateNames {
std::string SystemMessage(int colour);  // "SMSG_SYSTEM_<colour>", colours 0-10
inline constexpr const char* kPopupText = "OB_SYSTEMMSG";
inline constexpr const char* kLocked = "SMSG_LOCKED";
inline constexpr const char* kNotice = "SMSG_NOTICE";
inline constexpr const char* kPowerUpDown = "SMSG_POWER_UPDOWN";
inline constexpr const char* kSpReset = "SMSG_SP";
inline constexpr const char* kBox = "SMSG_BOX";
}  // namespace PopupTemplateNames

// A popup layer under the canvas holding an EffectManager set up with the shipped templates
// and sounds; popups appear under it.
EffectManager& AddEffectManager(engine::SceneObject& canvas);
// The interface sounds, on the given object (with its audio source).
EffectManager_Click& AddEffectManager_Click(engine::SceneObject& object);
// The lobby music player, on the given object (with its audio source and track).
BGM_MANAGER& AddBgmManager(engine::SceneObject& object);
// The shared font list, one font per language.
FontManager& AddFontManager(engine::SceneObject& object);
