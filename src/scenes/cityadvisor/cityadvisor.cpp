/*
 * Puts three pages, drawn by the functions in pages.h, into the tabs of one overlay frame. The
 * pages share the frame's body, and the first can also close the overlay with a result.
 */
#include "scenes/cityadvisor/cityadvisor.h"

#include "scenes/cityadvisor/pages.h"
#include "scenes/citycontext.h"
#include "utils/ui/overlayframe.h"

namespace varnholt {

CityAdvisor::CityAdvisor(CityContext& game) : Overlay(game, "cityadvisor") {
    const auto frame = ui::newOverlayFrame(
        kit, *view, {.heading = kit.translate("city advisor"), .onClose = [this] { close(); }});
    const Box body = frame->body();
    // Closing with the resource as the result leaves it to whoever opened the overlay to act on
    // it.
    const auto fixIt = [this](Resource resource) { close(result::Fixit{resource}); };
    frame->addTabs(
        {.tabs = {{.label = kit.translate("INFO"),
                   .draw = [&game, body,
                            fixIt](Group& page) { drawAdvicePage(game, page, body, fixIt); }},
                  {.label = kit.translate("HISTORY"),
                   .draw = [&game, body](Group& page) { drawLogPage(game, page, body); }},
                  {.label = kit.translate("BUILDINGS"), .draw = [&game, body, this](Group& page) {
                       // Takes the overlay's whole view as well, since a building's details open
                       // there and not inside the page.
                       drawKindsPage(game, page, body, *view);
                   }}}});
}

}  // namespace varnholt
