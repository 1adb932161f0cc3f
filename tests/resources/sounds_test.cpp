/*
 * Decodes the game's MP3 files with mpg123 and checks how they sound as numbers. `decode` reads a
 * file block by block into a length, a peak and a flag for a complete run, and the test holds
 * these against a table of expected lengths and common bounds for loudness.
 */
#include "support/folders.h"

#include <gtest/gtest.h>
#include <mpg123.h>

#include <cmath>
#include <memory>

namespace varnholt {
namespace {

// Both channels lie interleaved in one block, so a second of sound is 88,200 floats.
constexpr double stereoSamplesPerSecond = 2 * 44100;

struct Decoded {
    double seconds = 0;
    double peak = 0;  ///< 1 is full scale.
    bool isWhole = false;
};

Decoded decode(const std::string& name) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(
        mpg123_new(nullptr, nullptr), mpg123_delete);
    const auto path = test::resourceFolder() / "audio" / (name + ".mp3");
    int status = mpg123_open_fixed(decoder.get(), path.c_str(), MPG123_STEREO, MPG123_ENC_FLOAT_32);
    Decoded sound;
    std::vector<float> block(1 << 14);
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        std::size_t bytes = 0;
        // The last call may deliver samples along with its final status, so they are counted
        // before the loop tests that status again.
        status = mpg123_read(decoder.get(), block.data(), block.size() * sizeof(float), &bytes);
        const std::size_t count = bytes / sizeof(float);
        sound.seconds += static_cast<double>(count) / stereoSamplesPerSecond;
        for (std::size_t i = 0; i < count; ++i)
            sound.peak = std::max<double>(sound.peak, std::abs(block[i]));
    }
    // The loop also ends on an error, and a file that did not open never enters it; both leave
    // this false.
    sound.isWhole = status == MPG123_DONE;
    return sound;
}

TEST(SoundFiles, DecodeToTheirLengthNeitherSilentNorClipped) {
    // The rotation times the five tracks, and a loop with padding would have a gap at its seam.
    constexpr double exact = 0.001;
    const struct {
        const char* name;
        double seconds;
        double leeway;
    } sounds[] = {
        {"place", 0.5, 0.4},    {"collect", 1, 0.8},    {"build", 1, 0.8},
        {"remove", 1, 0.8},     {"extinguish", 1, 0.8}, {"warning", 1, 0.8},
        {"firework", 1.5, 1},   {"thunder", 5, 2},      {"rain", 15, exact},
        {"music1", 114, exact}, {"music2", 144, exact}, {"music3", 94, exact},
        {"music4", 116, exact}, {"music5", 50, exact},  {"minigame", 84, exact},
    };
    for (const auto& expected : sounds) {
        SCOPED_TRACE(expected.name);
        const Decoded sound = decode(expected.name);
        EXPECT_TRUE(sound.isWhole);
        EXPECT_NEAR(sound.seconds, expected.seconds, expected.leeway);
        EXPECT_GT(sound.peak, 0.15);
        EXPECT_LT(sound.peak, 0.95);
    }
}

}  // namespace
}  // namespace varnholt
