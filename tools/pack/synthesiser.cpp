/*
 * Renders a written score to samples. Synthesise reads the score and adds its tracks into one
 * buffer; a track's words become notes, and a note becomes fading sine waves or filtered noise.
 * Echo, loop folding and loudness follow in that order, since each works on the finished mix
 * before it. One random generator with a fixed seed serves the whole score, so the same score
 * gives the same noise, while reordering its tracks may change it.
 */
#include "tools/pack/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/sound_clip.h"
#include "engine/core/random.h"

namespace quorbit {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kConcertA = 440;
constexpr double kEchoSeconds = 0.6;
// Samples below this count as silence when the tail is trimmed. It also limits how far a very
// quiet mix is amplified.
constexpr float kInaudible = 0.002f;

enum class Instrument { Bell, Marimba, Bass, Pad, Flute, Pop, Air, Tap };

// `ratio` multiplies the note's frequency. The decay is exponential: at 4 per second, a quarter of
// a second leaves 1/e of the level, about 0.37.
struct Partial {
  double ratio;
  double level;
  double decay;  // Per second.
};

// A tone is a few fading sine waves. Without any, it is a band of noise around the pitch.
struct Timbre {
  std::vector<Partial> partials;
  double attack;
  double release;
  double noiseDecay = 0;
};

Timbre TimbreOf(Instrument instrument) {
  switch (instrument) {
    case Instrument::Bell: return {{{1, 1, 4}, {2, 0.3, 7}, {3, 0.12, 11}, {4.2, 0.05, 18}}, 0.003, 0.5};
    case Instrument::Marimba: return {{{1, 1, 7}, {4, 0.22, 28}}, 0.003, 0.2};
    case Instrument::Bass: return {{{1, 1, 2.5}, {2, 0.4, 4}, {3, 0.1, 8}}, 0.01, 0.1};
    // The second partial lies just beside the first, so the two beat slowly: at 440 Hz, about 1.8
    // times a second.
    case Instrument::Pad: return {{{1, 1, 0.3}, {1.004, 0.6, 0.3}, {2, 0.12, 0.6}}, 0.25, 0.4};
    case Instrument::Flute: return {{{1, 1, 0.8}, {2, 0.2, 1}, {3, 0.08, 1}}, 0.025, 0.08};
    case Instrument::Pop: return {{{1, 1, 18}}, 0.002, 0.03};
    case Instrument::Air: return {{}, 0.1, 0.15, 1};
    case Instrument::Tap: break;
  }
  return {{}, 0.001, 0.03, 45};
}

struct Track {
  static void Describe(Type<Track>& type) {
    type.Field("play", &Track::instrument)
        .Field("notes", &Track::notes)
        .Field("volume", &Track::volume)
        .Field("times", &Track::times);
  }

  Instrument instrument = Instrument::Bell;
  Node notes;
  double volume = 1;
  int times = 1;
};

struct Score {
  static void Describe(Type<Score>& type) {
    type.Field("step", &Score::step)
        .Field("peak", &Score::peak)
        .Field("echo", &Score::echo)
        .Field("loop", &Score::loop);
    type.Field("tracks", &Score::tracks);
  }

  double step = 0.1;  // The seconds that a note of length 1 lasts.
  float peak = 0.5f;
  float echo = 0;
  bool loop = false;
  std::vector<Track> tracks;
};

// "A4", "F#5", "Bb2".
double FrequencyOf(std::string_view note, const SourceLine& where) {
  // A letter's position is its semitone above C, with the spaces standing for the black keys: C is
  // 0, E is 4, F is 5, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  const auto letter = note.empty() ? kScale.npos : kScale.find(note.front());
  const int accidental = note.size() < 2 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const auto octave = letter == kScale.npos ? std::nullopt : Parse<int>(note.substr(accidental ? 2 : 1));
  if (!octave || *octave < 0 || *octave > 8)
    throw ContentError(where, "expected a note such as C5 or F#4, found \"{0}\"", note);
  // Counts semitones from A4. F#5 gives 5 - 9 + 1 + 12 = 9, which is about 740 Hz, and Bb2 gives
  // 11 - 9 - 1 - 24 = -23, about 116.5 Hz.
  const int semitones = static_cast<int>(letter) - static_cast<int>(kScale.find('A')) + accidental + 12 * (*octave - 4);
  return kConcertA * std::exp2(semitones / 12.0);
}

// Times are in seconds and pitches in hertz. `from` and `to` are equal for a steady note and
// differ for a glide.
struct Note {
  double start;
  double seconds;
  double from;
  double to;
  double volume;
};

// Adds `wave(frequency)` under the note's envelope.
template <class Wave>
void Sound(std::vector<float>& output, const Note& note, const Timbre& timbre, double level, double decay, Wave wave) {
  const auto first = static_cast<std::size_t>(note.start * kSampleRate);
  const auto count = static_cast<std::size_t>((note.seconds + timbre.release) * kSampleRate);
  // Only ever grows, so a short note never cuts off what other notes have left in the buffer.
  output.resize(std::max(output.size(), first + count));
  const double fade = std::exp(-decay / kSampleRate);
  // A constant factor per sample, so the pitch moves by even musical steps: a glide from 440 to
  // 880 Hz is at about 622 Hz halfway. A steady note gets a factor of 1.
  const double glide = std::pow(note.to / note.from, 1 / (note.seconds * kSampleRate));
  double frequency = note.from;
  float* samples = output.data() + first;
  for (std::size_t i = 0; i < count && level > kInaudible / 10; ++i, level *= fade) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Rises over the attack, holds at 1, and falls to 0 over the release, which starts when the
    // written length is over. A note shorter than its attack never reaches 1.
    const double envelope = std::min({time / timbre.attack, 1.0, 1 - (time - note.seconds) / timbre.release});
    samples[i] += static_cast<float>(wave(frequency) * envelope * level * note.volume);
    // The glide ends with the written length, so the release rings at the final pitch.
    if (time < note.seconds) frequency *= glide;
  }
}

