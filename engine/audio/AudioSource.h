#pragma once
// A sound player on a scene object. Nothing is heard: every request goes to the event log
// (kind "sound") with the clip's name, so tests and the console can follow what would play.
//
//   one-shots overlap and are recorded as   "one-shot <clip> <path>"
//   the source's own clip (music) as        "play <clip> <path>" (with " muted" while muted),
//                                           "mute <clip> <path>", "unmute ...", "stop ..."
// Clip lists are plain lists of clip names, picked by index; an index outside its list is an
// error in the developer log and plays nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

using ClipList = std::vector<std::string>;

class AudioSource : public Component {
 public:
  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Plays the source's clip from its start (a running clip restarts).
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  // A muted clip keeps running, silently.
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  void PlayOneShot(std::string_view clip);
  // Clip `index` of a list, once; false when the index is outside the list.
  bool PlayOneShot(const ClipList& clips, int index);
  // Track `index` of a list as the source's clip, from its start.
  bool PlayTrack(const ClipList& tracks, int index);

 private:
  void Record(std::string_view what, std::string_view clip) const;

  std::string clip_;
  float volume_ = 1.0f;
  bool loop_ = true;
  bool playing_ = false;
  bool mute_ = false;
};

}  // namespace engine
