/*
 * Checks that the pictures and effects of the interface load and show something. Lists of names
 * are written as one string and split by `names()`, and the `InterfaceArt` fixture looks them up
 * in the library of a test stage. Pictures count as present when they decode and have ink in them,
 * while effects are run for a moment and compared with a shot of the empty stage. Failures are
 * mostly non-fatal and carry the name, so one run lists what is missing.
 */
#include "platform/display/emitter.h"
#include "platform/display/library.h"
#include "support/stage.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace varnholt {
namespace {

/// The words of `list`, each with `before` and `after` round it.
std::vector<std::string> names(const std::string& list, std::string_view before = {},
                               std::string_view after = {}) {
    // Words are split at white space, so a list broken over several literals needs a space at each
    // break, or two names would run together. For example, "topleft topright" with `before` set to
    // "arrow" gives "arrowtopleft" and "arrowtopright". An empty list gives no words, and so no
    // checks.
    std::vector<std::string> words;
    std::istringstream stream(list);
    for (std::string word; stream >> word;)
        words.push_back(fmt::format("{}{}{}", before, word, after));
    return words;
}

bool isBlank(const Picture& picture) {
    // A picture with no inked pixel has an inked box of width 0.
    return picture.pixels().inkedBox().width == 0;
}

class InterfaceArt : public testing::Test {
protected:
    PicturePtr namedFrame(const std::string& name) {
        // The sheets are tried in this order and the first that has the name wins. A sheet that
        // did not load is passed over, so its frames show up as missing by name.
        for (const char* file : {"images/ui.png", "images/ui2.png", "minigame/images/images.png"})
            if (const SheetPtr sheet = library.sheet(file); sheet && sheet->frame(name))
                return sheet->frame(name);
        return nullptr;
    }

    void expectFrames(const std::vector<std::string>& list) {
        for (const std::string& name : list) {
            const PicturePtr frame = namedFrame(name);
            // The null check must come first, since `isBlank` takes a reference.
            EXPECT_TRUE(frame && !isBlank(*frame)) << name;
        }
    }

