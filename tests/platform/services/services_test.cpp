#include "platform/services/noise.h"
#include "platform/services/services.h"
#include "support/folders.h"
#include "support/silentmp3.h"

#include <gtest/gtest.h>

#include <thread>

namespace varnholt::test {
namespace {

// The parameter says whether a sound device is wanted; the same expectations hold in both cases.
struct AudioTest : testing::TestWithParam<bool> {
    void SetUp() override {
        ASSERT_TRUE(replaceFile(folder.path() / "hush.mp3", silentMp3()));
        ASSERT_TRUE(replaceFile(folder.path() / "junk.mp3", "junk"));
    }

    // Members are initialised in this order, so the driver is chosen before the audio below is
    // made. After it, the device opens without any sound card.
    int noSoundCard = setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolder folder;
    Scheduler scheduler;
    Files files{folder.path(), folder.path()};
    Audio audio{scheduler, files, GetParam()};
};

TEST_P(AudioTest, ChannelsAreBusyForTheLengthOfTheirSound) {
    // A file that is absent and one that is no sound both give an empty sound.
    EXPECT_FALSE(audio.loadSound("absent.mp3") || audio.loadSound("junk.mp3"));
    const Sound sound = audio.loadSound("hush.mp3");
    EXPECT_TRUE(audio.play(sound, {.channel = 6}));
    EXPECT_FALSE(audio.play(sound, {.channel = 6}));
    EXPECT_TRUE(audio.play(sound, {.channel = 7, .repeats = 1}));
    scheduler.advanceFrames(900ms);
    // The sound lasts about a second, so after 900 ms channels 6 and 7 are both busy. At 1.1 s
    // channel 6 is free while 7 plays its one repeat, and at 2.1 s that is over too.
    EXPECT_EQ(audio.findFreeChannel(6), 8);
    scheduler.advanceFrames(200ms);
    EXPECT_EQ(audio.findFreeChannel(6), 6);
    EXPECT_EQ(audio.playing(7), "hush.mp3");
    scheduler.advanceFrames(1s);
    EXPECT_FALSE(audio.isPlaying(7));
}

TEST_P(AudioTest, AFadeOutEndsALoopAndKeepsTheVolume) {
    audio.setVolume(4, 0.25);
    audio.play(audio.loadStream("hush.mp3"),
               {.channel = 4, .repeats = Audio::forEver, .fadeIn = 1s});
    scheduler.advanceFrames(10s);
    audio.fadeOut(4, 1s);
    scheduler.advanceFrames(900ms);
    // The fade takes 1 s, so the loop is still playing at 0.9 s and gone at 1.1 s. The volume set
    // for the channel is not changed by the fade.
    EXPECT_TRUE(audio.isPlaying(4));
    scheduler.advanceFrames(200ms);
    EXPECT_FALSE(audio.isPlaying(4));
    EXPECT_EQ(audio.volume(4), 0.25);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioTest, testing::Bool());

TEST(Audio, KnowsWhenTheDeviceThatItWantedCouldNotBeOpened) {
    const TempFolder folder;
    const Files files{folder.path(), folder.path()};
    Scheduler scheduler;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_TRUE(Audio(scheduler, files, true).isWithoutDevice());
    EXPECT_FALSE(Audio(scheduler, files, false).isWithoutDevice());
    // The environment belongs to the whole process, so the working driver is put back for this
    // check and for tests that follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(Audio(scheduler, files, true).isWithoutDevice());
}

TEST(Clock, AFixedEpochRunsWithTheFrames) {
    Scheduler scheduler;
    const Clock clock(scheduler, 1'703'462'399);
    EXPECT_EQ(clock.format("%F %T", clock.epochSeconds()), "2023-12-24 23:59:59");
    // One second of frames carries the clock past midnight. The 25th was a Monday, and its 2 shows
    // that weekdays count from Sunday as 1.
    scheduler.advanceFrames(1s);
    const Date date = clock.today();
    EXPECT_EQ(std::tuple(date.year, date.month, date.day, date.weekday),
              std::tuple(2023, 12, 25, 2));
}

TEST(Device, OpensOnlyWebAndMailAddressesAndFilesThatAreThere) {
    Device device({.store = Store::Amazon, .locale = "pt_BR.UTF-8"});
    EXPECT_TRUE(device._isAndroid && !device._isSim);
    EXPECT_EQ(device.language(), "pt");
    // A locale that names no language falls back to English.
    EXPECT_EQ(Device({.locale = "C.UTF-8"}).language(), "en");

    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", "https://a\nb"})
        EXPECT_FALSE(device.openURL(address)) << address;
    EXPECT_FALSE(device.openFile("/no/such/page.htm"));
    // The ampersand in the body is encoded, so it cannot add a field for another recipient. Of all
    // the calls above only this one is recorded as opened.
    device.composeMail("a@b.c", "my suggestions", "x&cc=y\n");
    EXPECT_EQ(device.opened(),
              std::vector<std::string>{"mailto:a@b.c?subject=my%20suggestions&body=x%26cc%3Dy%0A"});
}

TEST(Device, TellsWhenNoProgramCouldOpenAnAddressAndKeepsTheOpenersQuiet) {
    // "sh" takes the address for a script, complains of it and fails, as an opener that finds
    // no browser does.
    const std::pair<const char*, bool> cases[]{
        {"true", false}, {"sh", true}, {"no-such-opener-anywhere", true}};
    for (const auto& [opener, fails] : cases) {
        Scheduler scheduler;
        Scope scope(scheduler);
        Device device({.isHeadless = false, .opener = opener});
        int told = 0;
        scope.listen(device.cannotOpen, [&told] { ++told; });
        testing::internal::CaptureStderr();
        // True even for an opener that fails or does not exist: the outcome is known later and is
        // told by poll.
        EXPECT_TRUE(device.openURL("https://example.org/help"));
        EXPECT_TRUE(device.composeMail("a@b.c", "hello", "there"));
        // Looks for up to 200 * 10 ms = 2 s and stops at the first failure told. The opener that
        // succeeds uses the whole time, since silence can only be shown by waiting.
        for (int look = 0; look < 200 && told == 0; ++look) {
            std::this_thread::sleep_for(10ms);
            device.poll();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << opener;
        EXPECT_EQ(told > 0, fails) << opener;
    }
}

TEST(Noise, IsSmoothAndFollowsItsSeed) {
    const Noise noise(1);
    EXPECT_EQ(noise.at(3.3, 4.4), Noise(1).at(3.3, 4.4));
    EXPECT_NE(noise.at(3.3, 4.4), Noise(2).at(3.3, 4.4));
    // Goes from -3 to 3, across zero and the whole numbers, where a seam between cells would show
    // as a jump.
    for (int step = -300; step < 300; ++step)
        EXPECT_NEAR(noise.at(step * 0.01, 0.5), noise.at(step * 0.01 + 0.01, 0.5), 0.04);
}

TEST(StandIns, SignInAndAdvertsAnswerLater) {
    const TempFolder folder;
    Services services({.resources = folder.path(), .home = folder.path(), .account = "ann"});
    Scope scope(services.scheduler);
    std::string account;
    services.googleSignIn.signIn([&](const auto& answer) { account = answer.text; });
    std::vector<AdvertPhase> phases;
    scope.listen(services.adverts.events, [&](AdvertPhase phase) { phases.push_back(phase); });
    services.adverts.load("high");
    // Nothing may answer inside the call that asked; answers come as frames advance.
    EXPECT_TRUE(account.empty() && phases.empty());

    services.scheduler.advanceFrames(1s);
    services.adverts.show("high", true);
    // The first showing uses up the advert that was loaded, so the second finds none and fails.
    services.adverts.show("high", true);
    services.scheduler.advanceFrames(1s);
    EXPECT_EQ(account, "ann");
    using enum AdvertPhase;
    EXPECT_EQ(phases, (std::vector{Loaded, Completed, Failed}));
}

}  // namespace
}  // namespace varnholt::test
