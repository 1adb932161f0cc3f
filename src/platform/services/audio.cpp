/*
 * Plays MP3 files on numbered channels through SDL_mixer. Loading measures a file and leaves its
 * decoding to a future, run at once for a sound and on another thread for a stream. Playing fills
 * in a channel's record, and an update, then and in each frame, brings the device in line with it.
 * The clock, not the device, decides when a sound is over, so channels run their course without a
 * device too.
 */
#include "platform/services/audio.h"

#include "platform/services/files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <future>

namespace varnholt {

namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
// At 44100 frames a second, about 23 ms of sound.
constexpr int deviceBufferFrames = 1024;

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;
using Samples = std::vector<Uint8>;

/// SDL_mixer's own loader holds the mixer's lock while it decodes, which would stall both the
/// sound and the frame for the length of a track; so files are decoded here.
Decoder openMp3(const std::filesystem::path& path) {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_open_fixed(decoder.get(), path.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
        MPG123_OK)
        decoder.reset();
    return decoder;
}

long rateOf(mpg123_handle* decoder) {
    long rate = sampleRate;
    mpg123_getformat(decoder, &rate, nullptr, nullptr);
    return rate;
}

/// The whole file in the mixer's format.
Samples decodeAll(Decoder decoder) {
    // The decoder was opened to give 16-bit stereo whatever the file holds, so only the rate is
    // left to convert.
    SDL_AudioStream* converter =
        SDL_NewAudioStream(AUDIO_S16SYS, stereo, static_cast<int>(rateOf(decoder.get())),
                           AUDIO_S16SYS, stereo, sampleRate);
    std::array<Uint8, 1 << 15> block;
    // A new format is news about the stream, not its end. Any other status ends the loop, but only
    // after the bytes read along with it have been put.
    for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
        std::size_t count = 0;
        status = mpg123_read(decoder.get(), block.data(), block.size(), &count);
        SDL_AudioStreamPut(converter, block.data(), static_cast<int>(count));
    }
    // The converter may hold back its last samples until flushed, and they would be missing from
    // the count below.
    SDL_AudioStreamFlush(converter);
    Samples samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(converter)));
    SDL_AudioStreamGet(converter, samples.data(), static_cast<int>(samples.size()));
    SDL_FreeAudioStream(converter);
    return samples;
}

bool isChannel(int channel) {
    return channel >= 1 && channel <= Audio::channelCount;
}

/// ALSA writes lines of its own for each device that it looks for in vain; the game says once
/// that it plays without sound.
// NOLINTNEXTLINE(cert-dcl50-cpp): the handler's type is ALSA's.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

/// The open sound device. Sounds share it, so that it closes after the last of them.
struct Mixer {
    static std::shared_ptr<Mixer> open() {
        snd_lib_error_set_handler(ignoreAlsaError);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, deviceBufferFrames, nullptr, 0)) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // Channels count from 1, so the mixer gets one more and its channel 0 stays unused.
        Mix_AllocateChannels(Audio::channelCount + 1);
        return std::make_shared<Mixer>();
    }
    ~Mixer() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

struct SoundData {
    // Runs before the members go, so the chunk is freed while the mixer and `samples`, which it
    // points into without a copy, still exist. `mixer` is declared before `decoding` and so
    // outlasts it, even when the future has to wait for its thread.
    ~SoundData() { Mix_FreeChunk(chunk); }

    /// Null without a device, and while the file is being decoded.
    Mix_Chunk* readyChunk() const {
        // A deferred future answers `deferred`, not `timeout`, so `get` decodes the file right
        // here; one on another thread leaves the chunk null until it is done. `get` also makes the
        // future invalid, so this happens once.
        if (decoding.valid() && decoding.wait_for(0s) != std::future_status::timeout) {
            samples = decoding.get();
            chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
        }
        return chunk;
    }

    std::string name;
    Millis length{0};
    std::shared_ptr<Mixer> mixer;
    mutable std::future<Samples> decoding;
    mutable Samples samples;
    mutable Mix_Chunk* chunk = nullptr;
};

Audio::Audio(Scheduler& scheduler, const Files& files, bool useDevice)
    : files(files), mixer(useDevice ? Mixer::open() : nullptr), lacksDevice(useDevice && !mixer),
      scope(scheduler) {
    scope.onFrame([this] {
        for (int channel = 1; channel <= channelCount; ++channel)
            update(channel);
    });
}

Audio::~Audio() = default;

Sound Audio::loadSound(std::string_view name) {
    return load(name, false);
}

Sound Audio::loadStream(std::string_view name) {
    return load(name, true);
}

