/*
 * Sets up and drives the ten sound slots in Sounds through the engine's audio layer. OpenAudio
 * must run before LoadSounds, which hands sounds.device to AdrOpenSound for each file; a slot
 * whose file fails keeps an empty stream, and play, stop, pause and resume then skip it. The
 * playing flag records what should sound: PlaySound and StopSound set it, PauseAllSounds copies
 * each stream's isPlaying into it, and ResumeAllSounds restarts the slots it marks. Each slot
 * keeps its volume even when empty, and LoadSounds applies that stored volume to a freshly opened
 * stream.
 */
#include "ui/sound.h"

#include "engine/audio.h"
#include "engine/diagnostic.h"
#include "engine/hge.h"

#include <algorithm>
#include <string>

namespace {

// One row per SoundId, in enum order: name is what SoundName returns, path goes through
// Resource_MakePath, and streamed is passed to AdrOpenSound.
struct SoundFile {
    const char* name;
    const char* path;
    bool streamed;
};

// In load order; only the menu tune is read while it plays.
constexpr SoundFile kSoundFiles[SoundCount] = {
    {"MenuMusic", "sound/startmenu.ogg", true}, {"BombSound", "sound/bomb.wav", false},
    {"RemoveSound", "sound/remove.wav", false}, {"ButtonSound", "sound/button.wav", false},
    {"HitSound", "sound/hit.wav", false},       {"ShootSound", "sound/shoot.wav", false},
    {"PassSound", "sound/pass.wav", false},     {"FailSound", "sound/fail.wav", false},
    {"ReadySound", "sound/ready.wav", false},   {"InfectionSound", "sound/infection.wav", false},
};

}  // namespace

// Ids outside the table, SoundCount itself included, give "?" instead of indexing past
// kSoundFiles.
const char* SoundName(SoundId id) {
    if (id < 0 || id >= SoundCount) {
        return "?";
    }
    return kSoundFiles[id].name;
}

void OpenAudio(Sounds& sounds) {
    sounds.device = AdrOpenDevice();
}

void LoadSounds(Sounds& sounds) {
    HGE* hge = hgeCreate(HGE_VERSION);
    for (int id = 0; id < SoundCount; ++id) {
        SoundSlot& slot = sounds.slots[id];
        std::string why;
        auto source = AdrOpenSampleSource(hge->Resource_MakePath(kSoundFiles[id].path), &why);
        slot.stream = AdrOpenSound(sounds.device, source, kSoundFiles[id].streamed, &why);
        // Applying the stored volume here means a volume set before loading still takes effect.
        if (slot.stream) {
            slot.stream->setVolume(slot.volume);
        } else if (sounds.device) {
            // Without a device every sound is silent, and that was said once.
            Diagnose(kSoundFiles[id].path,
                     Format("cannot be %s, %s stays silent: %s", source ? "decoded" : "read",
                            kSoundFiles[id].name, why.empty() ? "unknown error" : why.c_str()));
        }
    }
    hge->Release();
}

void PlaySound(Sounds& sounds, SoundId id, bool repeat) {
    SoundSlot& slot = sounds.slots[id];
    if (!slot.stream) {
        return;
    }
    // Rewinding to 0 before play makes a repeated effect start over each time.
    slot.playing = true;
    slot.stream->setRepeat(repeat);
    slot.stream->setPosition(0);
    slot.stream->play();
}

void StopSound(Sounds& sounds, SoundId id) {
    SoundSlot& slot = sounds.slots[id];
    if (!slot.stream) {
        return;
    }
    // StopSound rewinds after stopping, so the next play starts at the beginning; PauseAllSounds
    // does not rewind.
    slot.playing = false;
    slot.stream->stop();
    slot.stream->setPosition(0);
}

void PauseAllSounds(Sounds& sounds) {
    for (SoundSlot& slot : sounds.slots) {
        if (!slot.stream) {
            continue;
        }
        // Copying isPlaying keeps a one-shot effect that has already ended from being restarted on
        // resume.
        slot.playing = slot.stream->isPlaying();
        slot.stream->stop();
    }
}

void ResumeAllSounds(Sounds& sounds) {
    for (SoundSlot& slot : sounds.slots) {
        if (!slot.stream || !slot.playing) {
            continue;
        }
        slot.playing = true;
        slot.stream->play();
    }
}

void SetEffectsVolume(Sounds& sounds, float volume) {
    // For example, 1.5 becomes 1.0 and -0.2 becomes 0.
    volume = std::clamp(volume, 0.0f, 1.0f);
    for (int id = 0; id < SoundCount; ++id) {
        // The menu tune keeps its own volume, which only SetMusicVolume changes.
        if (id == MenuMusic) {
            continue;
        }
        SoundSlot& slot = sounds.slots[id];
        slot.volume = volume;
        if (slot.stream) {
            slot.stream->setVolume(volume);
        }
    }
}

void SetMusicVolume(Sounds& sounds, float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    SoundSlot& slot = sounds.slots[MenuMusic];
    slot.volume = volume;
    if (slot.stream) {
        slot.stream->setVolume(volume);
    }
}

bool IsSounding(const Sounds& sounds, SoundId id) {
    const SoundSlot& slot = sounds.slots[id];
    // This reads the stream rather than the flag, so a finished one-shot reads false while playing
    // stays true.
    return slot.stream && slot.stream->isPlaying();
}

float SoundVolume(const Sounds& sounds, SoundId id) {
    return sounds.slots[id].volume;
}
