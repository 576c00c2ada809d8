#pragma once
// The screens name Windows fonts; each is mapped to an installed free font
// with Cyrillic glyphs.
#include <QString>
#include <QStringList>

// Installs the substitutions. Returns the names whose substitute the toolkit
// did not find, so start-up can say which fonts are missing.
QStringList InstallFontSubstitutes();

// The family the toolkit really uses for a family named by the screens.
QString ResolvedFamily(const QString& screenFamily);

// The family to put in a font for a family named by the screens. Usually the
// name itself, which the substitutions resolve; for a substitute without a
// bold face of its own, the copy of it the toolkit can thicken when bold is
// asked for (worked out once, the first time the family is asked for).
QString FamilyToAsk(const QString& screenFamily);