void AddNote(std::vector<float>& output, const Note& note, const Timbre& timbre, Random& random) {
  for (const Partial& partial : timbre.partials) {
    // A wave above half the sample rate would be heard as a false lower pitch. The higher end of a
    // glide decides.
    if (std::max(note.from, note.to) * partial.ratio > kSampleRate / 2) continue;
    Sound(output, note, timbre, partial.level, partial.decay, [&, phase = 0.0](double frequency) mutable {
      // The phase is summed up sample by sample, so a changing frequency bends the wave without a
      // jump.
      return std::sin(phase += kTurn * frequency * partial.ratio / kSampleRate);
    });
  }
  if (!timbre.partials.empty()) return;
  // A state-variable filter, of which the band output is heard.
  Sound(output, note, timbre, 1, timbre.noiseDecay, [&, low = 0.0, band = 0.0](double frequency) mutable {
    const double tuning = std::min(kTurn * frequency / kSampleRate, 1.0);
    low += tuning * band;
    band += tuning * (random.Range(-1.0f, 1.0f) - low - band);
    // A low pitch lets through a narrower band and so less noise; the division makes up for that.
    return band / std::sqrt(tuning);
  });
}

// Answers how long the track lasts, without the dying away of its last note.
double AddTrack(std::vector<float>& output, const Track& track, double step, Random& random) {
  const Timbre timbre = TimbreOf(track.instrument);
  const auto words = Split(ReplaceAll(track.notes.AsScalar("notes such as \"C5 E5 G5:2\""), "\n", " "), ' ');
  // With a step of 0.1, "C5 E5 G5:2" starts its notes at 0, 0.1 and 0.2, and the track lasts 0.4
  // seconds.
  double time = 0;
  for (int pass = 0; pass < track.times; ++pass) {
    for (const std::string& word : words) {
      if (word.empty() || word == "|") continue;
      const auto parts = Split(word, ':');
      // A length that cannot be parsed becomes 0 and so meets the same error as a written 0.
      const double length = parts.size() == 1 ? 1 : Parse<double>(parts.back()).value_or(0);
      if (!(length > 0)) throw ContentError(track.notes.where, "expected a length after the colon of \"{0}\"", word);
      // "C5+E5" sounds both pitches at the same start, and time moves on once for the whole word.
      // A "-" adds no sound but still takes its time.
      for (const std::string& pitch : Split(parts.front(), '+')) {
        if (pitch == "-") continue;
        // "C5>G5" glides between its ends. Without a ">" the front and back are the same text,
        // which gives a steady note.
        const auto ends = Split(pitch, '>');
        const Note note{time, length * step, FrequencyOf(ends.front(), track.notes.where),
                        FrequencyOf(ends.back(), track.notes.where), track.volume};
        AddNote(output, note, timbre, random);
      }
      time += length * step;
    }
  }
  return time;
}

// A few soft reflections, which stand in for a room.
void AddEcho(std::vector<float>& samples, float amount) {
  // The reflections are taken from this copy, since reading the growing buffer would echo the
  // echoes.
  const std::vector<float> dry = samples;
  // The added 0.6 seconds leave room for the longest delay, 0.521, so the sums below stay inside
  // the buffer.
  samples.resize(samples.size() + static_cast<std::size_t>(kEchoSeconds * kSampleRate));
  for (const double delay : {0.073, 0.131, 0.211, 0.337, 0.521}) {
    const auto offset = static_cast<std::size_t>(delay * kSampleRate);
    // Later reflections are softer: with an amount of 1, the one at 0.211 seconds has a level of
    // about 0.35.
    const auto level = static_cast<float>(amount * std::exp(-3 * delay / kEchoSeconds));
    for (std::size_t i = 0; i < dry.size(); ++i) samples[i + offset] += dry[i] * level;
  }
}

}  // namespace

std::vector<float> Synthesise(const Node& written) {
  const auto score = NodeReader().Read<Score>(written);
  if (!(score.step > 0)) throw ContentError(written.where, "expected a step above 0");
  Random random(1);
  std::vector<float> samples;
  double seconds = 0;
  // The longest track sets the length of a loop, and the shorter ones are not repeated to fill it.
  for (const Track& track : score.tracks) seconds = std::max(seconds, AddTrack(samples, track, score.step, random));
  if (samples.empty()) throw ContentError(written.where, "expected some notes");
  if (score.echo > 0) AddEcho(samples, score.echo);

  if (score.loop) {
    // What rings on past the end is heard over the beginning, so the loop has no seam.
    const auto length = static_cast<std::size_t>(std::ceil(seconds * kSampleRate));
    // A tail longer than the loop wraps more than once: with a length of 100, samples 105 and 205
    // are both added to sample 5.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // If the score ends in a rest that outlasts the sound, this adds silence instead, so the loop
    // keeps its written length.
    samples.resize(length);
  }
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // Scales the loudest sample, of either sign, to `peak`: a mix that reaches 2 gets a gain of 0.25
  // for a peak of 0.5. The lower bound also prevents a division by zero.
  const float gain = score.peak / std::max({-lowest, highest, kInaudible});
  for (float& sample : samples) sample *= gain;
  while (!score.loop && samples.size() > 1 && std::abs(samples.back()) < kInaudible) samples.pop_back();
  return samples;
}

}  // namespace quorbit
