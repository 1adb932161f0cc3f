#pragma once

#include "platform/time/scope.h"

#include <array>
#include <optional>
#include <string_view>

namespace varnholt {

class Files;
struct Mixer;
struct SoundData;

/// A loaded sound, or none. It is released when its last holder, a channel included, lets go.
using Sound = std::shared_ptr<const SoundData>;

struct PlayOptions {
    int channel = 1;
    /// Times after the first; `Audio::forEver` for no end.
    int repeats = 0;
    Millis fadeIn{0};
};

/// Numbered channels, from 1. What plays where, and when it ends, follows the scheduler's time, so
/// it is the same with a sound card and without one.
class Audio {
public:
    static constexpr int channelCount = 32;
    static constexpr int forEver = -1;

    /// Silent when `useDevice` is false or no device can be opened.
    Audio(Scheduler& scheduler, const Files& files, bool useDevice);
    ~Audio();

    /// A device was wanted, and none could be opened.
    bool isWithoutDevice() const { return lacksDevice; }

    /// A short effect, decoded at once. None when the resource is missing or is no MP3 file.
    Sound loadSound(std::string_view name);
    /// Long music, decoded in the background so that no frame waits for it.
    Sound loadStream(std::string_view name);

    /// False when there is no sound, no such channel, or the channel is busy.
    bool play(const Sound& sound, const PlayOptions& options);
    void stop(int channel);
    /// Fades what the channel plays and then stops it. The channel's own volume is kept.
    void fadeOut(int channel, Millis time);
    /// From 0 to 1.
    void setVolume(int channel, double volume);
    double volume(int channel) const;

    bool isPlaying(int channel) const;
    /// The resource name of what the channel plays; empty when it is free.
    std::string playing(int channel) const;
    std::optional<int> findFreeChannel(int from) const;

private:
    struct Fade {
        Millis start{0};
        Millis time{0};
        double from = 1;
        double to = 1;
    };
    struct Channel {
        Sound sound;
        int repeats = 0;
        Millis startTime{0};
        Fade fade;
        double volume = 1;
        bool isOnDevice = false;
    };

    Sound load(std::string_view name, bool inBackground);
    double fadeLevel(const Channel& channel) const;
    void update(int channel);

    const Files& files;
    std::shared_ptr<Mixer> mixer;
    bool lacksDevice;
    std::array<Channel, channelCount + 1> channels;
    Scope scope;
};

}  // namespace varnholt
