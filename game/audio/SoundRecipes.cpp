/*
 * Builds the game's sounds from arithmetic: a table pairs names with functions that take a sample
 * rate and return finished samples. A recipe lays out a track, adds layers at given start times,
 * scales the sum with Normalize and returns the buffer; Click, Growl and Wind only add to a
 * caller's track and leave the scaling to it. The lambdas hold locals by reference, so the code
 * relies on Add using them up before those locals go. Seeds are constants and no clock is read, so
 * nothing here varies a sound from run to run.
 */
#include "game/audio/SoundRecipes.h"

#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

namespace synth = hf::synth;
using Samples = std::vector<float>;

// Filled by position in the recipe table, so a moved field silently changes what the numbers there
// mean. The thump fades over 2.5 times crackDecay, so shortening the crack shortens it too.
struct ShotSound {
    float length;      // s
    float crackHz;     // low-pass of the muzzle crack
    float crackDecay;  // s
    float bodyHz;      // the thump under the crack
    float bodyLevel;
    float tailDecay;   // s, the room's answer
    std::uint32_t seed;
};

Samples Shot(int rate, const ShotSound& s) {
    synth::Track r(rate, s.length);
    synth::Noise noise(s.seed);
    synth::LowPass crack(s.crackHz, rate), tail(700.f, rate);
    synth::Oscillator body(rate);
    r.Add(0.f, s.length, [&](float t) {
        // Drawn once and fed to both filters, so crack and tail are one burst heard bright and
        // dull; a second Next() would make them unrelated.
        const float n = noise.Next();
        // The thump drops in pitch: where Decay is 1 the sweep is three times bodyHz, 180 Hz for
        // the shotgun's 60, and it sinks towards 60 as Decay nears 0.
        const float sweep = s.bodyHz * (1.f + 2.f * synth::Decay(t, 0.012f));
        return synth::Attack(t, 0.0008f) *
               (crack.Process(n) * synth::Decay(t, s.crackDecay) +
                s.bodyLevel * body.Sine(sweep) * synth::Decay(t, s.crackDecay * 2.5f) +
                0.35f * tail.Process(n) * synth::Decay(t, s.tailDecay));
    });
    // Scaling comes last, over the summed layers, so the levels above count only against each
    // other. This number sets the sound beside the others: 0.95 is the highest used, the night
    // ambience's 0.3 the lowest.
    synth::Normalize(r.out, 0.95f);
    return r.out;
}

// A metal part snapping home: a ringing tick over a burst of grit.
void Click(synth::Track& r, float start, float hz, float level, std::uint32_t seed) {
    // Each click has its own noise, filter and ring, so clicks in one track may overlap without
    // disturbing each other. It takes 0.06 s from start, which the track should have room for.
    synth::Noise noise(seed);
    synth::HighPass grit(3000.f, r.rate);
    synth::Oscillator ring(r.rate);
    r.Add(start, 0.06f, [&](float t) {
        return level * (0.6f * ring.Sine(hz) * synth::Decay(t, 0.006f) + grit.Process(noise.Next()) * synth::Decay(t, 0.003f));
    });
}

Samples Reload(int rate) {
    synth::Track r(rate, 0.45f);
    Click(r, 0.f, 1800.f, 0.7f, 11u);
    Click(r, 0.24f, 1150.f, 1.f, 12u);
    synth::Oscillator knock(rate);
    r.Add(0.24f, 0.1f, [&](float t) { return 0.5f * knock.Sine(280.f) * synth::Decay(t, 0.02f); });
    synth::Normalize(r.out, 0.8f);
    return r.out;
}

Samples EmptyClick(int rate) {
    synth::Track r(rate, 0.08f);
    Click(r, 0.f, 2500.f, 1.f, 21u);
    synth::Normalize(r.out, 0.5f);
    return r.out;
}

Samples AxeSwing(int rate) {
    const float length = 0.4f;
    synth::Track r(rate, length);
    synth::Noise noise(31u);
    // Subtracting the lower filter's output from the upper's leaves the band between them. Both
    // must get the same noise value, or nothing below 150 Hz would cancel.
    synth::LowPass upper(400.f, rate), lower(150.f, rate);
    r.Add(0.f, length, [&](float t) {
        // The band rises as the blade speeds through the middle of the swing.
        const float speed = synth::SmoothPulse(t, length);
        upper.SetCutoff(400.f + 2200.f * speed);
        const float n = noise.Next();
        return speed * (upper.Process(n) - lower.Process(n));
    });
    synth::Normalize(r.out, 0.6f);
    return r.out;
}

