/*
 * Synthesizes the slice sounds when they are constructed. Each recipe function layers voices in a
 * Synthesizer and returns the finished samples, which a Sound type passes on to its base.
 * prepareAll() then requests every type by its class name. Because finish() evens out the
 * loudness, the levels in a recipe mainly weigh its voices against one another.
 */
#include "quorvel/assets/sounds/SliceSounds.h"

#include "framework/resources/ResourceManager.h"
#include "platform/audio/Sound.h"
#include "platform/object/Class.h"
#include "quorvel/Prelude.h"
#include "quorvel/assets/sounds/Synthesizer.h"

#include <cmath>

namespace quorvel::assets::sounds {

namespace {

/// A blade through the air: a falling rush, the whistle of its edge, and some weight below.
std::vector<float> swish(double seconds, double pitch)
{
    Synthesizer sound(seconds);
    // The swell takes a sixth of the whole, so a longer swish also starts more gently: 0.26
    // seconds give about 0.043.
    const double swell = seconds / 6;
    // A short tick at the start, the same for every length and pitch.
    sound.addNoise({.level = 0.5, .attack = 0.003, .decay = 0.03, .pitch = 5500}, 0.6);
    // At a pitch of 3500 this band sinks towards 1050 and is nine tenths there when the sound
    // ends.
    sound.addNoise({.attack = swell, .decay = seconds * 0.6, .pitch = pitch, .bend = 0.3, .glide = seconds}, 0.7);
    sound.addNoise(
        {.level = 0.45, .attack = swell, .decay = seconds * 0.7, .pitch = pitch * 1.5, .bend = 0.4, .glide = seconds},
        0.1);
    sound.addNoise(
        {.level = 0.4, .attack = swell * 1.5, .decay = seconds / 2, .pitch = pitch / 5, .bend = 0.4, .glide = seconds},
        0.8);
    return sound.finish();
}

/// Glass: a crack with a thud behind it, and shards that come ever rarer and fainter.
std::vector<float> shatter()
{
    constexpr int SHARDS = 26;
    Synthesizer sound(0.6);
    sound.addNoise({.level = 0.9, .attack = 0.001, .decay = 0.09, .pitch = 3000}, 1);
    sound.addNoise({.level = 0.18, .attack = 0.01, .decay = 0.35, .pitch = 6000}, 0.5);
    sound.addTone({.level = 0.6, .decay = 0.1, .pitch = 260, .bend = 0.4});
    for (int shard = 0; shard < SHARDS; ++shard) {
        // Each shard falls at random within its own 26th of the range, so they keep their order
        // and spread evenly. scatter() shares its generator with addNoise(), so a change to the
        // noises above also changes the shards.
        const double lateness = (shard + sound.scatter(0, 1)) / SHARDS;
        // Squaring crowds the shards towards the start: a lateness of 0.5 starts at 0.1 seconds,
        // and 1 would start at 0.4.
        sound.addTone({.start = 0.4 * lateness * lateness,
                       .level = 0.4 - 0.28 * lateness,
                       .attack = 0.0005,
                       .decay = sound.scatter(0.04, 0.12),
                       .pitch = sound.scatter(1900, 7200)});
    }
    return sound.finish();
}

/// Two muffled notes, the second lower: "uh-uh".
std::vector<float> refusal()
{
    Synthesizer sound(0.3);
    // Higher harmonics are weaker and die sooner, which muffles the note: the fourth has an eighth
    // of the level and half the decay.
    const auto addNote = [&](double start, double pitch, double decay) {
        for (const double harmonic : {1, 2, 3, 4}) {
            sound.addTone({.start = start,
                           .level = 1 / (harmonic * std::sqrt(harmonic)),
                           .attack = 0.005,
                           .decay = decay / std::sqrt(harmonic),
                           .pitch = pitch * harmonic,
                           .bend = 0.85});
        }
    };
    addNote(0, 260, 0.11);
    // By now the first note has fallen to about an eighth, so the two are heard apart.
    addNote(0.105, 205, 0.17);
    return sound.finish();
}

/// A struck steel bar. Each of its overtones has a slightly mistuned twin, which makes it shimmer.
std::vector<float> clank()
{
    Synthesizer sound(0.42);
    sound.addNoise({.level = 1.2, .attack = 0.0005, .decay = 0.02, .pitch = 4000}, 1);
    // Taken by value, because each overtone is altered to make its twin.
    for (Voice overtone :
         {Voice{.level = 0.5, .decay = 0.22, .pitch = 620}, Voice{.level = 0.7, .decay = 0.32, .pitch = 1710},
          Voice{.level = 0.3, .decay = 0.16, .pitch = 2390}, Voice{.level = 0.45, .decay = 0.22, .pitch = 3350},
          Voice{.level = 0.25, .decay = 0.13, .pitch = 5540}}) {
        overtone.attack = 0.001;
        sound.addTone(overtone);
        // The twin of 1710 lies near 1729, so the pair beats about 19 times a second, and lower
        // pairs beat more slowly. At half the level, the twin cannot cancel its partner
        // completely.
        overtone.pitch *= 1.011;
        overtone.level /= 2;
        sound.addTone(overtone);
    }
    return sound.finish();
}

/// Four bubbles that hop up a major chord.
std::vector<float> bubbles()
{
    Synthesizer sound(0.4);
    double start = 0;
    for (const double note : {523.25, 659.26, 783.99, 1046.5}) {
        // Starts an octave below the note and glides up to it, 523.25 from about 262. Later
        // bubbles ring longer: the last starts at 0.18 and decays in 0.17.
        Voice bubble{
            .start = start, .attack = 0.004, .decay = 0.08 + start / 2, .pitch = note / 2, .bend = 2, .glide = 0.025};
        sound.addTone(bubble);
        // The same bubble an octave higher, at a quarter of the level, brightens the first.
        bubble.pitch *= 2;
        bubble.level = 0.25;
        sound.addTone(bubble);
        start += 0.06;
    }
    return sound.finish();
}

} // namespace

// Every sound needs a type of its own, since it is fetched by class name. Of the three swishes,
// the shorter ones are higher.
struct SliceShort : Sound {
    SliceShort() : Sound(swish(0.17, 4200)) {}
};

struct SliceMedium : Sound {
    SliceMedium() : Sound(swish(0.26, 3500)) {}
};

struct SliceLong : Sound {
    SliceLong() : Sound(swish(0.38, 2900)) {}
};

struct SliceBroken : Sound {
    SliceBroken() : Sound(shatter()) {}
};

struct SliceInvalid : Sound {
    SliceInvalid() : Sound(refusal()) {}
};

struct SliceBlocked : Sound {
    SliceBlocked() : Sound(clank()) {}
};

struct SliceSecret : Sound {
    SliceSecret() : Sound(bubbles()) {}
};

// A new sound type has to be added to this list, or it is neither prepared nor mentioned here.
void prepareAll()
{
    // Being mentioned is also what lets a class be found by its name.
    for (const Class* type :
         {&classOf<SliceShort>(), &classOf<SliceMedium>(), &classOf<SliceLong>(), &classOf<SliceBroken>(),
          &classOf<SliceInvalid>(), &classOf<SliceBlocked>(), &classOf<SliceSecret>()})
        ResourceManager::getSound(type->name());
}

} // namespace quorvel::assets::sounds
