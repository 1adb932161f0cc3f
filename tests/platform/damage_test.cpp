#include "platform/display/emitter.h"
#include "platform/render/damage.h"
#include "support/stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace varnholt {
namespace {

constexpr std::size_t windowPixels = 960 * 540;

PicturePtr plain(Colour colour, Vec2 size = {60, 60}) {
    return Picture::of(
        Bitmap(static_cast<int>(size.x), static_cast<int>(size.y), Pixel::of(colour)));
}

/// Counts the pixels that differ by more than a step in a channel.
std::size_t differences(const Bitmap& first, const Bitmap& second) {
    std::size_t count = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const Pixel a = first.at(x, y);
            const Pixel b = second.at(x, y);
            const auto far = [](int one, int other) { return std::abs(one - other) > 1; };
            count += far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b) || far(a.a, b.a) ? 1 : 0;
        }
    }
    return count;
}

double areaOf(const std::vector<Box>& boxes) {
    double area = 0;
    for (const Box& box : boxes)
        area += box.width * box.height;
    return area;
}

TEST(Damage, ItsRectanglesHoldWhatWasAddedAndLittleMore) {
    Damage damage;
    damage.reset(960, 540);
    // A walker in a cell of its own: its pixels, not the cell's.
    damage.add({20.5, 30.2, 8, 6});
    // Two in neighbouring cells share a rectangle, cut to both.
    damage.add({100, 100, 4, 4});
    damage.add({120, 104, 4, 4});
    EXPECT_THAT(damage.rectangles(64),
                testing::UnorderedElementsAre(Box{20, 30, 9, 7}, Box{100, 100, 24, 8}));

    // A thin triangle across the window, and the frame of the sea around it, which lies all
    // beyond the window's corners: every pixel that the triangle covers, and few others.
    damage.reset(960, 540);
    const Damage::Triangle strip{Vec2{-50, 10}, Vec2{1000, 500}, Vec2{1000, 530}};
    const auto isIn = [&strip](Vec2 p) {
        const auto side = [p](Vec2 a, Vec2 b) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        const double first = side(strip[0], strip[1]);
        const double second = side(strip[1], strip[2]);
        const double third = side(strip[2], strip[0]);
        return (first >= 0 && second >= 0 && third >= 0) ||
               (first <= 0 && second <= 0 && third <= 0);
    };
    const Box window{0, 0, 960, 540};
    damage.addTriangle(strip[0], strip[1], strip[2], window);
    damage.addTriangle({-9420, 280}, {-1770, -732}, {480, -4175}, window);
    damage.addTriangle({10380, 280}, {2730, 1293}, {480, 4735}, window);
    // As wide, but with its tip in the window.
    const Damage::Triangle tip{Vec2{-9000, 0}, Vec2{10, 270}, Vec2{-9000, 540}};
    damage.addTriangle(tip[0], tip[1], tip[2], window);
    // The frame covers none of the window, and is not kept to be marked and cut to every box.
    EXPECT_THAT(damage.exactTriangles(), testing::ElementsAre(strip, tip));
    const std::vector<Box> found = damage.rectangles(64);
    for (int y = 0; y < 540; ++y) {
        for (int x = 0; x < 960; ++x) {
            if (!isIn({x + 0.5, y + 0.5}))
                continue;
            ASSERT_TRUE(std::ranges::any_of(found,
                                            [&](const Box& box) {
                                                return box.x <= x && x + 1 <= box.right() &&
                                                       box.y <= y && y + 1 <= box.bottom();
                                            }))
                << x << " " << y;
        }
    }
    EXPECT_LT(areaOf(found), 0.2 * 960 * 540);
}

TEST(Damage, CountsEachCellOnceHoweverOftenItIsReached) {
    Damage damage;
    // Four cells across and two down.
    damage.reset(64, 32);
    damage.add({0, 0, 64, 10});
    damage.add({8, 0, 40, 10});
    damage.add({0, 0, 20, 20});
    EXPECT_EQ(damage.share(), 6.0 / 8);
    EXPECT_FALSE(damage.isCovered());
    damage.add({30, 20, 34, 4});
    EXPECT_TRUE(damage.isCovered());

    // The next frame starts bare, whatever rows the last one filled.
    damage.reset(64, 32);
    damage.add({0, 0, 4, 4});
    EXPECT_EQ(damage.share(), 1.0 / 8);
}