Sound Audio::load(std::string_view name, bool inBackground) {
    const auto path = files.resourcePath(name);
    if (!path)
        return nullptr;
    Decoder decoder = openMp3(*path);
    const auto frames = decoder ? mpg123_length(decoder.get()) : 0;
    if (frames <= 0)
        return nullptr;

    auto sound = std::make_shared<SoundData>();
    sound->name = name;
    // The frames count at the file's own rate: 44100 of them at 22050 a second last 2000 ms. This
    // has to come before the decoder is moved away below.
    sound->length = Millis(1s) * frames / rateOf(decoder.get());
    sound->mixer = mixer;
    if (mixer) {
        sound->decoding = std::async(inBackground ? std::launch::async : std::launch::deferred,
                                     decodeAll, std::move(decoder));
        // Decodes a deferred sound now rather than in the frame that first plays it.
        sound->readyChunk();
    }
    return sound;
}

bool Audio::play(const Sound& sound, const PlayOptions& options) {
    if (!sound || !isChannel(options.channel) || isPlaying(options.channel))
        return false;
    Channel& channel = channels[options.channel];
    // The volume belongs to the channel and is carried over from the record being replaced; fields
    // not named here go back to their defaults.
    channel = {.sound = sound,
               .repeats = options.repeats,
               .startTime = scope.now(),
               .fade = {.start = scope.now(), .time = options.fadeIn, .from = 0, .to = 1},
               .volume = channel.volume};
    // A sound that is already decoded starts now, not in the next frame.
    update(options.channel);
    return true;
}

void Audio::stop(int channel) {
    if (!isChannel(channel))
        return;
    if (mixer)
        Mix_HaltChannel(channel);
    channels[channel].sound.reset();
}

void Audio::fadeOut(int channel, Millis time) {
    // Starts from the level reached so far, so that nothing jumps: 400 ms into a fade in of 1000
    // ms, it goes from 0.4 down to 0. The update that finds it at 0 stops the channel.
    if (isPlaying(channel))
        channels[channel].fade = {scope.now(), time, fadeLevel(channels[channel]), 0};
}

void Audio::setVolume(int channel, double volume) {
    if (isChannel(channel))
        channels[channel].volume = std::clamp(volume, 0.0, 1.0);
}

double Audio::volume(int channel) const {
    return isChannel(channel) ? channels[channel].volume : 0;
}

// True from `play` on, even while a stream is still being decoded and nothing is heard.
bool Audio::isPlaying(int channel) const {
    return isChannel(channel) && channels[channel].sound;
}

std::string Audio::playing(int channel) const {
    return isPlaying(channel) ? channels[channel].sound->name : "";
}

std::optional<int> Audio::findFreeChannel(int from) const {
    for (int channel = std::max(from, 1); channel <= channelCount; ++channel)
        if (!isPlaying(channel))
            return channel;
    return std::nullopt;
}

double Audio::fadeLevel(const Channel& channel) const {
    const Fade& fade = channel.fade;
    const Millis elapsed = scope.now() - fade.start;
    // A fade of no time is over at once, so the division never meets a zero time.
    return elapsed >= fade.time ? fade.to : std::lerp(fade.from, fade.to, elapsed / fade.time);
}

void Audio::update(int number) {
    Channel& channel = channels[number];
    if (!channel.sound)
        return;
    const double level = fadeLevel(channel);
    // A fade in begins at level 0 too, but goes to 1; only a fade towards 0 ends the sound.
    if (level == 0 && channel.fade.to == 0)
        return stop(number);

    if (mixer) {
        // Set before the sound starts, so that it doesn't begin at the level the channel had
        // before. With a volume of 0.5, halfway through a fade in, the mixer gets 32 of its 128.
        Mix_Volume(number, static_cast<int>(std::lround(channel.volume * level * MIX_MAX_VOLUME)));
        if (!channel.isOnDevice) {
            // A stream's time counts from the end of its decoding.
            channel.startTime = scope.now();
            if (Mix_Chunk* chunk = channel.sound->readyChunk()) {
                Mix_PlayChannel(number, chunk, channel.repeats);
                channel.isOnDevice = true;
            }
        }
    }
    // The first play comes on top of the repeats: 2 repeats of a 2000 ms sound end after 6000 ms.
    // Until a stream is on the device, its start keeps moving along above, so it can't run out
    // unheard.
    if (channel.repeats != forEver &&
        scope.now() - channel.startTime >= channel.sound->length * (channel.repeats + 1))
        channel.sound.reset();
}

}  // namespace varnholt
