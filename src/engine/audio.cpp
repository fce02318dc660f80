/*
 * Implements the audio layer on SDL_mixer. AdrOpenDevice opens the mixer once and shares it
 * through a weak pointer, so the mixer closes when the last AudioDevice holder lets go. A
 * whole-loaded sound reserves its own mixer channel and counts its played frames with a channel
 * effect. A streamed sound uses the mixer's single music slot, and the device's musicOwner records
 * which stream holds that slot. Every stream holds the device by shared pointer, so the device's
 * destructor, which shuts the mixer down, runs after the last stream's destructor.
 */
#include "engine/audio.h"

#include "engine/diagnostic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
// The channel count allocated at open, and the smallest count used when the channels grow.
constexpr int kFirstMixChannels = 16;

int ToMixerVolume(float volume) {
    // Clamps to 0..1, then rounds onto the mixer's 0..128 scale: 0.5 gives 64.5, which becomes 64.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

float FromMixerVolume(int volume) {
    return static_cast<float>(volume) / MIX_MAX_VOLUME;
}

}  // namespace

class AudioDevice {
public:
    AudioDevice(int frequency, int frameBytes) : frequency_(frequency), frameBytes_(frameBytes) {}

    ~AudioDevice() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int frequency() const { return frequency_; }
    int frameBytes() const { return frameBytes_; }

    // A mixer channel for one whole-loaded sound alone.
    int ReserveChannel() {
        // Reuses the lowest free channel index, and appends a new index only when every channel is
        // taken.
        auto it = std::find(channelInUse_.begin(), channelInUse_.end(), false);
        int channel = static_cast<int>(it - channelInUse_.begin());
        if (it == channelInUse_.end()) {
            channelInUse_.push_back(true);
            // Calling with -1 only queries the count. When the new index is past it, the count
            // doubles: index 16 of 16 grows the mixer to 32 channels.
            int allocated = Mix_AllocateChannels(-1);
            if (channel >= allocated) {
                Mix_AllocateChannels(std::max(kFirstMixChannels, allocated * 2));
            }
        } else {
            *it = true;
        }
        // A reused channel still carries the previous stream's volume, so it is reset to full
        // here.
        Mix_Volume(channel, MIX_MAX_VOLUME);
        return channel;
    }

    void FreeChannel(int channel) { channelInUse_[channel] = false; }

    // SDL_mixer plays one music at a time; this is the stream that last
    // started it.
    const AudioStream* musicOwner = nullptr;

private:
    int frequency_;
    int frameBytes_;
    std::vector<bool> channelInUse_;
};

class SampleSource {
public:
    explicit SampleSource(SDL_RWops* rw) : rw_(rw) {}
    ~SampleSource() { SDL_RWclose(rw_); }
    SampleSource(const SampleSource&) = delete;
    SampleSource& operator=(const SampleSource&) = delete;

    // The file from its first byte.
    SDL_RWops* Rewound() {
        // Seeks to the start so that each load of this source reads the file from its first byte.
        SDL_RWseek(rw_, 0, RW_SEEK_SET);
        return rw_;
    }

private:
    SDL_RWops* rw_;
};

namespace {

// A sound decoded whole into memory, played on its own mixer channel.
class WholeStream final : public AudioStream {
public:
    WholeStream(std::shared_ptr<AudioDevice> device, Mix_Chunk* chunk)
        : device_(std::move(device)), chunk_(chunk), channel_(device_->ReserveChannel()) {
        // Converts the chunk's byte length to frames: 176400 bytes at 4 bytes per frame is 44100
        // frames.
        lengthFrames_ = static_cast<long long>(chunk_->alen) / device_->frameBytes();
        counter_.frameBytes = device_->frameBytes();
    }

    ~WholeStream() override {
        // The channel is halted and its effect removed before the chunk is freed. This keeps the
        // mixer from reading a freed chunk or updating a counter_ that is being destroyed.
        Mix_HaltChannel(channel_);
        Mix_UnregisterAllEffects(channel_);
        Mix_FreeChunk(chunk_);
        device_->FreeChannel(channel_);
    }

    void play() override {
        // A paused channel still counts as playing, so play() resumes it rather than restarting
        // it.
        if (Mix_Playing(channel_)) {
            if (Mix_Paused(channel_)) {
                Mix_Resume(channel_);
            }
            return;
        }
        Start();
    }

    // SDL_mixer cannot start a chunk part-way, so stopping is pausing.
    void stop() override {
        if (Mix_Playing(channel_)) {
            Mix_Pause(channel_);
        }
    }

    bool isPlaying() const override { return Mix_Playing(channel_) && !Mix_Paused(channel_); }