    test::Stage stage;
    // Members are initialised in the order they are declared, so `stage` must stay above this
    // reference into it.
    Library& library = stage.display.library();
};

TEST_F(InterfaceArt, TheSheetsHoldEveryNamedFrame) {
    expectFrames(names(
        "money gold freegold happiness warning warehouse goback info rename filter searchsmall "
        "calculator camera eyetool previous next loading close save saveinternet padlock on off "
        "yes0 yes1 button roundall roundallredwarning blackstar whitestar 5star-0 5star-5 uparrow "
        "dropdownarrow chevrondown grid heatmap rci_bar pieslice nosign newbuilding xpring "
        "topbarleft topbarright sunburst sunburstiap dailybonusticker dailybonuscentre rankkq "
        "rankkq250 rankkq500 rankkq750 rating random search buttoncontactsupport buttongoogle "
        "buttonapple 1 2 3 4 5 6 7 8 9 10"));
    expectFrames(names("topleft topright bottomleft bottomright", "arrow"));
    expectFrames(names("1 2 3", "eyetoolgrid"));
    expectFrames(names("1 2 3 4 5 6", "buildinginfo"));
    expectFrames(names("road power water freshwater food trash", "popupno"));
    expectFrames(names("question information log feedback facebook twitter instagram discord",
                       "buttonview"));
    expectFrames(names("en de es fr it id ja ko nl pt ru", "flag_"));

    // Each of the six colours needs its plain frame and eleven variants, such as "redbomb" and
    // "redfrag1", which makes 72 frames.
    for (const std::string& colour : names("red purple blue green yellow orange")) {
        expectFrames({colour});
        expectFrames(names("x y bomb xleft xright ytop ybottom frag1 frag2 frag3 frag4", colour));
    }
    expectFrames(names("1 2 3 4 5 6 7 8", "icefrag"));
    expectFrames(names("wrapped colourdiamond ice whitering lightning lightningsmall score10 "
                       "score75 score100 score200 plus2 plus5"));
}

TEST_F(InterfaceArt, TheSpacerIsClearAndTintedFramesAreWhite) {
    // The one frame that must be present and yet have no ink.
    const PicturePtr spacer = namedFrame("tmp");
    EXPECT_TRUE(spacer && isBlank(*spacer));

    for (const std::string& name :
         names("close blackstar uparrow rci_bar pieslice heatmap roundall grid arrowtopleft")) {
        const PicturePtr frame = namedFrame(name);
        ASSERT_TRUE(frame) << name;
        // Only the middle pixel is sampled, so a frame in this list needs solid white at its
        // centre.
        const Pixel middle = frame->pixels().at(frame->pixelWidth() / 2, frame->pixelHeight() / 2);
        EXPECT_GT(middle.a, 100) << name;
        // The darkest channel is measured against the pixel's own alpha, so white that is partly
        // clear still passes. With an alpha of 200, red, green and blue must each be above 180.
        EXPECT_GT(std::min({middle.r, middle.g, middle.b}), 0.9 * middle.a) << name;
    }
}

TEST_F(InterfaceArt, GridSheetsCutIntoTheirFrames) {
    struct Grid {
        const char* file;
        int columns, rows, frames, pixelWidth, pixelHeight;
    };
    // Columns and rows give the cells, and `frames` says how many are in use: the icons have 6 x 7
    // = 42 cells but 39 frames, so the last three are not looked at. The size is checked on frame
    // 1, as frames count from 1.
    for (const Grid& grid : {Grid{"images/icons.png", 6, 7, 39, 120, 120},
                             Grid{"images/settings.png", 2, 1, 2, 80, 70},
                             Grid{"minigame/images/chessset.png", 7, 2, 14, 360, 400}}) {
        const SheetPtr sheet = library.sheet(grid.file, grid.columns, grid.rows, grid.frames);
        ASSERT_TRUE(sheet) << grid.file;
        EXPECT_EQ(sheet->frame(1)->pixelWidth(), grid.pixelWidth) << grid.file;
        EXPECT_EQ(sheet->frame(1)->pixelHeight(), grid.pixelHeight) << grid.file;
        for (int number = 1; number <= grid.frames; ++number)
            EXPECT_FALSE(isBlank(*sheet->frame(number))) << grid.file << " " << number;
    }
}

TEST_F(InterfaceArt, EverySinglePictureDecodes) {
    for (const std::string& file :
         names("images/logo images/appicon images/helppopup images/tutorial images/buildingpopup "
               "images/dailybonus images/aoe images/assets/greyfade images/assets/5starmask "
               "images/assets/xpringmask images/assets/tutorialmask widget/slider "
               "minigame/images/frame minigame/images/framemask",
               "", ".png")) {
        const PicturePtr picture = library.picture(file);
        EXPECT_TRUE(picture && !isBlank(*picture)) << file;
    }
}

TEST_F(InterfaceArt, EveryEffectShowsOnTheScreen) {
    std::vector<std::string> files =
        names("addbuilding removebuilding upgradebuilding tile smoke watervapour fire firesmoke "
              "firework fireworktrail fireworkburst dailybonus cloudhit present rain",
              "effects/", ".json");
    for (const std::string& file :
         names("jellyremove fuse striped explosion wrapped diamondspawn diamonddestroy",
               "minigame/effects/", ".json"))
        files.push_back(file);

    // Taken before the first emitter is added, so that later shots differ from it only by what an
    // effect draws.
    const Bitmap empty = stage.shot();
    for (const std::string& file : files) {
        stage.root.addEmitter(file, {480, 270});
        // An emitter needs time to release particles. An effect that shows nothing within these
        // 250 milliseconds fails, even if it would show later.
        stage.wait(Millis(250));
        const Bitmap shot = stage.shot();
        // One differing byte is enough. Both shots come from the same stage, so they have the same
        // size.
        EXPECT_NE(std::memcmp(shot.data(), empty.data(), empty.bytes()), 0) << file;
        // Without this, particles left from one effect would make the next one pass.
        stage.root.clear();
    }
}

}  // namespace
}  // namespace varnholt
