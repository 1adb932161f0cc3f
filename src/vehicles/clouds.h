#pragma once

#include "platform/display/fwd.h"
#include "platform/time/scope.h"

namespace varnholt {

class CityView;

/// A frame of the clouds' sheet, from 1 to 8.
PicturePtr cloudPicture(Display& display, int frame);

/// The clouds that drift over the map while the weather setting is on.
class Clouds {
public:
    explicit Clouds(CityView& view);
    ~Clouds();

    /// As many as the frame rate allows, one every five seconds.
    void addClouds();
    void removeClouds();
    /// They thin out as the player zooms in.
    void setCloudAlpha();

private:
    void startCloud();

    CityView& view;
    Handle<Group> layer;
    double zoomSeen = 0;
    Scope scope;
};

}  // namespace varnholt
