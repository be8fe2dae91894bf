/*
 * Turns named clips into field values on a figure's objects at each late update. Advance moves a
 * track's front entry on in time and starts the next one. LayOver samples that entry, blends it
 * with the pose being faded from and lays it over the tracks before it, and ShowPose writes the
 * result. They share the rest pose, which keeps the value a field had before a clip took hold of
 * it, for fades and for putting it back.
 */
#include "engine/motion/skeleton.h"

#include <algorithm>
#include <cmath>

namespace quorbit {

void Skeleton::Describe(Type<Skeleton>& type) {
  type.Field("clips", &Skeleton::clips)
      .Field("slots", &Skeleton::slots)
      .Field("startWith", &Skeleton::startWith)
      .Field("timeScale", &Skeleton::timeScale)
      .Field("fadeTime", &Skeleton::fadeTime)
      .Handler("Play", Overload<const std::string&>(&Skeleton::Play))
      .Handler("Queue", Overload<const std::string&>(&Skeleton::Queue))
      .Handler("SetTimeScale", &Skeleton::SetTimeScale);
}

void Skeleton::CheckContent() const {
  if (startWith.size() > tracks.size()) throw Error("expected startWith to name {0} clips at most", kTrackCount);
  for (const std::string& clip : startWith) ClipNamed(clip);
}

Event<>& Skeleton::Play(const std::string& clip, Playback playback) {
  Track& track = tracks.at(playback.track);
  // An unknown clip throws in MakeEntry, before the track is changed. The new deque drops the
  // queue but leaves the shown pose, which BeginFade needs.
  track.entries = {MakeEntry(clip, playback.loop)};
  BeginFade(track);
  return track.entries.back()->onComplete;
}

Event<>& Skeleton::Queue(const std::string& clip, Playback playback) {
  auto& entries = tracks.at(playback.track).entries;
  if (entries.empty()) return Play(clip, playback);
  return entries.emplace_back(MakeEntry(clip, playback.loop))->onComplete;
}

void Skeleton::ClearTracks() {
  tracks = {};
  ShowPose();
}

std::string Skeleton::ClipOn(int track) const {
  const auto& entries = tracks.at(track).entries;
  return entries.empty() ? std::string() : entries.front()->clip;
}

Image& Skeleton::Slot(const std::string& name) const {
  const auto found = slots.find(name);
  if (found == slots.end()) throw Error("expected the Skeleton to have a slot named \"{0}\"", name);
  return *found->second;
}

void Skeleton::OnCreate() {
  for (int track = 0; track < std::ssize(startWith); ++track) {
    if (ClipOn(track).empty()) Play(startWith[track], {.track = track});
  }
}

void Skeleton::OnLateUpdate() {
  const float seconds = The<Clock>().DeltaTime() * timeScale;
  if (seconds > 0) {
    for (Track& track : tracks) Advance(track, seconds);
  }
  ShowPose();
}

const AnimationTracks& Skeleton::ClipNamed(const std::string& name) const {
  const auto found = clips.find(name);
  if (found == clips.end()) throw Error("expected the Skeleton to have a clip named \"{0}\"", name);
  return found->second;
}

std::shared_ptr<Skeleton::Entry> Skeleton::MakeEntry(const std::string& clip, bool loop) const {
  auto entry = std::make_shared<Entry>();
  entry->clip = clip;
  // A clip of zero length must not loop, because Advance wraps the time by dividing by the length.
  entry->loop = ClipLength(clip) > 0 && loop;
  return entry;
}

// It fades from what was last seen, so a fade that is cut short by another makes no jump.
void Skeleton::BeginFade(Track& track) const {
  track.fadingFrom = track.shown;
  // An empty rest pose means that no clip holds a field, so there is nothing to fade from and the
  // clip starts at full strength.
  track.fadeLeft = rest.empty() ? 0 : fadeTime;
}

void Skeleton::Advance(Track& track, float seconds) {
  if (track.entries.empty()) return;
  // Held here, because a subscriber may replace it.
  const std::shared_ptr<Entry> entry = track.entries.front();
  const float length = ClipLength(entry->clip);
  track.fadeLeft = std::max(track.fadeLeft - seconds, 0.0f);
  entry->time += seconds;
  if (entry->time + Clock::kTolerance < length) return;

  // With a length of 1 and a time of 1.03, the time stops at 1 and 0.03 carries over. The
  // tolerance can end a pass just short of its length, and the max then keeps the carry at 0.
  const float beyond = std::max(std::exchange(entry->time, length) - length, 0.0f);
  if (!std::exchange(entry->completed, true)) entry->onComplete.Raise();
  // The subscriber may have played another clip, cleared the tracks or stopped time. The entry
  // still stands at its length, so a stopped clip holds its last pose.
  if (track.entries.empty() || track.entries.front() != entry || timeScale <= 0) return;

  if (track.entries.size() > 1) {
    track.entries.pop_front();
    track.entries.front()->time = beyond;
    BeginFade(track);
  } else if (entry->loop) {
    entry->time = std::fmod(beyond, length);
  }
}

void Skeleton::LayOver(Pose& pose, Track& track) {
  if (track.entries.empty()) return;
  const Entry& entry = *track.entries.front();
  track.shown = ClipNamed(entry.clip).PoseAt(entry.time);
  for (const auto& [field, value] : track.shown) {
    // All tracks are laid before ShowPose writes, so this reads the untouched value. A field
    // already held keeps its entry, since the object now carries an animated value.
    if (!rest.contains(field)) rest.emplace(field, field.Read(Owner()));
  }

  if (track.fadeLeft > 0) {
    // A field that only one side of the fade has keys for fades from, or to, what lies under the track.
    const auto under = [&](const AnimatedField& field) { return (pose.contains(field) ? pose : rest).at(field); };
    for (const auto& [field, value] : track.fadingFrom) track.shown.try_emplace(field, under(field));
    // With a fadeTime of 0.15 and 0.05 left, two thirds of the fade is done, before easing. The
    // max keeps this from falling below 0 when fadeTime is lowered during a fade.
    const float fraction = Easing(Ease::OutSine)(1 - track.fadeLeft / std::max(fadeTime, track.fadeLeft));
    for (auto& [field, value] : track.shown) {
      const auto from = track.fadingFrom.find(field);
      const Value between = Glide(from == track.fadingFrom.end() ? under(field) : from->second, value, fraction);
      if (!between.IsEmpty()) value = between;
    }
  }
  for (const auto& [field, value] : track.shown) pose.insert_or_assign(field, value);
}

void Skeleton::ShowPose() {
  Pose pose;
  for (Track& track : tracks) LayOver(pose, track);

  // A field that the clips have let go of is put back once and then left alone, so code can move it.
  for (auto held = rest.begin(); held != rest.end();) {
    held = pose.insert(*held).second ? rest.erase(held) : std::next(held);
  }
  for (const auto& [field, value] : pose) {
    if (!value.IsEmpty()) field.Write(Owner(), value);
  }
}

}  // namespace quorbit