TEST(Damage, TellsHowMuchOfItsRectanglesChanged) {
    Damage damage;
    damage.reset(960, 540);
    damage.add({200, 200, 160, 120});
    EXPECT_EQ(damage.filledShare(damage.rectangles(64)), 1);
    // Sparks a cell apart, each in a block of its own out of every four.
    damage.reset(960, 540);
    for (int i = 0; i < 10; ++i)
        damage.add({400.0 + 16 * i, 300, 4, 4});
    const std::vector<Box> sparks = damage.rectangles(64);
    EXPECT_EQ(sparks.size(), 1);
    EXPECT_NEAR(damage.filledShare(sparks), 10.0 / 37, 1e-9);
}

/// A still scene of every kind of object, some of them overlapping.
struct Scene {
    Scene() {
        stage.display.background = {0.1, 0.2, 0.3};
        world->addRect({480, 270}, {960, 540}, Colour::bytes(90, 120, 60));
        low = world->addImage(plain({0.8, 0.2, 0.2}), {300, 200});
        high = world->addImage(plain({0.2, 0.2, 0.8, 0.7}), {320, 220});
        layer = world->addGroup({600, 150});
        sprite = layer->addSprite(
            std::make_shared<Sheet>(std::vector{plain({1, 1, 0}, {30, 40}), plain({0, 1, 1})}),
            Sequence{{1, 2}});
        label = layer->addText("a label", {0, 80}, {.size = 20});
        pulsing = world->addImage(plain({0.5, 0.5, 0.5}), {150, 420});
        pulsing->isVisible = false;
        static constexpr Filter pulse{"test.pulse",
                                      "return texel() * (0.5 + 0.5 * sin(20.0 * time));"};
        pulsing->effect = {&pulse};
        EffectFile sparks;
        sparks.picture = plain({1, 1, 1}, {8, 8});
        sparks.speed = 40;
        sparks.angleVariance = 180;
        emitter = world->add<Emitter>(sparks);
        emitter->setPosition({800, 400});
        emitter->pause();
        stage.wait(100ms);
        // The first frame, all new, is drawn whole, and the second brings what it asked to have
        // decoded.
        stage.display.render();
        stage.display.render();
    }

    /// Plays a frame and draws it; fails unless it looks as if drawn whole. Gives the share of the
    /// window that was drawn again.
    double nextFrame(const std::string& what) {
        stage.platform.step();
        const bool isChanged = stage.display.render();
        const std::size_t redrawn = stage.display.renderStats().redrawnPixels;
        EXPECT_EQ(isChanged, redrawn > 0) << what;
        EXPECT_EQ(differences(stage.display.shownPicture(), stage.display.renderWhole()), 0)
            << what;
        return static_cast<double>(redrawn) / windowPixels;
    }

    test::Stage stage;
    Handle<Group> world = stage.root.addGroup();
    Handle<Image> low, high, pulsing;
    Handle<Group> layer;
    Handle<Sprite> sprite;
    Handle<Text> label;
    Handle<Emitter> emitter;
};

TEST(Damage, EachKindOfChangeIsDrawnAgainWhereItWasAndWhereItIs) {
    struct Case {
        std::string what;
        std::function<void(Scene&)> change;
        bool goesOn = false;
    };
    const std::vector<Case> cases{
        {"a move", [](Scene& s) { s.low->x += 13; }},
        {"the alpha", [](Scene& s) { s.high->alpha = 0.4; }},
        {"a tint",
         [](Scene& s) {
             s.low->fill = Colour{0.5, 1, 0.5};
         }},
        {"an effect", [](Scene& s) { s.low->effect = effects::brightness(0.3); }},
        // The same vertices in another drawing state.
        {"a blend", [](Scene& s) { s.high->blend = Blend::Multiply; }},
        {"hidden", [](Scene& s) { s.high->isVisible = false; }},
        {"shown", [](Scene& s) { s.high->isVisible = true; }},
        {"put beneath", [](Scene& s) { s.high->toBack(); }},
        {"brought up", [](Scene& s) { s.high->toFront(); }},
        {"put beneath what it covers", [](Scene& s) { s.world->insert(1, s.high); }},
        {"by depth",
         [](Scene& s) {
             s.low->z = 2;
             s.world->sortByDepth();
         }},
        {"a sprite's frame", [](Scene& s) { s.sprite->setFrame(2); }},
        {"a text", [](Scene& s) { s.label->setText("another label"); }},
        {"a parent's turn", [](Scene& s) { s.layer->rotation = 10; }},
        {"a parent's alpha", [](Scene& s) { s.layer->alpha = 0.5; }},
        {"a clip",
         [](Scene& s) {
             s.layer->setClip(Box{-20, -20, 40, 60});
         }},
        {"an object added",
         [](Scene& s) {
             s.layer->addRect({30, 30}, {20, 20});
         }},
        {"an object removed", [](Scene& s) { s.low.remove(); }},
        {"particles", [](Scene& s) { s.emitter->start(); }, true},
        {"their end", [](Scene& s) { s.emitter.remove(); }},
        {"a picture that changes with the time", [](Scene& s) { s.pulsing->isVisible = true; },
         true},
        {"its end", [](Scene& s) { s.pulsing->isVisible = false; }},
    };
    Scene scene;
    for (const auto& [what, change, goesOn] : cases) {
        change(scene);
        const double share = scene.nextFrame(what);
        EXPECT_GT(share, 0) << what;
        EXPECT_LT(share, 0.3) << what;
        // What has changed is drawn once, unless it goes on changing by itself.
        EXPECT_EQ(scene.nextFrame(what + ", a frame later") > 0, goesOn) << what;
    }
}

