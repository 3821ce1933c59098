/*
 * Turns playback requests into event log lines while tracking which clip is set, whether it runs
 * and whether it is muted. One-shots only pass through Record and leave that state alone; tracks
 * replace the source's clip and then go through Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {
bool InList(const ClipList& list, int index, const Component& who) {
  // The sign is tested before the cast, since -1 as size_t would be a huge number.
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return true;
  Log::Error("Sound index " + std::to_string(index) + " outside a list of " + std::to_string(list.size()) + " on " +
             who.Object().Path());
  return false;
}
}  // namespace

void AudioSource::Record(std::string_view what, std::string_view clip) const {
  std::string text(what);
  text += " ";
  text += clip;
  text += " ";
  text += Object().Path();
  if (what == "play" && mute_) text += " muted";
  EventLog::Record("sound", text);
}

void AudioSource::Play() {
  playing_ = true;
  Record("play", clip_);
}

void AudioSource::Stop() {
  // Must read the flag before it is cleared; stopping an idle source logs nothing.
  if (playing_) Record("stop", clip_);
  playing_ = false;
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  Record(mute ? "mute" : "unmute", clip_);
}

void AudioSource::PlayOneShot(std::string_view clip) { Record("one-shot", clip); }

bool AudioSource::PlayOneShot(const ClipList& clips, int index) {
  if (!InList(clips, index, *this)) return false;
  PlayOneShot(clips[static_cast<size_t>(index)]);
  return true;
}

bool AudioSource::PlayTrack(const ClipList& tracks, int index) {
  if (!InList(tracks, index, *this)) return false;
  // Set before Play, which logs clip_.
  clip_ = tracks[static_cast<size_t>(index)];
  Play();
  return true;
}

}  // namespace engine
