/*
 * Checks the display tree and its texts through handles to nodes on a test stage. The ordering
 * tests make the same moves in a layer and in a plain vector, then compare the two, so a wrong
 * position shows up as a difference between them. The text tests mostly compare measured widths
 * with each other instead of with fixed numbers, which keeps them independent of a font's exact
 * measures.
 */
#include "support/stage.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

TEST(Tree, RemovalEndsEverythingAtOnceAndFreesWithTheFrame) {
    test::Stage stage;
    const auto captured = std::make_shared<int>();
    const auto group = stage.root.addGroup();
    const auto child = group->addRect({}, {10, 10});
    // The listener holds a copy of the pointer, making two owners with the local one. The count
    // therefore shows when the listener itself is freed, which is later than the removal.
    child->onTouch([child, captured](const TouchEvent&) { return true; });
    child->scope().after(1ms, [] { FAIL(); });

    group->remove();
    // Removing a node twice does no harm.
    group->remove();
    EXPECT_FALSE(child);
    EXPECT_EQ(captured.use_count(), 2);

    // The handle tests false by now, yet calls through it are still accepted until the frame has
    // passed. They must have no effect: nothing fires, the child does not return to the tree, and
    // a removed group gives out an empty handle. Only a handle that never had a node throws.
    child->to({.time = 1ms, .onComplete = [] { FAIL(); }});
    child->scope().after(1ms, [] { FAIL(); });
    stage.root.insert(child);
    EXPECT_FALSE(group->addGroup());
    stage.wait(100ms);
    EXPECT_EQ(captured.use_count(), 1);
    // Only the root is left.
    EXPECT_EQ(stage.display.nodeCount(), 1);
    EXPECT_THROW(Handle<Group>()->toFront(), std::logic_error);
}

TEST(Tree, KeepsItsOrderThroughAnyMixOfMoves) {
    test::Stage stage;
    const std::array layers{stage.root.addGroup(), stage.root.addGroup()};
    std::array<std::vector<Handle<Node>>, 2> expected;
    std::vector<Handle<Node>> nodes;
    for (int i = 0; i < 50; ++i)
        nodes.emplace_back(layers[0]->addGroup());
    expected[0] = nodes;

    Random random;
    for (int move = 0; move < 2000; ++move) {
        const Handle<Node>& node = nodes[random.between(0, 49)];
        const int to = random.between(0, 1);
        // The node leaves both lists before the place is chosen, so the index counts its future
        // siblings without it, even when it moves within one layer. An index equal to the size
        // puts it at the end.
        for (auto& list : expected)
            std::erase(list, node);
        const int size = static_cast<int>(expected[to].size());
        const int below = random.between(0, 1) ? size : random.between(0, size);
        layers[to]->insert(below, node);
        expected[to].insert(expected[to].begin() + below, node);
        // Comparing only now and then lets moves pile up between two readings of the children.
        if (move % 37 == 0) {
            ASSERT_TRUE(layers[0]->children() == expected[0] &&
                        layers[1]->children() == expected[1]);
        }
    }
}

TEST(Tree, InsertsByDepth) {
    test::Stage stage;
    const auto layer = stage.root.addGroup();
    // The two equal depths must both be kept; which of them comes first is not checked here.
    for (const double z : {5, 1, 9, 5, 3}) {
        const auto node = stage.root.addGroup();
        node->z = z;
        layer->insertByDepth(node);
    }
    std::vector<double> depths;
    for (const auto& child : layer->children())
        depths.push_back(child->z);
    EXPECT_THAT(depths, testing::ElementsAre(1, 3, 5, 5, 9));
}

// Children leave a layer by depth from among gaps, ties and depths changed where they stand.
TEST(Tree, LeavesALayerByDepthInAnyOrder) {
    test::Stage stage;
    const auto layer = stage.root.addGroup();
    const auto pool = stage.root.addGroup();
    std::vector<Handle<Node>> nodes;
    for (int i = 0; i < 300; ++i)
        nodes.emplace_back(pool->addGroup({static_cast<double>(i), 0}));
    std::vector<Handle<Node>> expected;

    Random random;
    for (int round = 0; round < 400; ++round) {
        for (int coming = random.between(0, 40); coming > 0; --coming) {
            const Handle<Node>& node = nodes[random.between(0, 299)];
            // A node already in the layer is passed over, or the expected list would hold it
            // twice.
            if (node->parent() == layer.get())
                continue;
            node->z = random.between(0, 20);
            layer->insertByDepth(node);
            // Where the layer puts it, which out of order need not be after every shallower one.
            expected.insert(expected.begin() +
                                static_cast<std::ptrdiff_t>(placeByDepth(expected, node->z)),
                            node);
        }
        // Every fifth round one child gets a new depth without being moved, so the layer is no
        // longer sorted. Children must still be found and taken out from there.
        if (round % 5 == 4 && !expected.empty())
            expected[random.between(0, static_cast<int>(expected.size()) - 1)]->z = -1;
        for (int leaving = random.between(0, 40); leaving > 0 && !expected.empty(); --leaving) {
            const auto place = random.between(0, static_cast<int>(expected.size()) - 1);
            pool->insert(expected[place]);
            expected.erase(expected.begin() + place);
        }
        ASSERT_TRUE(layer->children() == expected) << "round " << round;
        if (round % 50 == 49) {
            // Sorting has to be stable to match: children of equal depth keep the order they had.
            layer->sortByDepth();
            std::ranges::stable_sort(expected, {}, &Node::z);
        }
    }
}