TEST(Damage, ATurningRoundPictureIsDrawnAgainOnlyAroundItsInk) {
    // A disc in a square picture, as the rays behind a button: turned, its square's corners reach
    // far beyond the disc, but only the disc changes any pixel.
    const int side = 120;
    Bitmap disc(side, side, Pixel{});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) < side / 2.0 - 1)
                disc.at(x, y) = Pixel::of({0.9, 0.7 + 0.002 * x, 0.2, 0.8});
    const PicturePtr round = Picture::of(std::move(disc));
    struct Case {
        std::string what;
        PicturePtr picture;
        Blend blend;
        bool isRound;
    };
    const std::vector<Case> cases{
        {"a round picture", round, Blend::Normal, true},
        {"added", round, Blend::Add, true},
        {"multiplied", round, Blend::Multiply, true},
        {"a square one", plain({0.9, 0.7, 0.2, 0.8}, {side, side}), Blend::Normal, false},
    };
    // The disc's bounds, with a texel and a pixel all round for the sampling's reach.
    const double discShare = (side + 8.0) * (side + 8.0) / windowPixels;
    for (const auto& [what, picture, blend, isRound] : cases) {
        Scene scene;
        const Handle<Image> turning = scene.world->addImage(picture, {480, 330});
        turning->blend = blend;
        scene.nextFrame(what + ", added");
        for (int turn = 1; turn < 10; ++turn) {
            turning->rotation = 9.0 * turn;
            const double share = scene.nextFrame(fmt::format("{}, turned {}", what, turn));
            EXPECT_EQ(share <= discShare, isRound) << what << ", turned " << turn;
        }
    }

    // Particles that spin, as smoke does: each draws again only around its own ink. The same
    // seed plays the same particles with either picture.
    std::vector<double> shares[2];
    for (const bool isRound : {true, false}) {
        Scene scene;
        EffectFile puffs;
        puffs.picture = isRound ? round : plain({0.9, 0.7, 0.2, 0.8}, {side, side});
        puffs.speed = 30;
        puffs.angleVariance = 180;
        puffs.startParticleSize = puffs.finishParticleSize = 40;
        puffs.rotationVariance = 180;
        puffs.spinVariance = 90;
        const Handle<Emitter> emitter = scene.world->add<Emitter>(puffs);
        emitter->setPosition({480, 330});
        for (int frame = 0; frame < 12; ++frame)
            shares[isRound ? 0 : 1].push_back(
                scene.nextFrame(fmt::format("spinning particles, frame {}", frame)));
    }
    for (std::size_t frame = 2; frame < shares[0].size(); ++frame)
        EXPECT_LT(shares[0][frame], shares[1][frame]) << frame;
}

TEST(Damage, AChangeAmongManyStillObjectsIsDrawnWithTheirOwnCorners) {
    // A field whose vertices far outnumber those of the few that a small change draws again.
    Scene scene;
    std::vector<Handle<Rect>> tiles;
    for (int row = 0; row < 27; ++row)
        for (int column = 0; column < 48; ++column)
            tiles.push_back(scene.world->addRect({10.0 + 20 * column, 10.0 + 20 * row}, {18, 18},
                                                 Colour::bytes(40 + 4 * column, 60 + 6 * row, 90)));
    scene.nextFrame("a field laid");
    for (const std::size_t tile : {std::size_t{0}, tiles.size() / 2, tiles.size() - 1}) {
        tiles[tile]->fill = Colour{1, 1, 1};
        EXPECT_LT(scene.nextFrame("a tile of the field"), 0.01) << tile;
    }
}

