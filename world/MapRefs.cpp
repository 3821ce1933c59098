#include "world/MapRefs.h"

#include "core/EffectManager_Click.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace mapui {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetTextColor(engine::Label* label, engine::Color color) {
  if (label) label->SetColor(color);
}

void SetSprite(engine::Sprite* sprite, std::string name) {
  if (sprite) sprite->SetSpriteName(std::move(name));
}

void SetColor(engine::Sprite* sprite, engine::Color color) {
  if (sprite) sprite->SetColor(color);
}

void SetAlpha(engine::Sprite* sprite, float alpha) {
  if (sprite) sprite->SetAlpha(alpha);
}

void SetTapArea(engine::Collider* area, bool enabled) {
  if (area) area->SetEnabled(enabled);
}

void SetBar(engine::FillBar* bar, float value) {
  if (bar) bar->SetValue(value);
}

void Click() {
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Click(0);
}

void ErrorSound() {
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Error(0);
}

void SuccessSound() {
  if (EffectManager_Click::instance) EffectManager_Click::instance->AudioPlay_Success(0);
}

}  // namespace mapui
