#pragma once

#include "core/overlayresult.h"
#include "platform/display/fwd.h"
#include "platform/time/scheduler.h"
#include "utils/gamecontext.h"

#include <string>

namespace varnholt {

class AmbientLife;
class City;
class CityView;
class MapSaver;
class Scope;

using Currency = result::Exchange::Currency;

/// The few things that an overlay may ask of the map scene beneath it.
class MapScene {
public:
    /// Shows a translated text on the message bar, and writes it to the advisor's log.
    virtual void addMessage(const std::string& text, Millis time) = 0;
    /// Flies up to 25 coins or ingots to their counter.
    virtual void animateResourcesIcon(Currency kind, double count) = 0;

    /// Replaces the live map by a blurred still of it, and gives the still.
    virtual Handle<Image> setScreenCapture() = 0;
    virtual void removeScreenCapture() = 0;

    /// Switches the eye tool off, and gives its button the look of `enhancedEyeTool`.
    virtual void setEyeTool() = 0;

    /// Starts a visit. The scene closes the overlay once the city has loaded, or failed to.
    virtual void visitCity(const CityRow& row) = 0;

    /// For the delayed actions that must outlive the overlay that starts them.
    virtual Scope& sceneScope() = 0;

protected:
    ~MapScene() = default;
};

/// What an overlay about the city is handed. All of it lasts for the whole run.
struct CityContext : GameContext {
    City& city;
    CityView& cityView;
    AmbientLife& ambientLife;
    MapSaver& mapSaver;
    MapScene& mapScene;
};

}  // namespace varnholt