TEST(Damage, WhereNothingIsDrawnAnyMoreTheBackgroundShowsAgain) {
    // Nothing beneath what moves: each box is filled with the background before it is drawn, the
    // boxes of a change that fills them and those of sparks far apart, drawn within their marks.
    test::Stage stage;
    stage.display.background = {0.1, 0.2, 0.3};
    const Handle<Image> walker =
        stage.root.addImage(plain({0.9, 0.6, 0.2, 0.5}, {20, 30}), {100, 100});
    const Handle<Image> bird = stage.root.addImage(plain({0.2, 0.9, 0.4}, {6, 4}), {700, 300});
    std::vector<Handle<Image>> sparks;
    for (int i = 0; i < 10; ++i)
        sparks.push_back(stage.root.addImage(plain({1, 1, 1}, {4, 4}), {400.0 + 16 * i, 450}));
    stage.display.render();
    for (int frame = 0; frame < 12; ++frame) {
        walker->x += 7;
        bird->y -= 3;
        // In every other frame, the frame's boxes are all filled with change.
        for (Handle<Image>& spark : sparks)
            spark->y -= frame % 4 == 1 ? 1 : frame % 4 == 3 ? -1 : 0;
        stage.platform.step();
        stage.display.render();
        ASSERT_EQ(differences(stage.display.shownPicture(), stage.display.renderWhole()), 0)
            << frame;
    }
}

TEST(Damage, APictureThatArrivesIntoAFullAtlasLeavesTheWindowRight) {
    test::Stage stage;
    stage.display.background = {0.1, 0.2, 0.3};
    // Each a quarter of a page of the atlas, whose two first pages hold eight.
    const auto large = [](int shade) { return plain(Colour::bytes(shade, 100, 50), {900, 900}); };
    std::vector<Handle<Image>> gone;
    for (int i = 0; i < 4; ++i)
        gone.push_back(stage.root.addImage(large(10 + i), {450, 270}));
    stage.display.render();
    for (Handle<Image>& image : gone)
        image.remove();
    for (int i = 0; i < 4; ++i)
        stage.root.addImage(large(100 + 40 * i), {150.0 + 200 * i, 270});
    // Decoded in the background while the rest stands still, it makes room as a frame begins.
    const PicturePtr coming = large(250);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 10)
            stage.display.expect(*coming, {900, 900});
        stage.platform.step();
        stage.display.render();
        ASSERT_EQ(differences(stage.display.shownPicture(), stage.display.renderWhole()), 0)
            << frame;
    }
}

TEST(Damage, AStillWindowIsNotDrawnAndAPanDrawsItWhole) {
    Scene scene;
    EXPECT_EQ(scene.nextFrame("still"), 0);
    EXPECT_FALSE(scene.stage.display.render());

    scene.world->x += 3;
    EXPECT_EQ(scene.nextFrame("a pan"), 1);
    // What was drawn once the pan's damage was whole kept no bounds; the still frame after it
    // finds where it was all the same.
    scene.high->isVisible = false;
    EXPECT_LT(scene.nextFrame("hidden after a pan"), 0.3);
    scene.stage.display.background = {0, 0, 0};
    EXPECT_EQ(scene.nextFrame("another background"), 1);
    scene.stage.display.redrawAll();
    EXPECT_EQ(scene.nextFrame("the window uncovered"), 1);
    EXPECT_EQ(scene.nextFrame("still again"), 0);
}

/// Smoke that rises from a house, between what lies beneath it and what stands in front of it, as
/// in a city: each frame of it is drawn over a picture of the frame without the smoke.
struct Smoke {
    Smoke() {
        stage.display.background = {0.1, 0.2, 0.3};
        world->addRect({480, 270}, {960, 540}, Colour::bytes(90, 120, 60));
        // Ground with a pattern, so that a stale or misplaced picture beneath shows.
        for (int i = 0; i < 12; ++i)
            world->addImage(plain({0.1 * (i % 5), 0.3, 0.08 * i, 0.6}, {90, 70}),
                            {250 + 37.0 * i, 150 + 23.0 * (i % 7)});
        walker = world->addImage(plain({1, 0.5, 0}, {12, 18}), {330, 160});
        house = world->addGroup({400, 300});
        house->addImage(plain({0.6, 0.4, 0.3}, {80, 80}));
        EffectFile smoke;
        smoke.picture = plain({0.9, 0.9, 0.9, 0.5}, {10, 10});
        smoke.speed = 90;
        smoke.angleVariance = 20;
        smoke.lifespan = 1.5;
        smoke.lifespanVariance = 0.5;
        smoke.maxParticles = 40;
        smoke.finishParticleSize = 30;
        smoke.fadeOut = 0.3;
        chimney = house->add<Emitter>(smoke);
        chimney->setPosition({10, -40});
        // Drawn after the smoke until the smoke is brought up.
        house->addImage(plain({0.9, 0.8, 0.1}, {16, 60}), {20, -70});
        // In front of the smoke's way, drawn after it.
        front = world->addImage(plain({0.2, 0.3, 0.9, 0.8}, {60, 40}), {430, 200});
        stage.wait(100ms);
        stage.display.render();
        stage.display.render();
    }