Samples Footstep(int rate) {
    synth::Track r(rate, 0.15f);
    synth::Noise noise(41u);
    synth::LowPass thud(600.f, rate);
    synth::HighPass crunch(2500.f, rate);
    r.Add(0.f, 0.15f, [&](float t) {
        // The dull part below 600 Hz fades three times as slowly as the crunch above 2500, so the
        // step starts crisp and ends soft.
        const float n = noise.Next();
        return synth::Attack(t, 0.002f) * (thud.Process(n) * synth::Decay(t, 0.03f) + 0.3f * crunch.Process(n) * synth::Decay(t, 0.01f));
    });
    synth::Normalize(r.out, 0.5f);
    return r.out;
}

Samples Land(int rate) {
    synth::Track r(rate, 0.35f);
    synth::Noise noise(51u);
    synth::LowPass dust(300.f, rate);
    synth::Oscillator body(rate);
    r.Add(0.f, 0.35f, [&](float t) {
        const float hz = 40.f + 30.f * synth::Decay(t, 0.05f);
        return synth::Attack(t, 0.003f) * (body.Sine(hz) * synth::Decay(t, 0.08f) + 2.f * dust.Process(noise.Next()) * synth::Decay(t, 0.06f));
    });
    synth::Normalize(r.out, 0.8f);
    return r.out;
}

// A throat: a wavering sawtooth through a dark filter, its loudness shaken by slow noise.
void Growl(synth::Track& r, float start, float length, float baseHz, std::uint32_t seed) {
    // Uses two seeds, the given one and the next, so a caller's other noise should take neither:
    // ZombieBite has 71 for its crunch, 72 here and 73 for the breath.
    synth::Noise noise(seed), breath(seed + 1u);
    synth::LowPass throat(900.f, r.rate), shake(8.f, r.rate), air(1500.f, r.rate);
    synth::Oscillator voice(r.rate), vibrato(r.rate);
    r.Add(start, length, [&](float t) {
        // Slow noise is faint after so low a cutoff; scaled up it wobbles pitch and loudness.
        const float wobble = std::clamp(shake.Process(noise.Next()) * 40.f, -1.f, 1.f);
        // Vibrato moves the pitch by up to 12 per cent and the wobble by 5 more, so a 78 Hz growl
        // stays between about 65 and 91 Hz. The clamp on the wobble is what holds that limit.
        const float hz = baseHz * (1.f + 0.12f * vibrato.Sine(3.f) + 0.05f * wobble);
        const float rough = 0.6f + 0.4f * std::abs(wobble);
        // length - t runs backwards, which turns the second Attack into a fade-out, so the growl
        // comes to rest instead of being cut off.
        const float envelope = synth::Attack(t, 0.12f) * synth::Attack(length - t, 0.25f);
        return envelope * (rough * throat.Process(voice.Saw(hz)) + 0.15f * air.Process(breath.Next()));
    });
}

Samples ZombieGrowl(int rate) {
    synth::Track r(rate, 1.3f);
    Growl(r, 0.f, 1.3f, 78.f, 61u);
    synth::Normalize(r.out, 0.8f);
    return r.out;
}

Samples ZombieBite(int rate) {
    synth::Track r(rate, 0.45f);
    // One generator serves the four crunches in turn, each going on in the noise where the one
    // before stopped, so they differ. They last 0.05 s and start at least that far apart.
    synth::Noise noise(71u);
    synth::HighPass crunch(1800.f, rate);
    for (float at : {0.f, 0.05f, 0.11f, 0.16f})
        r.Add(at, 0.05f, [&](float t) { return crunch.Process(noise.Next()) * synth::Decay(t, 0.008f); });
    Growl(r, 0.f, 0.3f, 110.f, 72u);
    synth::Normalize(r.out, 0.85f);
    return r.out;
}

