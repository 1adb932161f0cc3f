/*
 * Drives the game's sounds on a rig whose frames are advanced by hand and reads from the audio
 * service which channel plays which file. The fixture writes silent files into a temporary folder,
 * so no real assets are needed. Fades, pauses and track ends take place only while wait runs, so a
 * check straight after a call sees the state before them. Music is looked for on channels 2 and 3,
 * the mini-game's tune on 4, rain on 5 and effects from 6 up.
 */
#include "support/corerig.h"
#include "support/silentmp3.h"
#include "utils/sfx.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

struct SfxTest : testing::Test {
    // The files must be in place before init is called.
    SfxTest() {
        std::filesystem::create_directory(resources.path() / "audio");
        for (const std::string name :
             {"place", "rain", "minigame", "music1", "music2", "music3", "music4", "music5"})
            EXPECT_TRUE(
                replaceFile(resources.path() / "audio" / (name + ".mp3"), test::silentMp3(10)));
        sfx.init();
    }
    void wait(Millis time) { rig.services.scheduler.advanceFrames(time); }
    // An idle channel gives an empty string, so the sum equals one track's name only if the other
    // channel is silent.
    std::string music() const { return audio.playing(2) + audio.playing(3); }

    // Members are built in this order: the rig needs the folder's path, and sfx needs the rig.
    test::TempFolder resources;
    test::CoreRig rig{{.resources = resources.path()}};
    const Audio& audio = rig.services.audio;
    Sfx sfx{rig.services, rig.gameStats};
};

TEST_F(SfxTest, EffectsKeepToTheirChannelsAndTheSwitch) {
    rig.gameStats.sound = false;
    rig.gameStats.raining = true;
    EXPECT_FALSE(sfx.play(sfx.place));
    sfx.startRain();
    rig.gameStats.sound = true;
    sfx.play(sfx.collect);  // Its file is missing.
    sfx.play(sfx.place, 0ms);
    // Even a delay of 0ms needs a frame to pass before the effect sounds.
    EXPECT_FALSE(audio.isPlaying(6));
    wait(frameTime);
    EXPECT_TRUE(audio.isPlaying(6));

    // Asks for more effects than there are channels from 6 up; the surplus must not spill into
    // channels 1 to 5.
    for (int i = 0; i < Audio::channelCount; ++i)
        sfx.play(sfx.place);
    for (int channel = 1; channel <= Audio::channelCount; ++channel)
        EXPECT_EQ(audio.isPlaying(channel), channel >= 6);
}

TEST_F(SfxTest, TracksRotateWithoutRepeating) {
    sfx.startMusic();
    sfx.startMusic();
    EXPECT_EQ(music(), "audio/music1.mp3");
    wait(113s);
    EXPECT_EQ(music(), "");

    std::string last = "audio/music1.mp3";
    for (int i = 0; i < 12; ++i) {
        for (int second = 0; second < 150 && music().empty(); ++second)
            wait(1s);
        // Tracks swap channels: 3 for even i, 2 for odd i. A track may not follow itself.
        EXPECT_THAT(audio.playing(3 - i % 2), testing::Not(testing::AnyOf("", last)));
        last = music();
        // Has to outlast the track, or the next search would stop at once on the one already
        // checked.
        wait(20s);
    }
}

TEST_F(SfxTest, MusicThatIsStartedWhileItFadesComesBackUnlessStoppedAgain) {
    sfx.startMusic();
    sfx.stopMusic();
    wait(1100ms);
    sfx.startMusic();
    wait(2s);
    EXPECT_EQ(audio.playing(3), "audio/music1.mp3");

    // The last call wins, and 200 seconds leave time for a wrongly kept start to show itself.
    sfx.stopMusic();
    sfx.startMusic();
    sfx.stopMusic();
    wait(200s);
    EXPECT_EQ(music(), "");
}

TEST_F(SfxTest, AResumeDuringAMiniGameRestartsItsTune) {
    sfx.startMusic();
    sfx.stopMusic();
    sfx.stopSounds();
    sfx.startMiniGame();
    wait(2s);
    sfx.killAll();
    sfx.startMusic();
    wait(120s);
    // Joining all three channels also proves that no music plays beside the tune.
    EXPECT_EQ(music() + audio.playing(4), "audio/minigame.mp3");

    sfx.stopMiniGame();
    sfx.startMusic();
    wait(2s);
    EXPECT_EQ(music() + audio.playing(4), "audio/music1.mp3");
}

TEST_F(SfxTest, StoppingReleasesOnlyWhatWasStopped) {
    sfx.play(sfx.place);
    sfx.killAll();
    sfx.play(sfx.place);

    rig.gameStats.raining = true;
    sfx.startRain();
    sfx.startMiniGame();
    sfx.stopRain();
    sfx.stopMiniGame();
    // The restart comes soon after the stop, so an ending that is still pending must not silence
    // the new sounds. Channel 6 was never stopped and has to play on.
    wait(500ms);
    sfx.startRain();
    sfx.startMiniGame();
    wait(2s);
    for (const int channel : {4, 5, 6})
        EXPECT_TRUE(audio.isPlaying(channel)) << channel;
}

}  // namespace
}  // namespace varnholt
