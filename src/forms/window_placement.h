#pragma once
// Where windows go and how large they open: placed and kept inside their screen's available area,
// sized to the room a screen gives.
#include <QPoint>
#include <QRect>
#include <QSize>

class QApplication;
class QWidget;

// Where a window of this outer size (frame included) goes in a screen's available area: in the
// middle; on an axis where it is larger than the area, at the area's start (left, top), so that its
// title bar and first controls can be reached. Never outside the area's top-left corner.
QPoint PlaceInArea(const QSize& frameSize, const QRect& area);
// Where a window with this outer geometry goes so that it lies inside the area: moved by the least
// amount on an axis where it fits, at the area's start on an axis where it does not. A window
// inside the area stays where it is.
QPoint KeepInArea(const QRect& frame, const QRect& area);
// Moves a window to PlaceInArea() of its screen's available area; its size stays.
void CenterOnScreen(QWidget* window);
// The size a window whose content scrolls opens at: its natural size where `room` allows; else as
// large as the room allows, with room for the scroll bars that its content then needs (a window too
// wide for the room is made taller by a scroll bar, one too tall wider by one), never past the room.
QSize FittedWindowSize(const QSize& natural, const QSize& room, int scrollBarExtent);
// The largest length of a window, in the program's pixels, that stays within `screenLength` of the
// program's pixels at the scale factor `scale`: at a fractional scale a screen's length in the
// program's pixels is rounded, and a window of that length may reach a pixel past the screen's edge.
int LengthWithinScreen(int screenLength, qreal scale);
// The room a window has on its screen: the available area less the window's frame, in lengths that
// stay within the screen's edges (LengthWithinScreen at the screen's pixel ratio). Empty without a
// screen.
QSize WindowRoom(const QWidget* window, const QSize& frame);
// From now on every window of the application (windows and dialogs, not popups) is kept inside its
// screen's available area when it is shown (KeepInArea), also those that Qt places itself, such as a
// dialog centred over a parent larger than the screen. Sizes stay. Called once by the program's start.
void KeepWindowsOnScreen(QApplication& app);
