#pragma once
// The view of an orthographic camera looking down the z axis: its orthographic size is half
// the height of the world it shows, the screen's aspect gives the width. Viewport points run
// from (0, 0) at the bottom left to (1, 1) at the top right; z is the depth from the camera.

namespace engine {

struct Vec3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

struct OrthoProjection {
  Vec3f position;             // the camera's world position
  float orthographicSize = 5.0f;
  float aspect = 16.0f / 9.0f;  // width over height

  Vec3f WorldToViewport(Vec3f world) const {
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect;
    return {(world.x - position.x) / (2.0f * halfW) + 0.5f, (world.y - position.y) / (2.0f * halfH) + 0.5f,
            world.z - position.z};
  }
  Vec3f ViewportToWorld(Vec3f viewport) const {
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect;
    return {position.x + (viewport.x - 0.5f) * 2.0f * halfW, position.y + (viewport.y - 0.5f) * 2.0f * halfH,
            position.z + viewport.z};
  }
};

}  // namespace engine