    void setRepeat(bool repeat) override { repeat_ = repeat; }
    bool getRepeat() const override { return repeat_; }

    void setVolume(float volume) override { Mix_Volume(channel_, ToMixerVolume(volume)); }
    // Reads the mixer's value back, so the result comes in steps of 1/128.
    float getVolume() const override { return FromMixerVolume(Mix_Volume(channel_, -1)); }

    void setPosition(int) override {
        bool wasPlaying = isPlaying();
        // Any position rewinds the sound. A sound that was stopped, or paused, stays halted and
        // starts from its beginning at the next play().
        Mix_HaltChannel(channel_);
        counter_.frames = 0;
        if (wasPlaying) {
            Start();
        }
    }

    int getPosition() const override {
        // The counter is atomic because the effect callback adds to it on the mixer's thread.
        long long frames = counter_.frames;
        if (lengthFrames_ == 0) {
            return 0;
        }
        if (startedRepeating_) {
            // A repeating play wraps around: with a length of 1000 frames, 2500 frames taken gives
            // 500. A single play stops counting at its length.
            return static_cast<int>(frames % lengthFrames_);
        }
        return static_cast<int>(std::min(frames, lengthFrames_));
    }

private:
    // Counts the frames the mixer has taken from the chunk; SDL_mixer reports
    // no play position of its own.
    struct FrameCounter {
        std::atomic<long long> frames{0};
        int frameBytes = 4;
    };

    static void CountFrames(int, void*, int length, void* data) {
        auto* counter = static_cast<FrameCounter*>(data);
        // Converts the bytes the mixer took into frames: 4096 bytes at 4 bytes per frame is 1024
        // frames.
        counter->frames += length / counter->frameBytes;
    }

    void Start() {
        // Halting and unregistering first keeps an effect from a previous play from counting
        // twice. The counter is registered before playback starts, so the first chunk is counted.
        Mix_HaltChannel(channel_);
        Mix_UnregisterAllEffects(channel_);
        counter_.frames = 0;
        // The flag is captured at start, so a later setRepeat does not change how getPosition
        // wraps during the current play.
        startedRepeating_ = repeat_;
        Mix_RegisterEffect(channel_, CountFrames, nullptr, &counter_);
        // A loop count of -1 repeats forever and 0 plays once. If playback fails to start, the
        // counting effect is removed again.
        if (Mix_PlayChannel(channel_, chunk_, repeat_ ? -1 : 0) < 0) {
            Mix_UnregisterAllEffects(channel_);
        }
    }

    std::shared_ptr<AudioDevice> device_;
    Mix_Chunk* chunk_;
    int channel_;
    long long lengthFrames_ = 0;
    bool repeat_ = false;
    bool startedRepeating_ = false;  // the repeat flag of the current play
    FrameCounter counter_;
};

// A sound decoded from its source while it plays, as SDL_mixer's music.
class StreamedStream final : public AudioStream {
public:
    StreamedStream(std::shared_ptr<AudioDevice> device, std::shared_ptr<SampleSource> source,
                   Mix_Music* music)
        : device_(std::move(device)), source_(std::move(source)), music_(music) {}

    ~StreamedStream() override {
        // Only the owning stream halts the music, so freeing a stream never silences another
        // stream's music.
        if (device_->musicOwner == this) {
            Mix_HaltMusic();
            device_->musicOwner = nullptr;
        }
        Mix_FreeMusic(music_);
    }

    void play() override {
        if (IsCurrent()) {
            if (Mix_PausedMusic()) {
                Mix_ResumeMusic();
            }
            return;
        }
        // The mixer's music volume is shared, so this stream's own volume is applied before it
        // starts.
        Mix_VolumeMusic(ToMixerVolume(volume_));
        // Frames become seconds at the device rate: 88200 frames at 44100 Hz is 2.0 s.
        double seconds = static_cast<double>(startFrame_) / device_->frequency();
        // On success this stream takes the music slot and the start frame is used up. On failure
        // startFrame_ is kept for the next try.
        if (Mix_FadeInMusicPos(music_, repeat_ ? -1 : 1, 0, seconds) == 0) {
            device_->musicOwner = this;
            startFrame_ = 0;
        }
    }

    void stop() override {
        if (IsCurrent() && !Mix_PausedMusic()) {
            Mix_PauseMusic();
        }
    }

    bool isPlaying() const override { return IsCurrent() && !Mix_PausedMusic(); }

    void setRepeat(bool repeat) override { repeat_ = repeat; }
    bool getRepeat() const override { return repeat_; }

    void setVolume(float volume) override {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        if (device_->musicOwner == this) {
            Mix_VolumeMusic(ToMixerVolume(volume_));
        }
    }

