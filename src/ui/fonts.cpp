#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRawFont>

namespace {
struct Substitute {
  const char* screen;
  const char* installed;  // from fonts-liberation2 and fonts-urw-base35
};
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Monotype Corsiva", "Z003"},
    {"Book Antiqua", "P052"},
    {"Courier New", "Liberation Mono"},
};

// Screen family -> the copy of its substitute to ask for by name.
QHash<QString, QString>& Thickenable() {
  static QHash<QString, QString> families;
  return families;
}

bool HasBoldFace(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family))
    if (QFontDatabase::weight(family, style) >= QFont::Bold) return true;
  return false;
}

// The toolkit draws a face without a bold of its own thicker when bold is
// asked for only if the face is OpenType (it reads the face's weight from
// the OS/2 table). A font installed both as Type 1 and as OpenType is listed
// once per copy, as "Z003 [urw]" and "Z003 [UKWN]", and a plain "Z003" may
// pick the Type 1 copy, whose bold looks regular: name the OpenType copy.
QString ThickenableCopy(const QString& installed) {
  if (HasBoldFace(installed)) return {};
  for (const QString& family : QFontDatabase::families()) {
    if (family != installed && !family.startsWith(installed + " [")) continue;
    if (!QRawFont::fromFont(QFont(family)).fontTable("OS/2").isEmpty()) return family;
  }
  return {};
}

}  // namespace

QString FamilyToAsk(const QString& screenFamily) {
  return Thickenable().value(screenFamily, screenFamily);
}

QString ResolvedFamily(const QString& screenFamily) {
  // Families that several foundries ship come back as "Z003 [urw]".
  QString family = QFontInfo(QFont(screenFamily)).family();
  const qsizetype foundry = family.indexOf(" [");
  return foundry < 0 ? family : family.left(foundry);
}

QStringList InstallFontSubstitutes() {
  QStringList missing;
  for (const Substitute& s : kSubstitutes) {
    QFont::insertSubstitution(s.screen, s.installed);
    if (ResolvedFamily(s.screen) != s.installed) missing << s.screen;
    else if (const QString copy = ThickenableCopy(s.installed); !copy.isEmpty())
      Thickenable().insert(s.screen, copy);
  }
  return missing;
}