Samples Coin(int rate) {
    synth::Track r(rate, 0.7f);
    for (auto [at, hz] : {std::pair{0.f, 1318.5f}, std::pair{0.07f, 1975.5f}}) {
        // One oscillator for each partial: Sine moves its own phase on with every call, so a
        // shared one would advance three times a sample and lose all three pitches.
        synth::Oscillator a(rate), b(rate), c(rate);
        r.Add(at, 0.7f, [&](float t) {
            return (a.Sine(hz) + 0.3f * b.Sine(2.f * hz) + 0.1f * c.Sine(3.f * hz)) * synth::Decay(t, 0.15f);
        });
    }
    synth::Normalize(r.out, 0.6f);
    return r.out;
}

// Bell notes one after another, each ringing on under the next.
Samples Chime(int rate, std::initializer_list<std::pair<float, float>> notes, float ring) {
    // The track ends when the last listed note has rung out, so notes must be in order of start:
    // the quest chime's last begins at 0.36 s and rings 0.9, giving 1.26 s. An empty list has no
    // last element to read and takes ring as the length.
    synth::Track r(rate, notes.size() > 0 ? (notes.end() - 1)->first + ring : ring);
    for (auto [at, hz] : notes) {
        synth::Oscillator a(rate), b(rate);
        r.Add(at, ring, [&](float t) { return (a.Sine(hz) + 0.25f * b.Sine(3.f * hz)) * synth::Decay(t, ring * 0.35f); });
    }
    synth::Normalize(r.out, 0.55f);
    return r.out;
}

Samples TaskDone(int rate) { return Chime(rate, {{0.f, 880.f}, {0.09f, 1318.5f}}, 0.5f); }
Samples QuestDone(int rate) { return Chime(rate, {{0.f, 659.3f}, {0.12f, 830.6f}, {0.24f, 987.8f}, {0.36f, 1318.5f}}, 0.9f); }

// Coins handed over: the earning chime's two notes falling, shorter and duller.
Samples CoinSpend(int rate) {
    synth::Track r(rate, 0.5f);
    for (auto [at, hz] : {std::pair{0.f, 1568.f}, std::pair{0.06f, 1046.5f}}) {
        synth::Oscillator a(rate), b(rate);
        r.Add(at, 0.44f, [&](float t) { return (a.Sine(hz) + 0.2f * b.Sine(2.f * hz)) * synth::Decay(t, 0.09f); });
    }
    synth::Normalize(r.out, 0.5f);
    return r.out;
}

// Hinges creaking: a slow, wavering squeal through a narrow band, over a soft knock at the end.
Samples DoorCreak(int rate, float fromHz, float toHz, std::uint32_t seed) {
    constexpr float kLength = 0.7f;
    synth::Track r(rate, kLength + 0.15f);
    synth::Noise noise(seed);
    synth::LowPass body(1200.f, rate);
    synth::Oscillator squeal(rate), waver(rate), knock(rate);
    r.Add(0.f, kLength, [&](float t) {
        // A straight glide with a 7 Hz waver of 40 Hz either way: half-way through the opening
        // creak the centre is 530 Hz, between 420 and 640. With fromHz above toHz it falls, as for
        // the closing door.
        const float hz = fromHz + (toHz - fromHz) * t / kLength + 40.f * waver.Sine(7.f);
        const float envelope = synth::Attack(t, 0.05f) * synth::Attack(kLength - t, 0.1f);
        return envelope * (0.5f * body.Process(squeal.Saw(hz)) + 0.1f * body.Process(noise.Next()));
    });
    // Starts 0.05 s before the creak ends, so no gap opens between them, and finishes with the
    // track at 0.85 s.
    r.Add(kLength - 0.05f, 0.2f, [&](float t) { return 0.6f * knock.Sine(90.f) * synth::Decay(t, 0.04f); });
    synth::Normalize(r.out, 0.6f);
    return r.out;
}

Samples DoorOpen(int rate) { return DoorCreak(rate, 420.f, 640.f, 101u); }
Samples DoorClose(int rate) { return DoorCreak(rate, 600.f, 380.f, 102u); }

// A key turning: two clicks of the lock and the bolt drawn back.
Samples DoorUnlock(int rate) {
    synth::Track r(rate, 0.5f);
    Click(r, 0.f, 2200.f, 0.8f, 111u);
    Click(r, 0.12f, 1600.f, 0.9f, 112u);
    synth::Noise noise(113u);
    synth::LowPass slide(900.f, rate);
    r.Add(0.2f, 0.25f, [&](float t) { return slide.Process(noise.Next()) * synth::SmoothPulse(t, 0.25f) * 3.f; });
    synth::Normalize(r.out, 0.8f);
    return r.out;
}

