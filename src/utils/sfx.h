#pragma once

#include "platform/services/audio.h"

namespace varnholt {

class Random;
struct GameStats;
struct Services;

/// Everything that the game sounds, under the player's `sound` and `music` switches.
class Sfx {
public:
    Sfx(Services& services, GameStats& gameStats);

    /// Loads the sounds below. One that cannot be loaded stays empty, and plays as silence.
    void init();

    /// Plays once, or not at all when every channel is busy. False when sounds are off.
    bool play(const Sound& sound, std::optional<Millis> delay = {});

    /// Starts the rotation of tracks with the first; during a mini-game, its tune again.
    void startMusic();
    /// Fades the rain out too. A `startMusic` within 1.25 s waits for the fade to end.
    void stopMusic();
    void startMiniGame();
    void stopMiniGame();
    /// Only while `gameStats.raining`.
    void startRain();
    void stopRain();
    /// Fades the rain and every effect out.
    void stopSounds();
    /// Stops everything at once, and ends `gameStats.raining`.
    void killAll();

    Sound place, collect, build, remove, extinguish, warning, firework;
    Sound thunder, thunder2;

private:
    void applyVolumes();
    void playTrack(int track);
    void playStream(const std::string& name, const PlayOptions& options);

    Audio& audio;
    Random& random;
    GameStats& gameStats;
    bool isMusicPlaying = false;
    bool isMiniGameOn = false;
    int lastMusicChannel = 0;
    Task rotation;
    Task musicEnding;
    Scope scope;
};

}  // namespace varnholt
