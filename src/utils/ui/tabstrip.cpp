/*
 * Switches between pages by a row of buttons. A press goes through handlePress, which may ignore
 * it, to select, which changes the current index at once and leaves drawing and fading to
 * showCurrent shortly after. prepare fills a page at most once until it is invalidated. Code that
 * calls select directly is not held up by the lock or by a running switch.
 */
#include "utils/ui/tabstrip.h"

namespace varnholt::ui {

namespace {
constexpr double pillGap = 8;
}  // namespace

TabStrip::TabStrip(Display& display, const Kit& kit, TabStripOptions options)
    : Group(display), selected(options.first), onSelect(std::move(options.onSelect)),
      fadeTime(options.fadeTime) {
    const Box& box = options.box;
    const double gap = options.isPills ? pillGap : 0;
    // The last tab has no gap behind it, hence the added one: four pills in 600 give a pitch of
    // 152 and a width of 144, and 4 * 144 + 3 * 8 = 600.
    const double pitch = options.tabWidth
                             ? *options.tabWidth + gap
                             : (box.width + gap) / static_cast<double>(options.tabs.size());
    const Vec2 size{pitch - gap, box.height};

    Vec2 centre{box.x + size.x / 2, box.centre().y};
    for (Tab& tab : options.tabs) {
        const std::size_t index = pages.size();
        const auto button = newTabButton(kit, *this,
                                         {.position = centre,
                                          .size = size,
                                          .text = std::move(tab.label),
                                          .fontSize = options.fontSize,
                                          .isTabStrip = !options.isPills,
                                          .noCorners = options.isPills,
                                          .icon = std::move(tab.icon),
                                          .iconSize = options.iconSize,
                                          .onRelease = [this, index] { handlePress(index); }});
        button->setSelected(index == selected);
        pages.push_back({.button = button, .draw = std::move(tab.draw)});
        centre.x += pitch;
    }
    for (Page& page : pages) {
        page.group = addGroup();
        page.group->isVisible = &page == &pages.at(selected);
        page.group->alpha = page.group->isVisible ? 1 : 0;
    }
}

void TabStrip::handlePress(std::size_t index) {
    if (isLocked || switching.isRunning())
        return;
    // Does nothing when it ends; it only marks the time in which further presses are ignored.
    switching = scope().after(fadeTime, [] {});
    select(index);
}

void TabStrip::select(std::size_t index) {
    // An invalidated page that is already current is therefore not redrawn from here, but by
    // prepare.
    if (index == selected)
        return;
    pages.at(index).button->setSelected(true);
    pages[std::exchange(selected, index)].button->setSelected(false);
    scope().after(1ms, [this] { showCurrent(); });
    if (onSelect)
        onSelect(index);
}

void TabStrip::prepare(std::size_t index) {
    Page& page = pages.at(index);
    // Marked before drawing, so a page that fails is not tried again until invalidated. Without a
    // draw function, the group keeps what others put in it.
    if (std::exchange(page.isDrawn, true) || !page.draw)
        return;
    page.group->clear();
    // A page that fails half way leaves the other tabs usable.
    scope().scheduler().protect([&] { page.draw(*page.group); });
}

void TabStrip::showCurrent() {
    prepare(selected);
    for (const Page& page : pages) {
        Group& group = *page.group;
        // Presses count again after `fadeTime`, but the new page fades in until one and a half
        // times that, so an earlier fade may still be running.
        group.cancelTransitions();
        if (&page == &pages[selected]) {
            group.isVisible = true;
            group.to({.time = fadeTime, .delay = fadeTime / 2, .alpha = 1});
        } else if (group.isVisible) {
            group.to({.time = fadeTime, .alpha = 0, .onComplete = [&group] {
                          group.isVisible = false;
                      }});
        }
    }
}

void TabStrip::dispose() {
    pages.clear();
    onSelect = nullptr;
    Group::dispose();
}

Handle<TabStrip> newTabStrip(const Kit& kit, Group& parent, TabStripOptions options) {
    const auto strip = parent.add<TabStrip>(kit, std::move(options));
    // Needed here because select returns early for the page that is already current.
    strip->prepare(strip->current());
    return strip;
}

}  // namespace varnholt::ui