// A locked door shaken: the bolt rattling in its keeper.
Samples DoorLocked(int rate) {
    synth::Track r(rate, 0.45f);
    // The clicks alternate between 700 and 760 Hz and have seeds 121 to 124, so the rattle is not
    // one identical tick repeated.
    for (int i = 0; i < 4; ++i) Click(r, 0.1f * static_cast<float>(i), 700.f + 60.f * static_cast<float>(i % 2), 1.f, 121u + static_cast<std::uint32_t>(i));
    synth::Normalize(r.out, 0.8f);
    return r.out;
}

// Keys on a ring: bright, quick, slightly apart.
Samples KeyTake(int rate) {
    synth::Track r(rate, 0.5f);
    for (auto [at, hz] : {std::pair{0.f, 2637.f}, std::pair{0.05f, 3136.f}, std::pair{0.11f, 2349.f}}) {
        synth::Oscillator a(rate), b(rate);
        r.Add(at, 0.35f, [&](float t) { return (a.Sine(hz) + 0.4f * b.Sine(2.7f * hz)) * synth::Decay(t, 0.05f); });
    }
    synth::Normalize(r.out, 0.5f);
    return r.out;
}

// Both ambiences are rendered longer than the loop by the overlap, and MakeLoop gets that surplus
// to blend. A new length must stay a multiple of 0.5 s to hold whole cricket groups.
constexpr float kAmbienceLength = 6.f;   // s per loop
constexpr float kAmbienceOverlap = 0.2f; // s cross-faded at the seam

// Wind whose swell makes whole cycles per loop, so it lines up at the seam.
void Wind(synth::Track& r, float cutoffHz, std::uint32_t seed) {
    synth::Noise noise(seed);
    synth::LowPass low(cutoffHz, r.rate);
    r.Add(0.f, kAmbienceLength + kAmbienceOverlap, [&](float t) {
        // Two cycles per loop, one every 3 s, move the loudness between 0.2 and 1. A cycle count
        // that is not whole would make the wind jump at the seam.
        const float swell = 0.6f + 0.4f * std::sin(synth::kTwoPi * 2.f * t / kAmbienceLength);
        return 3.f * swell * low.Process(noise.Next());
    });
}

Samples AmbienceDay(int rate) {
    synth::Track r(rate, kAmbienceLength + kAmbienceOverlap);
    Wind(r, 400.f, 81u);
    struct Chirp { float at, hz; int repeats; };
    // The first chirp starts after the 0.2 s overlap and the last ends at 5.18 s, so none is
    // caught in the cross-fade.
    for (auto [at, hz, repeats] : {Chirp{0.6f, 3200.f, 3}, Chirp{2.1f, 4100.f, 2}, Chirp{3.4f, 2800.f, 4}, Chirp{4.9f, 3600.f, 2}}) {
        for (int k = 0; k < repeats; ++k) {
            synth::Oscillator bird(rate);
            r.Add(at + 0.16f * static_cast<float>(k), 0.12f, [&](float t) {
                return 0.5f * bird.Sine(hz * (1.f + 0.4f * t / 0.12f)) * synth::SmoothPulse(t, 0.12f);
            });
        }
    }
    synth::MakeLoop(r.out, r.At(kAmbienceOverlap));
    synth::Normalize(r.out, 0.35f);
    return r.out;
}

Samples AmbienceNight(int rate) {
    synth::Track r(rate, kAmbienceLength + kAmbienceOverlap);
    Wind(r, 250.f, 91u);
    // Crickets: groups of three quick pulses every half second, whole groups per loop.
    for (int group = 0; group < static_cast<int>(kAmbienceLength / 0.5f); ++group) {
        // Six seconds give twelve groups, the last at 5.5 s, so the next pass begins its first
        // after the same half second. Pulses start 0.04 s apart and last 0.025, which keeps them
        // separate.
        for (int pulse = 0; pulse < 3; ++pulse) {
            synth::Oscillator cricket(rate);
            r.Add(0.5f * static_cast<float>(group) + 0.04f * static_cast<float>(pulse), 0.025f,
                  [&](float t) { return 0.25f * cricket.Sine(4300.f) * synth::SmoothPulse(t, 0.025f); });
        }
    }
    synth::MakeLoop(r.out, r.At(kAmbienceOverlap));
    synth::Normalize(r.out, 0.3f);
    return r.out;
}

