#pragma once
// What assistive technology (a screen reader, through AT-SPI) is told about
// the game's windows: each window a frame or a dialog, each control built from
// a table row with its role, and a press for whatever the player can click.
// The names come from the rows (TFormView sets them); the press runs the
// same handler a click runs, through the view's guard.

#include <QWidget>

// Installs the interfaces for the game's widgets, and keeps the toolkit from
// telling a screen reader about controls nobody can see (a hidden window's
// clock running, the desktop's chat before the computer is bought); once,
// whoever calls first.
void InstallAccessibility();

// Whether the toolkit tells assistive technology about the event: not about
// a control nobody can see (except its going out of sight), nor about a
// decoration.
bool ToldToAssistiveTechnology(const class QAccessibleEvent& event);

// A window's notice board for a screen reader: an empty widget that shows
// itself each time it has something to say, which a screen reader reads out
// as a notification (the cash after a purchase). It draws nothing and takes
// no input.
class TNotice : public QWidget {
 public:
  explicit TNotice(QWidget* window);
  void Say(const QString& text);
};
