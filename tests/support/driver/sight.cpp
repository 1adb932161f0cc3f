/*
 * Finds out what the screen shows by walking the display tree, and builds on that the commands
 * that look, wait, tap and take pictures. The walk goes in drawing order, so later entries lie
 * above earlier ones, and the tapping commands rely on this. Each command makes a new Sight, since
 * one is only a snapshot of its moment.
 */
#include "support/driver/sight.h"

#include "support/driver/driver.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace varnholt::test {

namespace {

using Sightings = std::vector<Sighting>;

/// A touch on it is heard, by itself or by one of its groups: without a listener, a rectangle
/// over the whole screen, such as the tutorial's spotlight, lets the touches through.
bool isHeard(const Node& node) {
    for (const Node* link = &node; link; link = link->parent())
        if (link->listens())
            return true;
    return false;
}

void look(Node& node, const Transform& parentToContent, Box window, const SightOptions& options,
          Sight& sight) {
    // Returning here leaves out the whole subtree, not just the node.
    if (!node.isVisible || node.alpha <= 0 || (options.skips && options.skips(node)))
        return;
    const Transform toContent = parentToContent * node.transform();
    // The window is a copy, so a clip narrows it for this node and its children but not for its
    // siblings. Nested clips add up.
    if (const Box* clip = node.clip())
        window = intersect(window, toContent.around(*clip));
    // Keeps the full box beside the visible part, and aims at the middle of the latter. For a
    // picture from x 0 to 100 in a window that ends at 60, the aim is at 30, where a tap still
    // meets it.
    const auto note = [&](Sightings& list, const std::string& name, const Box& localBox) {
        const Box box = toContent.around(localBox);
        const Box shown = intersect(box, window);
        const bool isSeen = !name.empty() && shown.width > 0 && shown.height > 0;
        if (isSeen)
            list.push_back({name, box, shown.centre(), shown});
        return isSeen;
    };

    if (const Group* group = node.asGroup()) {
        for (const Handle<Node>& child : group->children())
            look(*child, toContent, window, options, sight);
    } else if (auto* image = dynamic_cast<Image*>(&node)) {
        if (const PicturePtr& picture = image->shown())
            note(sight.images, picture->name(), image->box());
    } else if (const auto* text = dynamic_cast<Text*>(&node)) {
        // back() is this text only because note has just added it. Letters set at 20 and shrunk to
        // 15 give 0.75; a size of 0 is kept out of the division.
        if (note(sight.texts, text->text(), text->linesBox()) && text->style().size > 0)
            sight.texts.back().lettersShare = text->letterSize() / text->style().size;
    } else if (options.stopsAtLocks && dynamic_cast<Rect*>(&node) && isHeard(node)) {
        // A rectangle without bounds gets an empty box and so never counts as a lock.
        const Box box = toContent.around(node.localBounds().value_or(Box{}));
        if (box.width >= contentSize.x && box.height >= contentSize.y) {
            // All that was gathered so far is drawn below the lock. What follows lies above it and
            // is kept.
            sight.texts.clear();
            sight.images.clear();
        }
    }
}

// Any part of a text will do here, while the press commands want the whole of it.
bool showsText(Driver& driver, const std::string& part) {
    return std::ranges::any_of(Sight(driver.display()).texts, [&](const Sighting& text) {
        return text.name.find(part) != std::string::npos;
    });
}

bool showsImage(Driver& driver, const std::string& name) {
    return std::ranges::count(Sight(driver.display()).images, name, &Sighting::name) > 0;
}

// Values are rounded to tenths, and the limits below match that: a cut of less than 0.05 or a
// share of 0.995 and more would hardly show in the rounded numbers.
Json listed(const Sightings& sightings, const char* key) {
    const auto rounded = [](double value) { return std::round(value * 10) / 10; };
    Json list = Json::array();
    for (const auto& [name, box, aim, shown, lettersShare] : sightings) {
        Json seen{{key, name},
                  {"x", rounded(box.centre().x)},
                  {"y", rounded(box.centre().y)},
                  {"width", rounded(box.width)},
                  {"height", rounded(box.height)}};
        // Only where a scroll area or the window cuts it, so that the usual answer stays short.
        if (shown.width < box.width - 0.05 || shown.height < box.height - 0.05)
            seen["shown"] = {rounded(shown.x), rounded(shown.y), rounded(shown.width),
                             rounded(shown.height)};
        // Only where the letters shrank to fit.
        if (lettersShare < 0.995)
            seen["letters"] = std::round(lettersShare * 100) / 100;
        list.push_back(seen);
    }
    return list;
}

Json seen(Driver& driver, const SightOptions& options = {}) {
    const Sight sight(driver.display(), options);
    return {{"texts", listed(sight.texts, "text")}, {"images", listed(sight.images, "name")}};
}

void see(Driver& driver, Arguments&, Json& answer) {
    answer.update(seen(driver));
}

// Takes the rest of the line, so the text may have spaces.
void until(Driver& driver, Arguments& arguments, Json&) {
    const std::string text = arguments.rest();
    driver.waitUntil([&] { return showsText(driver, text); }, fmt::format("the text '{}'", text));
}

/// Taps the topmost of the texts or pictures of that name, or the first drawn, such as a list's
/// top row.
Driver::Command tapOne(Sightings Sight::*list, bool isTopmost) {
    return [list, isTopmost](Driver& driver, Arguments& arguments, Json&) {
        const std::string name = arguments.rest();
        std::vector<Sighting> seen = Sight(driver.display()).*list;
        // From bottom to top becomes top to bottom, so that the search below meets the topmost
        // first.
        if (isTopmost)
            std::ranges::reverse(seen);
        const auto found = std::ranges::find(seen, name, &Sighting::name);
        if (found == seen.end())
            throw std::runtime_error(fmt::format("'{}' is not on the screen", name));
        // The aim lies in the visible part, so an entry half out of a scroll area can still be
        // tapped.
        driver.tap(found->aim);
    };
}

// Makes a pair of commands from one test. It looks once and does not wait; until is there for what
// has yet to appear.
Driver::Command demand(bool (*shows)(Driver&, const std::string&), bool expected) {
    return [=](Driver& driver, Arguments& arguments, Json&) {
        if (shows(driver, arguments.rest()) != expected)
            throw std::runtime_error(expected ? "it is not on the screen" : "it is on the screen");
    };
}

void draw(Driver& driver, Arguments&, Json&) {
    driver.display().captureScreen();
}

void shot(Driver& driver, Arguments& arguments, Json&) {
    // The path is the rest of the line, so an album folder with spaces in its name works.
    if (!driver.display().captureScreen()->pixels().savePng(arguments.rest()))
        throw std::runtime_error("cannot write the picture");
}

void stop(Driver& driver, Arguments& arguments, Json&) {
    const std::string name = arguments.word();
    // Stands before the album test, so that a script takes the same time with or without an album.
    driver.wait(1s);  // for the screen to settle
    if (driver.album.empty())
        return;
    // The folder has to exist before the picture and the JSON file are written to it.
    std::filesystem::create_directories(driver.album);
    driver.run(fmt::format("shot {}/{}.png", driver.album.string(), name));
    // What the picture shows above any screen lock, for a script that looks for overlaps.
    std::ofstream(driver.album / (name + ".json"))
        << seen(driver, {.stopsAtLocks = true}).dump(1) << '\n';
}

}  // namespace

// Starts from the stage with no transform, and with the visible part of the viewport as the
// outermost window.
Sight::Sight(Display& display, const SightOptions& options) {
    look(display.stage(), {}, display.viewport().visible(), options, *this);
}

void addSightCommands(Driver::Commands& commands) {
    commands.insert({{"see", see},
                     {"until", until},
                     {"stop", stop},
                     {"press", tapOne(&Sight::texts, true)},
                     {"press-first", tapOne(&Sight::texts, false)},
                     {"pick", tapOne(&Sight::images, true)},
                     {"pick-first", tapOne(&Sight::images, false)},
                     {"shows", demand(showsText, true)},
                     {"hides", demand(showsText, false)},
                     {"shows-image", demand(showsImage, true)},
                     {"hides-image", demand(showsImage, false)},
                     {"draw", draw},
                     {"shot", shot}});
}

}  // namespace varnholt::test
