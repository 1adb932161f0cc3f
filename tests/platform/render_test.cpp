/*
 * Draws small scenes on a stage and checks the pixels of the shots, either against colours worked
 * out by hand or against a second drawing that should be the same. The comparisons by colour allow
 * a small rounding error, while those between two drawings are exact. Some tests also read the
 * render statistics after a shot, since these tell of batching, texture memory and living
 * particles, which no pixel shows.
 */
#include "platform/display/emitter.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace varnholt {

// Must stay outside the unnamed namespace: googletest finds it by argument-dependent lookup in the
// namespace of Pixel. The plus turns each channel into an int, so that it prints as a number and
// not as a character.
static void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace {

// Allows each colour channel to be off by 3 and ignores the alpha.
MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

PicturePtr plain(Colour colour, int side = 8) {
    return Picture::of(Bitmap(side, side, Pixel::of(colour)));
}

TEST(Render, BlendsTintsAndFilters) {
    struct Case {
        Blend blend;
        Effect effect;
        double alpha;
        std::array<int, 3> expected;
    };
    // (200, 100, 0) over grey 100.
    const std::vector<Case> cases{
        {Blend::Normal, {}, 1, {200, 100, 0}},
        {Blend::Normal, {}, 0.5, {150, 100, 50}},
        {Blend::Add, {}, 0.5, {200, 150, 100}},
        {Blend::Screen, {}, 1, {222, 161, 100}},
        {Blend::Normal, effects::brightness(0.2), 1, {251, 151, 51}},
        {Blend::Normal, effects::desaturate(1), 1, {114, 114, 114}},
        {Blend::Normal, effects::iris(0.4, {0.5, 0.5}, 1), 1, {100, 100, 100}},
        {Blend::Normal, effects::linearWipe(0.2, {0, 1}, 0), 1, {100, 100, 100}},
        {Blend::Normal, effects::linearWipe(0.8, {0, 1}, 0), 1, {200, 100, 0}},
    };
    test::Stage stage;
    stage.root.addRect({480, 270}, {960, 540}, Colour::bytes(100, 100, 100));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto group = stage.root.addGroup({50.0 + 50.0 * static_cast<double>(i), 50});
        const auto image = group->addImage(plain(Colour::bytes(200, 100, 0)), {}, {{40, 40}});
        // The alpha is set on the group and the rest on the image, so the case also shows that a
        // group's alpha reaches what it holds.
        group->alpha = cases[i].alpha;
        image->blend = cases[i].blend;
        image->effect = cases[i].effect;
    }
    const Bitmap shot = stage.shot();
    for (int i = 0; const auto& [blend, effect, alpha, rgb] : cases) {
        // Counted up before its use because the first picture stands at x = 50; the message
        // numbers the cases from 1 as well.
        ++i;
        EXPECT_THAT(shot.at(50 * i, 50), IsAbout(rgb[0], rgb[1], rgb[2])) << "case " << i;
    }
}

TEST(Render, ShapesMasksAndClipsKeepToTheirOutlines) {
    test::Stage stage;
    Group& root = stage.root;
    // The rectangle spans y from 10 to 90, so y = 30 is a quarter of the way from red to blue: 255
    // * 0.75 is about 191 and 255 * 0.25 about 64. The point (12, 12) falls outside the corner of
    // radius 30.
    root.addRect({50, 50}, {80, 80}, Paint::gradient({1, 0, 0}, {0, 0, 1}), 30);
    // A concave outline with a notch from above that reaches down to y = 70: (150, 40) lies in the
    // notch, (150, 80) below it.
    root.addPolygon({150, 50}, {{-40, 40}, {-40, -40}, {0, 20}, {40, -40}, {40, 40}});
    Bitmap leftHalf(64, 1);
    std::fill_n(leftHalf.data(), 32, Pixel{255, 255, 255, 255});
    const auto group = root.addGroup({250, 50});
    group->addRect({}, {80, 80});
    // The mask spans x from 220 to 280 and is opaque up to 250; the clip ends at y = 50. The point
    // (214, 30) is inside the rectangle but left of the mask's box, where nothing may be drawn.
    group->setMask(Picture::of(leftHalf), {-30, -40, 60, 80});
    group->setClip(Box{-40, -40, 80, 40});

    const Bitmap shot = stage.shot();
    EXPECT_THAT(shot.at(50, 30), IsAbout(190, 0, 65));
    for (const auto& [x, y] : {std::pair{115, 40}, {150, 80}, {240, 30}})
        EXPECT_THAT(shot.at(x, y), IsAbout(255, 255, 255)) << x << ',' << y;
    for (const auto& [x, y] : {std::pair{12, 12}, {150, 40}, {260, 30}, {240, 70}, {214, 30}})
        EXPECT_THAT(shot.at(x, y), IsAbout(0, 0, 0)) << x << ',' << y;
}