// Nightfall: a low minor chord swelling in under a falling whistle of wind.
Samples NightSting(int rate) {
    constexpr float kLength = 3.f;
    synth::Track r(rate, kLength);
    for (float hz : {110.f, 130.81f, 164.81f}) {
        synth::Oscillator tone(rate);
        r.Add(0.f, kLength, [&, hz](float t) { return 0.3f * tone.Saw(hz) * synth::SmoothPulse(t, kLength); });
    }
    synth::LowPass dull(900.f, rate);
    // Runs while only the chord is in the track, so it dulls the saws and leaves the wind added
    // below as it is; moved down, it would darken both.
    for (float& x : r.out) x = dull.Process(x);
    synth::Noise noise(97u);
    synth::LowPass whistle(1800.f, rate);
    r.Add(0.f, kLength, [&](float t) {
        // Falls 500 Hz a second, from 1800 to 300 at 3 s. A longer sting needs a gentler slope,
        // since the cutoff would reach zero at 3.6 s.
        whistle.SetCutoff(1800.f - 500.f * t);
        return 0.5f * whistle.Process(noise.Next()) * synth::SmoothPulse(t, kLength);
    });
    synth::Normalize(r.out, 0.6f);
    return r.out;
}

// Two short barks: a voiced growl under a burst of breath.
Samples DogBark(int rate) {
    synth::Track r(rate, 0.55f);
    for (float at : {0.f, 0.28f}) {
        synth::Oscillator voice(rate);
        // The same seed in each pass gives both barks the same breath.
        synth::Noise breath(101u);
        synth::LowPass throat(1400.f, rate);
        r.Add(at, 0.18f, [&](float t) {
            // Each bark drops from 420 to 273 Hz over its 0.18 s.
            const float hz = 420.f * (1.f - 0.35f * t / 0.18f);
            return synth::Attack(t, 0.006f) * synth::Decay(t, 0.06f) *
                   (0.8f * voice.Saw(hz) + 0.5f * throat.Process(breath.Next()));
        });
    }
    synth::LowPass soften(2200.f, rate);
    for (float& x : r.out) x = soften.Process(x);
    synth::Normalize(r.out, 0.7f);
    return r.out;
}

// A thin falling whine.
Samples DogWhine(int rate) {
    constexpr float kLength = 0.9f;
    synth::Track r(rate, kLength);
    synth::Oscillator voice(rate), wobble(rate);
    r.Add(0.f, kLength, [&](float t) {
        const float hz = 900.f - 250.f * t / kLength + 25.f * wobble.Sine(7.f);
        return voice.Sine(hz) * synth::SmoothPulse(t, kLength);
    });
    synth::Normalize(r.out, 0.4f);
    return r.out;
}

// A little tune for the radio: plucked notes (semitones from A 220 Hz, -99 a rest) over a soft
// bass on every other beat, a touch of hiss for the speaker.
Samples Tune(int rate, float beat, const std::vector<int>& melody, std::uint32_t seed) {
    // The extra 0.6 s lets the last notes ring out: a bass lasts 1.8 beats, so up to 0.8 of a beat
    // hangs over the end, 0.24 s at the slowest beat of 0.3.
    const float length = beat * static_cast<float>(melody.size()) + 0.6f;
    synth::Track r(rate, length);
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // Skipped before anything is added, so a rest silences that beat's bass as well; pow would
        // turn -99 into a real, very low pitch.
        if (melody[i] == -99) continue;
        const float hz = 220.f * std::pow(2.f, static_cast<float>(melody[i]) / 12.f);
        synth::Oscillator lead(rate), edge(rate);
        r.Add(beat * static_cast<float>(i), beat * 1.6f, [&, hz](float t) {
            return synth::Attack(t, 0.005f) * synth::Decay(t, beat * 0.7f) * (0.6f * lead.Sine(hz) + 0.15f * edge.Saw(hz * 2.f));
        });
        if (i % 2 == 0) {
            synth::Oscillator bass(rate);
            // The remainder drops the octave and -12 puts the note below 110 Hz: 14 becomes 2,
            // then -10, about 62 Hz. Melody notes from 0 up thus land between 55 and 104 Hz,
            // however high the lead goes.
            const float low = 110.f * std::pow(2.f, static_cast<float>(melody[i] % 12 - 12) / 12.f);
            r.Add(beat * static_cast<float>(i), beat * 1.8f, [&, low](float t) {
                return 0.35f * synth::Attack(t, 0.01f) * synth::Decay(t, beat) * bass.Sine(low);
            });
        }
    }
    synth::Noise hiss(seed);
    synth::LowPass soft(3000.f, rate);
    r.Add(0.f, length, [&](float) { return 0.02f * soft.Process(hiss.Next()); });
    synth::Normalize(r.out, 0.5f);
    return r.out;
}