    /// Plays a frame and draws it; fails unless it looks as if drawn whole. Gives the share of the
    /// window that was taken from the picture beneath the particles.
    double nextFrame(const std::string& what) {
        stage.platform.step();
        stage.display.render();
        const std::size_t over = stage.display.renderStats().pixelsOverParticles;
        EXPECT_EQ(differences(stage.display.shownPicture(), stage.display.renderWhole()), 0)
            << what;
        return static_cast<double>(over) / windowPixels;
    }

    test::Stage stage;
    Handle<Group> world = stage.root.addGroup();
    Handle<Image> walker, front;
    Handle<Group> house;
    Handle<Emitter> chimney;
};

TEST(Damage, SmokeIsDrawnOverAPictureOfWhatLiesBeneathIt) {
    struct Step {
        std::string what;
        std::function<void(Smoke&)> change;
        /// Whether its frames take the picture beneath.
        bool isOver = true;
        int frames = 20;
    };
    const auto walk = [](Smoke& s) { s.walker->setPosition({340, 230}); };
    const std::vector<Step> steps{
        {"smoke rising", [](Smoke&) {}},
        {"a walker under it", walk},
        {"what stands in front moved", [](Smoke& s) { s.front->x -= 2; }},
        {"the house's alpha", [](Smoke& s) { s.house->alpha = 0.8; }},
        {"brought up over what stood in front", [](Smoke& s) { s.house->toFront(); }},
        {"put back beneath it", [](Smoke& s) { s.front->toFront(); }},
        {"the smoke drawn after the sign", [](Smoke& s) { s.chimney->toFront(); }},
        {"the smoke's last particles", [](Smoke& s) { s.chimney->stop(); }, true, 70},
        {"a walker where the smoke was",
         [](Smoke& s) {
             s.walker->setPosition({330, 215});
         },
         false},
        {"smoking again", [](Smoke& s) { s.chimney->start(); }},
        // Drawn as the smoke is while it moves for ever, and missing from the picture beneath.
        {"the walker moving on and on under it",
         [](Smoke& s) {
             s.walker->setPosition({380, 220});
             s.walker->to({.time = 1s, .x = 420, .iterations = 0});
         }},
        {"the walker standing again", [](Smoke& s) { s.walker->cancelTransitions(); }},
        {"the chimney removed", [](Smoke& s) { s.chimney.remove(); }, false},
    };
    Smoke smoke;
    for (const auto& [what, change, isOver, frames] : steps) {
        change(smoke);
        double over = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Through the smoke, or where it was.
            if (what.starts_with("a walker"))
                smoke.walker->x += 4;
            over += smoke.nextFrame(fmt::format("{}, frame {}", what, frame));
        }
        EXPECT_EQ(over > 0, isOver) << what;
    }
}

/// Three thin columns of smoke rise under a picture in front, a cell apart, and the middle one dies
/// out: the picture, drawn over the others, is not drawn twice where that one was.
TEST(Damage, WhereSmokeHasGoneBetweenOtherSmokeWhatLiesOverItIsDrawnOnce) {
    test::Stage stage;
    stage.display.background = {0.1, 0.2, 0.3};
    const Handle<Group> world = stage.root.addGroup();
    world->addRect({480, 270}, {960, 540}, Colour::bytes(90, 120, 60));
    EffectFile column;
    column.picture = plain({0.9, 0.9, 0.9, 0.6}, {6, 6});
    column.speed = 60;
    column.lifespan = 1.5;
    column.maxParticles = 30;
    column.startParticleSize = 6;
    column.finishParticleSize = 6;
    std::vector<Handle<Emitter>> columns;
    // In cells of their own, with the middle one between the others.
    for (const double x : {408.0, 424.0, 440.0}) {
        columns.push_back(world->add<Emitter>(column));
        columns.back()->setPosition({x, 300});
    }
    world->addImage(plain({0.2, 0.3, 0.9, 0.6}, {80, 120}), {424, 230});
    stage.wait(100ms);
    stage.display.render();
    stage.display.render();
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 60)
            columns[1]->stop();
        stage.platform.step();
        stage.display.render();
        ASSERT_EQ(differences(stage.display.shownPicture(), stage.display.renderWhole()), 0)
            << "frame " << frame;
    }
}

}  // namespace
}  // namespace varnholt
