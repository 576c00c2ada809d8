#pragma once
// Where a window of the game opens: inside the screen's available area, so
// that even on a small screen at a large scale factor (a low-vision player's
// set-up) its title strip, the part a borderless window is dragged by, is on
// the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a window's frame of the given size in the available
// area: centred along each side where the frame fits, and where it does not,
// at the area's left or top edge, so that its top-left corner and title are
// on the screen and the rest can be dragged into view.
QPoint FrameTopLeft(const QRect& available, const QSize& frame);

// Places a top-level window by FrameTopLeft in its screen's available area
// when it is first shown, its frame as the window system gives it then.
// Afterwards it stays wherever the player has put it.
void PlaceWhenFirstShown(QWidget& window);