TEST(Tree, BoundsFollowAnchorsScalesAndMirroring) {
    test::Stage stage;
    const auto group = stage.root.addGroup({100, 50});
    group->xScale = -2;
    // Anchored at its left and bottom edges, the rectangle spans 10 to 30 across and -10 to 0 down
    // within the group. Scaled by -2 and moved by 100, its sides land on 80 and 40, so the box
    // starts at 40 and is 40 wide. Back the other way, (80 - 100) / -2 = 10.
    group->addRect({10, 0}, {20, 10})->setAnchor(0, 1);
    EXPECT_EQ(group->contentBounds(), (Box{40, 40, 40, 10}));
    EXPECT_EQ(group->contentToLocal({80, 60}), (Vec2{10, 10}));
}

TEST(Text, WrapsShrinksAndIsNeverMarkup) {
    test::Stage stage;
    const auto make = [&](const char* text, TextStyle style) {
        return stage.root.addText(text, {}, style);
    };
    const char* words = "the bakery needs a road and fresh water";
    const auto plain = make(words, {});
    const auto wrapped = make(words, {.wrapWidth = 200});
    EXPECT_GT(plain->width, 300);
    EXPECT_EQ(wrapped->width, 200);
    EXPECT_DOUBLE_EQ(wrapped->height, 2 * plain->height);
    // A greatest width shrinks the text instead of wrapping it, and may end up to 10 units below
    // the limit.
    EXPECT_NEAR(make(words, {.maxWidth = 200})->width, 195, 5);
    // A single word wider than the line has no space to wrap at, and must still stay within the
    // width.
    EXPECT_LE(make("Donaudampfschifffahrt", {.wrapWidth = 100})->linesBox().width, 100);
    // Korean is broken between its words, though another syllable would fit on the line.
    const double word = make("가나다", {})->width;
    // The line has room for 1.8 words. The tolerance of a fifth is less than one syllable, a third
    // of the word, so a syllable pulled up from the next word would fail.
    EXPECT_NEAR(make("가나다 가나다", {.wrapWidth = 1.8 * word})->linesBox().width, word, word / 5);
    // Tags are shown letter by letter, which makes the text far wider than its x.
    EXPECT_GT(make("<b>x</b>", {})->width, 3 * make("x", {})->width);
    // Bytes that are not valid UTF-8 still give something visible.
    EXPECT_GT(make("\xff\xfe", {})->width, 0);
}

TEST(Text, TheNumberFaceKeepsAFiguresSeparatorsCloseToItsDigits) {
    test::Stage stage;
    const auto make = [&](const char* text, const char* font) {
        return stage.root.addText(text, {}, {.font = font, .size = 32});
    };
    const auto width = [&](const char* text, const char* font) {
        return make(text, font)->linesBox().width;
    };
    const char* figures = "fonts/fffforwa.ttf";
    // Its digits are all as wide; its comma and full stop were once as wide as they.
    const double digit = width("11", figures) - width("1", figures);
    for (const char* separator : {",", "."}) {
        const std::string number = std::string("1") + separator + "490";
        EXPECT_LT(width(number.c_str(), figures) - width("1490", figures), digit * 0.6) << number;
    }
    // Only between digits, and only in that face.
    EXPECT_NEAR(width("a,b", figures) - width("ab", figures), digit, 0.5);
    EXPECT_GT(width("1,490", systemFont) - width("1490", systemFont), 0);

    // The caret and a tap still find the letters of the text as given.
    const auto number = make("12,345", figures);
    // Offset 2 stands before the comma and 3 after it, so this is the comma's own width, about
    // half a digit. The next pair measures the digit 3, which keeps its full width.
    EXPECT_NEAR(number->caretPosition(3) - number->caretPosition(2), digit / 2, digit / 4);
    EXPECT_NEAR(number->caretPosition(4) - number->caretPosition(3), digit, 0.5);
    EXPECT_EQ(number->offsetAt(number->caretPosition(4) + 1), 4U);
    // A tap beyond the last letter gives the end of the text.
    EXPECT_EQ(number->offsetAt(number->caretPosition(6) + 5), 6U);
}

}  // namespace
}  // namespace varnholt
