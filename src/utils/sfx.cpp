/*
 * Plays the game's effects, music, rain and mini-game tune on fixed channels: 2 and 3 for music, 4
 * for the mini-game, 5 for rain and those from 6 up for effects. Music is a chain in which each
 * track sets a timer for the next, held in `rotation`, while `musicEnding` marks the time in which
 * stopped tracks fade out. Starting, stopping and the mini-game steer through these two tasks and
 * two flags. `init` loads the effects and sets the volumes, so it comes before `play`.
 */
#include "utils/sfx.h"

#include "core/gamestats.h"
#include "platform/services/services.h"

#include <fmt/core.h>

namespace varnholt {
namespace {

/// Tracks take turns on two channels, so that one fades in while the other ends.
constexpr int musicChannelA = 2;
constexpr int musicChannelB = 3;
constexpr int miniGameChannel = 4;
constexpr int rainChannel = 5;
constexpr int firstEffectChannel = 6;

constexpr Millis fadeTime = 1s;
// A quarter of a second longer than the fade, so that channels are stopped only after they have
// gone quiet.
constexpr Millis afterFade = 1250ms;
/// When the next track starts, for tracks 1 to 5.
constexpr std::array<Millis, 5> trackLengths{114s, 144s, 94s, 116s, 50s};

}  // namespace

Sfx::Sfx(Services& services, GameStats& gameStats)
    : audio(services.audio), random(services.random), gameStats(gameStats),
      scope(services.scheduler) {}

void Sfx::init() {
    place = audio.loadSound("audio/place.mp3");
    collect = audio.loadSound("audio/collect.mp3");
    build = audio.loadSound("audio/build.mp3");
    remove = audio.loadSound("audio/remove.mp3");
    extinguish = audio.loadSound("audio/extinguish.mp3");
    warning = audio.loadSound("audio/warning.mp3");
    firework = audio.loadSound("audio/firework.mp3");
    // One loaded sound can play on two channels at once.
    thunder = thunder2 = audio.loadStream("audio/thunder.mp3");
    applyVolumes();
}

bool Sfx::play(const Sound& sound, std::optional<Millis> delay) {
    if (!gameStats.sound)
        return false;
    // The channel is looked up when the sound starts, not when it is asked for, so a delayed sound
    // competes with what plays then. The result is true even if none is free.
    const auto start = [this, sound] {
        if (const auto channel = audio.findFreeChannel(firstEffectChannel))
            audio.play(sound, {.channel = *channel});
    };
    if (delay)
        scope.after(*delay, start);
    else
        start();
    return true;
}

void Sfx::startMusic() {
    if (!gameStats.music)
        return;
    if (isMiniGameOn) {
        startMiniGame();
    } else if (musicEnding.isRunning()) {
        // The end of the fade would stop a track that started now.
        rotation.cancel();
        // This wait is at least as long as what is left of the fade, so `isMusicPlaying` is false
        // again when the call repeats.
        rotation = scope.after(afterFade, [this] { startMusic(); });
    } else if (!isMusicPlaying) {
        applyVolumes();
        playTrack(1);
        isMusicPlaying = true;
    }
}

void Sfx::stopMusic() {
    static constexpr std::array channels{musicChannelA, musicChannelB, rainChannel};
    for (const int channel : channels)
        audio.fadeOut(channel, fadeTime);
    rotation.cancel();
    // A second stop during the fade keeps the first timer.
    if (!isMusicPlaying || musicEnding.isRunning())
        return;
    musicEnding = scope.after(afterFade, [this] {
        for (const int channel : channels)
            audio.stop(channel);
        isMusicPlaying = false;
    });
}

void Sfx::startMiniGame() {
    // Also drops a delayed `startMusic`, which shares this task.
    rotation.cancel();
    if (!gameStats.music)
        return;
    isMiniGameOn = true;
    audio.setVolume(miniGameChannel, 0.25);
    playStream("audio/minigame.mp3",
               {.channel = miniGameChannel, .repeats = Audio::forEver, .fadeIn = fadeTime});
}

void Sfx::stopMiniGame() {
    isMiniGameOn = false;
    audio.fadeOut(miniGameChannel, fadeTime);
}

void Sfx::startRain() {
    if (gameStats.sound && gameStats.raining)
        playStream("audio/rain.mp3", {.channel = rainChannel, .repeats = 3});
}

void Sfx::stopRain() {
    audio.fadeOut(rainChannel, fadeTime);
}

void Sfx::stopSounds() {
    for (int channel = rainChannel; channel <= Audio::channelCount; ++channel)
        audio.fadeOut(channel, fadeTime);
    scope.after(afterFade, [this] { applyVolumes(); });
}

void Sfx::killAll() {
    for (int channel = musicChannelA; channel <= Audio::channelCount; ++channel)
        audio.stop(channel);
    isMusicPlaying = false;
    gameStats.raining = false;
    rotation.cancel();
    // It would otherwise stop the music that starts after the resume.
    musicEnding.cancel();
}

void Sfx::applyVolumes() {
    audio.setVolume(musicChannelA, 0.35);
    audio.setVolume(musicChannelB, 0.35);
    audio.setVolume(miniGameChannel, 0.15);
    audio.setVolume(rainChannel, 0.2);
    for (int channel = firstEffectChannel; channel <= Audio::channelCount; ++channel)
        audio.setVolume(channel, 0.6);
}

void Sfx::playTrack(int track) {
    if (!gameStats.music || isMiniGameOn)
        return;
    // Starts at 0, so the first track goes to channel 2, the next to 3 and then 2 again.
    lastMusicChannel = lastMusicChannel == musicChannelA ? musicChannelB : musicChannelA;
    playStream(fmt::format("audio/music{}.mp3", track),
               {.channel = lastMusicChannel, .fadeIn = 5s});
    // `track` must be 1 to 5: track 3 reads index 2 and hands over after 94 s. Drawing again until
    // the number differs keeps a track from following itself.
    rotation = scope.after(trackLengths[static_cast<std::size_t>(track) - 1], [this, track] {
        int next = track;
        while (next == track)
            next = random.between(1, static_cast<int>(trackLengths.size()));
        playTrack(next);
    });
}

/// Only the channel holds the stream, which is therefore released exactly when it ends.
void Sfx::playStream(const std::string& name, const PlayOptions& options) {
    audio.stop(options.channel);
    audio.play(audio.loadStream(name), options);
}

}  // namespace varnholt