    float getVolume() const override {
        if (device_->musicOwner == this) {
            return FromMixerVolume(Mix_VolumeMusic(-1));
        }
        // Rounds the stored value onto the mixer's scale so the result matches what would be
        // applied: 0.3 gives 38, which reads back as 0.296875.
        return FromMixerVolume(ToMixerVolume(volume_));
    }

    void setPosition(int position) override {
        position = std::max(position, 0);
        if (!IsCurrent()) {
            // A stream that is not current remembers the frame, and the next play() starts there.
            startFrame_ = position;
            return;
        }
        if (Mix_SetMusicPosition(static_cast<double>(position) / device_->frequency()) == 0) {
            return;
        }
        // The decoder cannot seek: start it over from there.
        bool paused = Mix_PausedMusic();
        Mix_HaltMusic();
        startFrame_ = position;
        if (!paused) {
            play();
        }
    }

    int getPosition() const override {
        if (!IsCurrent()) {
            return startFrame_;
        }
        double seconds = Mix_GetMusicPosition(music_);
        // A negative result means the mixer cannot report a position.
        if (seconds < 0) {
            return 0;
        }
        // Seconds become frames, rounded: 1.5 s at 44100 Hz is 66150 frames.
        return static_cast<int>(seconds * device_->frequency() + 0.5);
    }

private:
    // Whether this stream's music is loaded in the mixer, playing or paused.
    bool IsCurrent() const { return device_->musicOwner == this && Mix_PlayingMusic(); }

    std::shared_ptr<AudioDevice> device_;
    std::shared_ptr<SampleSource> source_;  // the music reads it while playing
    Mix_Music* music_;
    bool repeat_ = false;
    float volume_ = 1.0f;
    int startFrame_ = 0;
};

// The open device, shared by everyone who asks while it lives.
std::weak_ptr<AudioDevice>& OpenDevice() {
    // A weak pointer, so holding the device here never keeps it open.
    static std::weak_ptr<AudioDevice> device;
    return device;
}

}  // namespace

std::shared_ptr<AudioDevice> AdrOpenDevice() {
    if (auto device = OpenDevice().lock()) {
        return device;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Diagnose("audio", std::string("cannot open the audio device: ") + SDL_GetError());
        return nullptr;
    }
    // The return value is not checked.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
        Diagnose("audio", std::string("cannot open the audio device: ") + Mix_GetError());
        // Unwinds in the reverse order of setup.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = kFrequency, channels = kOutputChannels;
    Uint16 format = AUDIO_S16SYS;
    // The mixer may have opened with a different rate, format or channel count than requested, so
    // the real spec is read back.
    Mix_QuerySpec(&frequency, &format, &channels);
    // For example, 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame. The floor of 1 keeps the
    // divisor nonzero in the length and frame-counting divisions.
    int frameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels);
    Mix_AllocateChannels(kFirstMixChannels);
    auto device = std::make_shared<AudioDevice>(frequency, frameBytes);
    OpenDevice() = device;
    return device;
}

std::shared_ptr<SampleSource> AdrOpenSampleSource(const std::string& path, std::string* error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        if (error != nullptr) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    return std::make_shared<SampleSource>(rw);
}

std::shared_ptr<AudioStream> AdrOpenSound(const std::shared_ptr<AudioDevice>& device,
                                          const std::shared_ptr<SampleSource>& source,
                                          bool streaming, std::string* error) {
    if (!device || !source) {
        return nullptr;
    }
    // The lambda records the mixer's reason and yields a null pointer, which the callers wrap into
    // an empty stream pointer.
    const auto fail = [error] {
        if (error != nullptr) {
            *error = Mix_GetError();
        }
        return nullptr;
    };
    if (streaming) {
        // Passing 0 leaves the file with SampleSource. The stream also holds the source, so the
        // file stays open while the music reads it.
        Mix_Music* music = Mix_LoadMUS_RW(source->Rewound(), 0);
        if (!music) {
            return std::shared_ptr<AudioStream>(fail());
        }
        return std::make_shared<StreamedStream>(device, source, music);
    }
    // The chunk is decoded here in full, so the stream does not keep the source.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source->Rewound(), 0);
    if (!chunk) {
        return std::shared_ptr<AudioStream>(fail());
    }
    return std::make_shared<WholeStream>(device, chunk);
}

int AdrPlayingEffectCount(const std::shared_ptr<AudioDevice>& device) {
    if (!device) {
        return 0;
    }
    int count = 0;
    // Counts every allocated channel that is sounding; paused channels are not counted.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel) && !Mix_Paused(channel)) {
            ++count;
        }
    }
    return count;
}
