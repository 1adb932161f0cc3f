#pragma once

// Enough of the display for a header that only holds or passes its objects.

#include "platform/display/handle.h"

#include <memory>

namespace varnholt {

class Circle;
class Display;
class Emitter;
class Group;
class Image;
class Line;
class Mesh;
class Node;
class Picture;
class Polygon;
class Rect;
class ScrollView;
class Shape;
class Sheet;
class Sprite;
class Text;
class TextField;
struct TouchEvent;

using PicturePtr = std::shared_ptr<const Picture>;
using SheetPtr = std::shared_ptr<const Sheet>;

}  // namespace varnholt