Samples FireCrackle(int rate) {
    const float length = 2.f;
    synth::Track r(rate, length);
    synth::Noise roar(101u);
    synth::LowPass low(400.f, rate);
    r.Add(0.f, length, [&](float) { return 0.3f * low.Process(roar.Next()); });
    // One generator runs on through the pops, so they differ, while each gets a fresh filter. The
    // last ends at 1.74 s, leaving only the roar at both ends of the track.
    synth::Noise pops(103u);
    for (float at : {0.13f, 0.41f, 0.58f, 0.9f, 1.22f, 1.37f, 1.71f}) {
        synth::HighPass snap(1500.f, rate);
        r.Add(at, 0.03f, [&](float t) { return 0.8f * snap.Process(pops.Next()) * synth::Decay(t, 0.006f); });
    }
    synth::Normalize(r.out, 0.4f);
    return r.out;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid. One new
// row adds a sound, since GameSoundNames takes its names from here.
const std::vector<hf::AudioRecipe>& GameSoundRecipes() {
    static const std::vector<hf::AudioRecipe> recipes = {
        {"shot_shotgun", [](int rate) { return Shot(rate, {0.9f, 2500.f, 0.08f, 60.f, 0.9f, 0.35f, 1u}); }},
        {"shot_revolver", [](int rate) { return Shot(rate, {0.7f, 4000.f, 0.05f, 90.f, 0.7f, 0.25f, 2u}); }},
        {"shot_pistol", [](int rate) { return Shot(rate, {0.45f, 5000.f, 0.03f, 120.f, 0.5f, 0.12f, 3u}); }},
        {"shot_uzi", [](int rate) { return Shot(rate, {0.18f, 6000.f, 0.015f, 150.f, 0.4f, 0.05f, 4u}); }},
        {"shot_rifle", [](int rate) { return Shot(rate, {0.8f, 7000.f, 0.04f, 80.f, 0.8f, 0.3f, 5u}); }},
        {"reload", Reload},
        {"empty_click", EmptyClick},
        {"axe_swing", AxeSwing},
        {"footstep", Footstep},
        {"land", Land},
        {"zombie_bite", ZombieBite},
        {"zombie_growl", ZombieGrowl},
        {"coin", Coin},
        {"task_done", TaskDone},
        {"quest_done", QuestDone},
        {"coin_spend", CoinSpend},
        {"door_open", DoorOpen},
        {"door_close", DoorClose},
        {"door_unlock", DoorUnlock},
        {"door_locked", DoorLocked},
        {"key_take", KeyTake},
        {"ambience_day", AmbienceDay},
        {"ambience_night", AmbienceNight},
        {"night_sting", NightSting},
        {"dog_bark", DogBark},
        {"dog_whine", DogWhine},
        {"radio_tune_1", [](int rate) { return Tune(rate, 0.25f, {0, 4, 7, 12, 7, 4, 0, -99, 2, 5, 9, 14, 9, 5, 2, -99, 0, 4, 7, 4, 0, -5, 0, -99}, 111u); }},
        {"radio_tune_2", [](int rate) { return Tune(rate, 0.3f, {7, 7, 9, 7, 12, 11, -99, 7, 7, 9, 7, 14, 12, -99, 7, 19, 16, 12, 11, 9}, 113u); }},
        {"radio_tune_3", [](int rate) { return Tune(rate, 0.22f, {0, 3, 5, 7, 10, 7, 5, 3, 0, -99, 0, 3, 5, 3, 0, -2, 0, -99, 5, 7, 10, 12, 10, 7, 5, 0}, 117u); }},
        {"fire_crackle", FireCrackle},
    };
    return recipes;
}

const std::vector<std::string>& GameSoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& recipe : GameSoundRecipes()) out.push_back(recipe.name);
        return out;
    }();
    return names;
}
