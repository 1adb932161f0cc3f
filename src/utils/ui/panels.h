#pragma once

#include "utils/ui/kit.h"

namespace varnholt::ui {

/// A rounded rectangle of dark grey.
Handle<Rect> addPanel(Group& group, Vec2 size, Vec2 centre = {}, double strokeWidth = 1,
                      double cornerRadius = 5);
/// The framed backdrop that a strip of tabs opens into.
void addFolderPanel(Group& group, Vec2 centre, Vec2 size);
/// An invisible rectangle that takes touches.
Handle<Rect> addTouchArea(Group& group, Vec2 centre, Vec2 size);

/// Empties a group, unless it is gone.
void cleanGroup(const Handle<Group>& group);
/// Moves a group that is laid out for the content area to the top of the visible screen.
void centrePopup(const Kit& kit, Group& group);

/// Darkens the whole screen and swallows its taps, and its touches unless `onTouch` is given.
Handle<Rect> createScreenLock(Group& group, double alpha = 0.9, TouchHandler onTouch = {});

enum class Pointing { Down, Left, Right };

/// A chevron button without a listener. `size` is as it lies when it points down.
Handle<Group> getChevron(const Kit& kit, Group& parent, Vec2 centre, Vec2 size, Pointing direction,
                         bool noBackground = false);
/// Five stars, 120 by 24, filled up to `rating`.
Handle<Group> get5StarRatingImage(const Kit& kit, Group& parent, Vec2 centre, double rating);

/// Calls `action` when a touch ends on the object, wherever it began. The object takes every touch,
/// so inside a scroll view use `whenTapped`.
void whenTouchEnds(Node& node, Action action);
/// Calls `action` at a tap, and lets drags pass.
void whenTapped(Node& node, Action action);

/// The cross that closes something, acting when a touch ends on it.
Handle<Image> addCloseCross(const Kit& kit, Group& parent, Vec2 centre, Action onClose,
                            double side = 40, Colour tint = Colour::grey(0.3));

}  // namespace varnholt::ui