/// A figure keeps the meshes that it made while what they are made of stays the same: after each
/// change it must look as a new one with the same fields would.
TEST(Render, AFigureThatChangesLooksAsANewOneWould) {
    struct Case {
        std::string what;
        std::function<void(Figure&)> change;
    };
    const std::vector<Case> cases{
        {"a move", [](Figure& f) { f.x += 7.5; }},
        {"a turn", [](Figure& f) { f.rotation = 20; }},
        {"a scale", [](Figure& f) { f.xScale = 1.3; }},
        {"the alpha", [](Figure& f) { f.alpha = 0.5; }},
        {"the size", [](Figure& f) { f.width += 12; }},
        {"the anchor", [](Figure& f) { f.setAnchor(0, 0); }},
        {"the fill",
         [](Figure& f) {
             f.fill = Paint::gradient({0, 1, 0}, {1, 0, 1});
         }},
        {"the stroke's width", [](Figure& f) { f.strokeWidth = 6; }},
        {"the stroke's colour",
         [](Figure& f) {
             f.strokeColour = {0, 0, 1};
         }},
        {"the corners", [](Figure& f) { dynamic_cast<Rect&>(f).cornerRadius = 4; }},
    };
    const auto setUp = [](Group& root) {
        const Handle<Rect> figure = root.addRect({120, 90}, {140, 100}, Colour{0.9, 0.5, 0.1}, 25);
        figure->setStroke(3, {1, 1, 1});
        return figure;
    };
    for (const Case& c : cases) {
        test::Stage stage;
        Handle<Rect> kept = setUp(stage.root);
        // Makes the figure build its meshes before the change. Without this shot they would first
        // be made afterwards, and a stale mesh could not show.
        stage.shot();
        c.change(*kept);
        const Bitmap changed = stage.shot();
        kept.remove();
        // Here the change comes before the first drawing, so this figure has no earlier meshes to
        // keep.
        c.change(*setUp(stage.root));
        const Bitmap fresh = stage.shot();
        EXPECT_TRUE(std::equal(changed.data(), changed.data() + 960 * 540, fresh.data())) << c.what;
    }
}

TEST(Render, LetterboxesAndDrawsAtTheWindowsResolution) {
    test::Stage stage(1920, 1440);
    // The window shows two pixels per unit, as 1920 / 960 = 2, and so is 1440 / 2 = 720 units
    // high. The 180 units beyond the content's 540 are split into 90 above and 90 below.
    EXPECT_EQ(stage.display.viewport().visible(), (Box{0, -90, 960, 720}));
    // Half a unit is one pixel here. The content's origin is at window row 90 * 2 = 180, so
    // exactly the pixel (0, 180) is white.
    stage.root.addRect({0.25, 0.25}, {0.5, 0.5});
    stage.root.addText("I", {100, 100}, {.font = systemFontBold, .size = 100});
    const Bitmap shot = stage.shot();
    EXPECT_THAT(shot.at(0, 180), IsAbout(255, 255, 255));
    EXPECT_THAT(shot.at(1, 181), IsAbout(0, 0, 0));

    int full = 0;
    int soft = 0;
    // Walks along one row through the stem of the letter, whose position (100, 100) is (200, 380)
    // in the window. A glyph enlarged from a smaller size would have wide soft edges; here at most
    // one soft pixel on each side is allowed.
    for (int x = 100; x < 300; ++x) {
        const int ink = shot.at(x, 380).g;
        full += ink > 250;
        soft += ink > 5 && ink <= 250;
    }
    EXPECT_GT(full, 20);
    EXPECT_LE(soft, 2);
}

