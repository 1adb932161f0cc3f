#include "support/stage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace varnholt::test {
namespace {

/// A white picture that counts on which thread its pixels are asked for.
struct DecodingAhead : testing::Test {
    std::atomic<int> here = 0;
    std::atomic<int> elsewhere = 0;
    Stage stage;
    Handle<Image> image = stage.root.addImage(std::make_shared<Picture>(
        "white",
        [this, game = std::this_thread::get_id()](PixelBox box) {
            ++(std::this_thread::get_id() == game ? here : elsewhere);
            return Bitmap(box.width, box.height, Pixel::of({}));
        },
        PixelBox{0, 0, 64, 64}, 1));

    /// Draws into the window until it shows the picture, and that has been decoded elsewhere.
    bool arrives() {
        for (int tries = 0; tries < 2000; ++tries) {
            stage.display.render();
            if (elsewhere > 0 && stage.display.renderStats().triangles > 0)
                return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
};

TEST_F(DecodingAhead, APictureThatSlidesInNeverStallsTheFrame) {
    image->setPosition({-100, 100});
    stage.display.render();
    image->x = -10;
    EXPECT_TRUE(arrives());
    EXPECT_EQ(here, 0);
}

TEST_F(DecodingAhead, APictureThatAppearsAtTheEdgeComesAFrameLate) {
    image->setPosition({-10, 100});
    EXPECT_TRUE(arrives());
    EXPECT_EQ(here, 0);
}

TEST_F(DecodingAhead, TheSizeAtHandServesWhileZooming) {
    image->setPosition({100, 100});
    stage.display.render();
    image->setScale(0.4);
    stage.display.render();
    EXPECT_EQ(stage.display.renderStats().triangles, 2);
    EXPECT_TRUE(arrives());
    EXPECT_EQ(here, 1);
}

TEST_F(DecodingAhead, APictureThatIsExpectedIsReadyWhenItIsShown) {
    image->setPosition({100, 100});
    image->isVisible = false;
    stage.display.render();
    stage.display.expect(*image->picture, {image->width, image->height});
    for (int tries = 0; tries < 2000 && elsewhere == 0; ++tries)
        std::this_thread::sleep_for(5ms);
    // The frames after it was decoded put it in place.
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(10ms);
        stage.display.render();
    }
    image->isVisible = true;
    stage.display.render();
    EXPECT_EQ(stage.display.renderStats().triangles, 2);
    EXPECT_EQ(elsewhere, 1);
    EXPECT_EQ(here, 0);
}

TEST_F(DecodingAhead, APlayingSpriteHasEveryFrameAfterItsFirstDecodedAhead) {
    image->isVisible = false;
    const auto game = std::this_thread::get_id();
    std::vector<PicturePtr> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(std::make_shared<Picture>(
            "frame",
            [this, game](PixelBox box) {
                ++(std::this_thread::get_id() == game ? here : elsewhere);
                return Bitmap(box.width, box.height, Pixel::of({}));
            },
            PixelBox{0, 0, 64, 64}, 1));
    // Until the second thread has decoded so many pictures, which the next frame collects.
    const auto playFor = [&](int steps, int decodedElsewhere) {
        stage.display.render();
        for (int step = 0; step < steps; ++step) {
            for (int tries = 0; tries < 400 && elsewhere < decodedElsewhere; ++tries)
                std::this_thread::sleep_for(5ms);
            stage.wait(100ms);
            stage.display.render();
        }
    };
    // A loop as a walker's after it turns, and then a swing on its way back.
    const auto sprite =
        stage.root.addSprite(std::make_shared<Sheet>(frames), Sequence::range(1, 3, 300ms));
    sprite->setPosition({300, 200});
    sprite->play();
    playFor(6, 2);
    EXPECT_EQ(here, 1);
    sprite->setSequence({{4, 5, 6, 7, 8}, 500ms, 0, true});
    sprite->setFrame(5);
    sprite->play();
    playFor(3, 5);
    EXPECT_EQ(here, 2);
}

TEST_F(DecodingAhead, ARunThatRepeatsWaitsForThePicturesOnTheirWay) {
    // Else where a picture lands in the atlas, and so a step of a pixel here and there, would
    // depend on how soon the second thread is done.
    stage.display.setWaitsForDecoding(true);
    image->isVisible = false;
    const auto slow = std::make_shared<Picture>(
        "slow",
        [this, game = std::this_thread::get_id()](PixelBox box) {
            if (std::this_thread::get_id() == game) {
                ++here;
            } else {
                std::this_thread::sleep_for(200ms);
                ++elsewhere;
            }
            return Bitmap(box.width, box.height, Pixel::of({}));
        },
        PixelBox{0, 0, 64, 64}, 1);
    stage.root.addImage(slow, {100, 100});
    stage.display.expect(*slow, {64, 64});
    EXPECT_EQ(stage.shot().at(100, 100), Pixel::of({}));
    EXPECT_EQ(elsewhere, 1);
    EXPECT_EQ(here, 0);
}

TEST_F(DecodingAhead, ACaptureLeavesNothingOut) {
    image->setPosition({-100, 100});
    stage.display.render();
    image->x = -10;
    EXPECT_EQ(stage.shot().at(5, 100), Pixel::of({}));
}

}  // namespace
}  // namespace varnholt::test
