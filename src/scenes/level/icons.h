/*
 * Names the frames of the icon sheet, and declares the helpers that fetch one as a picture or
 * place it in a group.
 */
#pragma once

#include "core/constants.h"
#include "platform/display/fwd.h"
#include "platform/maths.h"

namespace varnholt {

/// The round buttons of "images/icons.png", by frame number.
enum class Icon : unsigned char {
    // The rest count on from here, so Cross is 2 and Advert 39. A name put in or taken out midway
    // shifts those after it to other pictures.
    Tick = 1,
    Cross,
    Build,
    Tools,
    Delete,
    Screenshot,
    GridView,
    Mirror,
    Help,
    Eye,
    Settings,
    Advisor,
    Upgrade,
    Texture,
    More,
    BlockModeOn,
    Water,
    BlockModeOff,
    Achievements,
    Statistics,
    Leaderboard,
    Home,
    AddFriend,
    Friend,
    Offline,
    Notifications,
    RoadUpgrade,
    Road,
    Warehouse,
    Play,
    Recentre,
    HideHud,
    CityMap,
    EyeWithCategories,
    Ratings,
    Path,
    PathUpgrade,
    Bulldoze,
    Advert,
};

PicturePtr iconPicture(Display& display, Icon icon);
Handle<Image> addIcon(Group& parent, Icon icon, Vec2 centre = {}, double side = _iconSize);

}  // namespace varnholt
