/*
 * Every overridden callback goes through Note, which appends "id:what" to one vector, so with
 * several recorders the order of the entries is the order in which their callbacks ran.
 */
#pragma once
// A component that writes each of its callbacks into a shared journal, for order tests.

#include <string>
#include <vector>

#include "engine/SceneObject.h"

class Recorder : public engine::Component {
 public:
  // The vector is a function-local static that nothing here clears, so entries left by an earlier
  // test stay.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  std::string id = "?";

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }

 private:
  void Note(const char* what) { Journal().push_back(id + ":" + what); }
};

inline Recorder& AddRecorder(engine::SceneObject& o, std::string id) {
  return o.AddComponent<Recorder>([&](Recorder& r) { r.id = std::move(id); });
}
