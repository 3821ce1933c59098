#pragma once
// The engine's objects and components by name, for headers that hold or pass them by pointer or
// handle without reaching their members.

namespace engine {
class SceneObject;
class Component;
class Routine;
class Animator;
class Camera;
class Collider;
class RigidBody;
class Button;
class FillBar;
class Slider;
class InputField;
class Label;
class Sprite;
class SpriteBlink;
class SpriteParticleEmitter;
class TweenAlpha;
}  // namespace engine