/// A group on whole pixels is drawn where the nearest whole pixel of the window puts its origin,
/// in a window of the content's size and in one that shows four pixels for three units, while
/// what it holds keeps its own fractions; the camera's group is one.
TEST(Render, AGroupOnWholePixelsIsDrawnWhereItsRoundedPlaceWouldBe) {
    struct Case {
        int width, height;
        Vec2 place;
        /// In content units.
        Vec2 rounded;
    };
    // Halves round upwards, so -20.5 becomes -20 and 40.5 becomes 41. In the third window a unit
    // is 4/3 of a pixel: 100.3 * 4/3 = 133.7 rounds to 134, which is 100.5 units.
    const std::vector<Case> cases{
        {960, 540, {100.3, 50.7}, {100, 51}},
        {960, 540, {-20.5, 40.5}, {-20, 41}},
        {1280, 720, {100.3, 50.2}, {100.5, 50.25}},
    };
    // A checkerboard of single pixels changes visibly with a shift by a fraction of a pixel, which
    // a plain picture would hide.
    Bitmap pattern(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pattern.at(x, y) = (x + y) % 2 == 0 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
    const PicturePtr picture = Picture::of(pattern);
    for (const Case& c : cases) {
        test::Stage stage(c.width, c.height);
        // Gives the whole window and a capture of the group alone. The group is removed at the
        // end, so that each drawing starts from an empty stage.
        const auto drawn = [&](Vec2 place, bool isOnWholePixels) {
            const auto group = stage.root.addGroup(place);
            group->xScale = 0.45;
            group->yScale = 0.45 * 0.9;
            group->isOnWholePixels = isOnWholePixels;
            group->addImage(picture, {200.3, 100.6}, Vec2{170, 90});
            const Bitmap shot = stage.shot();
            const Bitmap alone = stage.display.captureOnScreen(*group)->pixels();
            group->remove();
            return std::pair{shot, alone};
        };
        // Takes the size from the first bitmap, so the second must be at least as large.
        const auto same = [](const Bitmap& first, const Bitmap& second) {
            return std::equal(first.data(), first.data() + first.width() * first.height(),
                              second.data());
        };
        const auto [expected, expectedAlone] = drawn(c.rounded, false);
        const auto [shot, alone] = drawn(c.place, true);
        EXPECT_TRUE(same(shot, expected)) << c.place.x << ", " << c.place.y;
        EXPECT_TRUE(same(alone, expectedAlone)) << c.place.x << ", " << c.place.y;
        // A check on the test itself: without rounding the drawing has to differ, or the
        // equalities above would prove nothing.
        EXPECT_FALSE(same(drawn(c.place, false).first, expected))
            << "the pattern shows no fraction";
    }
}

TEST(Render, MorePicturesThanTheAtlasHoldsStayRightAndBatched) {
    test::Stage stage;
    // A round needs 14 * 900 * 900 * 4 bytes, about 45 million, so three rounds together would
    // exceed the limit of 100 << 20 checked at the end. Each round has its own green, which would
    // give away a picture left from an earlier one.
    for (int round = 0; round < 3; ++round) {
        stage.root.clear();
        for (int i = 0; i < 14; ++i)
            stage.root.addImage(plain(Colour::bytes(i * 10, round * 100, 0), 900),
                                {450.0 + 60 * i, 0});
        const Bitmap shot = stage.shot();
        // Each picture covers the one before except for a strip 60 wide at its left, and the
        // samples are taken in the middle of these strips.
        for (int i = 0; i < 14; ++i)
            EXPECT_THAT(shot.at(30 + 60 * i, 10), IsAbout(i * 10, round * 100, 0));
        stage.wait(3s);
    }
    stage.shot();
    EXPECT_EQ(stage.display.renderStats().drawCalls, 1);
    EXPECT_LE(stage.display.renderStats().textureBytes, 100 << 20);
}

TEST(Render, ACaptureKeepsTransparencyAndSurvivesAFile) {
    test::Stage stage;
    const auto canvas = stage.root.addGroup({700, 300});
    canvas->isVisible = false;
    canvas->addRect({-5, -5}, {10, 10}, {1, 0, 0, 0.5});
    // A hidden group can be captured all the same. At 2 pixels per unit the 20 by 20 area becomes
    // 40 by 40 pixels, while the picture's size stays in units.
    const PicturePtr picture = stage.display.capture(*canvas, {-10, -10, 20, 20}, 2);
    EXPECT_EQ(picture->size(), (Vec2{20, 20}));

    const test::TempFolder folder;
    ASSERT_TRUE(picture->pixels().savePng(folder.path() / "a.png"));
    const Bitmap loaded = Bitmap::load(folder.path() / "a.png").value();
    // The colour is multiplied by the alpha, so half-transparent red has 127 in both channels,
    // also after the way through the file.
    EXPECT_EQ(loaded.at(5, 5), (Pixel{127, 0, 0, 127}));
    EXPECT_EQ(loaded.at(5, 35), Pixel{});
    // Writing to this device fails as on a full disk, and the failure has to be reported.
    EXPECT_FALSE(loaded.savePng("/dev/full"));
}

TEST(Render, ParticlesIgnoreTheParentsScaleAndDieOutAfterAStop) {
    test::Stage stage;
    const auto group = stage.root.addGroup({100, 100});
    group->setScale(3);
    const auto emitter = group->add<Emitter>(
        EffectFile{.startParticleSize = 20, .finishParticleSize = 20, .picture = plain({})});
    stage.wait(1min);
    const Bitmap shot = stage.shot();
    // A particle 20 wide reaches 10 from its centre, so 108 is inside and 112 outside. Scaled by
    // the group's 3 it would reach 130.
    EXPECT_THAT(shot.at(108, 100), IsAbout(255, 255, 255));
    EXPECT_THAT(shot.at(112, 100), IsAbout(0, 0, 0));
    // About fifty particles are alive at a time, at two triangles each.
    EXPECT_NEAR(stage.display.renderStats().triangles, 2 * 50, 2);

    emitter->stop();
    stage.wait(1100ms);
    stage.shot();
    EXPECT_EQ(stage.display.renderStats().triangles, 0);
}

}  // namespace
}  // namespace varnholt
