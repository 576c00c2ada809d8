#pragma once
// The game's pictures, all drawn by us. Most are painted in code at whatever
// size and pixel density they are shown, so they stay sharp on any screen;
// the two photographs (About, and the entertainment page's) are JPEGs kept
// in the resources.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace pictures {

// Names: "logo", "face.laughing", "face.tearful", "face.bewildered",
// "face.shocked", "glyph.hardware", "glyph.software", "glyph.disco",
// "glyph.bank", "splash.background", "splash.inset", "about.photo";
// the simulated computer's "icon.computer", "icon.doom", "icon.antivirus",
// "icon.recycle", "icon.internet", "icon.harddisk", "icon.cdrom",
// "icon.floppy", "icon.soundcard", "icon.speakers", "icon.modem",
// "browser.logo", "portal.member", "dosug.banner", "dosug.photo" and the
// animated "scan.search".
// size is in logical pixels; the pixmap carries devicePixelRatio.
// frame selects the picture of an animation (0 for still pictures).
QPixmap Draw(const QString& name, QSize size, qreal devicePixelRatio, int frame = 0);

// Starts drawing a still picture on a thread of its own, for the first
// Draw of the same name, size and density, which then takes it (waiting if
// it is not done yet). The splash's pictures are drawn so while the toolkit
// sets up the window that shows them. Photographs are not drawn ahead.
void DrawAhead(const QString& name, QSize size, qreal devicePixelRatio);

// Number of frames of an animated picture (1 for still ones) and the time
// each frame stays on screen (0 for still ones). Draw takes any frame number
// and wraps it round the frame count.
int FrameCount(const QString& name);
int FrameMs(const QString& name);

}  // namespace pictures
