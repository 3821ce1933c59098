#pragma once
// The view of an orthographic camera looking down the z axis: its orthographic size is half
// the height of the world it shows, the screen's aspect gives the width. Viewport points run
// from (0, 0) at the bottom left to (1, 1) at the top right; z is the depth in front of the
// camera.

#include "engine/Vector3.h"

namespace engine {

struct OrthoProjection {
  Vector3 position;  // the camera's world position
  float orthographicSize = 5.0f;
  float aspect = 16.0f / 9.0f;  // width over height

  Vector3 WorldToViewport(Vector3 world) const {
    float height = 2.0f * orthographicSize;
    float width = height * aspect;
    if (height == 0.0f || width == 0.0f) return {0.5f, 0.5f, world.z - position.z};
    return {(world.x - position.x) / width + 0.5f, (world.y - position.y) / height + 0.5f, world.z - position.z};
  }
  Vector3 ViewportToWorld(Vector3 viewport) const {
    float height = 2.0f * orthographicSize;
    float width = height * aspect;
    return {position.x + (viewport.x - 0.5f) * width, position.y + (viewport.y - 0.5f) * height,
            position.z + viewport.z};
  }
};

}  // namespace engine
