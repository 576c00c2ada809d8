#pragma once
// What assistive technology (a screen reader, through AT-SPI) is told about
// the game's windows: each window a frame or a dialog, each control built from
// a table row with its role, and a press for whatever the player can click.
// The names come from the rows (TFormView sets them); the press runs the
// same handler a click runs, through the view's guard.

// Installs the interfaces for the game's widgets; once, whoever calls first.
void InstallAccessibility();
