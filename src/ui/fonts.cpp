#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <algorithm>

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

bool HasBoldFace(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family))
    if (QFontDatabase::weight(family, style) >= QFont::Bold) return true;
  return false;
}

// The family itself, or one foundry's copy of it ("Z003 [urw]").
bool IsCopyOf(const QString& family, const QString& installed) {
  return family == installed || family.startsWith(installed + " [");
}

// The foundries that have the family in an OpenType or TrueType file, as
// fontconfig's catalogue lists them: no font file is opened to tell.
QStringList SfntFoundries(const QString& family) {
  QStringList foundries;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr);
  FcFontSet* fonts = nullptr;
  if (pattern && objects &&
      FcPatternAddString(pattern, FC_FAMILY,
                         reinterpret_cast<const FcChar8*>(family.toUtf8().constData())))
    fonts = FcFontList(nullptr, pattern, objects);
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* format = nullptr;
    FcChar8* foundry = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch) continue;
    const QByteArray kind(reinterpret_cast<const char*>(format));
    if (kind != "CFF" && kind != "TrueType") continue;
    if (FcPatternGetString(fonts->fonts[i], FC_FOUNDRY, 0, &foundry) == FcResultMatch)
      foundries << QString::fromUtf8(reinterpret_cast<const char*>(foundry));
  }
  if (fonts) FcFontSetDestroy(fonts);
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);
  return foundries;
}

// The toolkit draws a face without a bold of its own thicker when bold is
// asked for only if the face is OpenType (it reads the face's weight from
// the OS/2 table). A font installed both as Type 1 and as OpenType is listed
// once per copy, as "Z003 [urw]" and "Z003 [UKWN]", and a plain "Z003" may
// pick the Type 1 copy, whose bold looks regular: name the OpenType copy.
// Each copy is asked for its OS/2 table, which opens its file; the copies
// that fontconfig lists in OpenType files are asked first, so that a Type 1
// copy (a slow file to open, and one the screens never show) is opened only
// when no other copy answers.
QString ThickenableCopy(const QString& installed) {
  if (HasBoldFace(installed)) return {};
  const QStringList sfnt = SfntFoundries(installed);
  QStringList copies;
  for (const QString& family : QFontDatabase::families()) {
    if (!IsCopyOf(family, installed)) continue;
    const bool likely = family == installed
                            ? !sfnt.isEmpty()
                            : sfnt.contains(family.mid(installed.size() + 2).chopped(1));
    if (likely)
      copies.prepend(family);
    else
      copies.append(family);
  }
  for (const QString& family : copies)
    if (!QRawFont::fromFont(QFont(family)).fontTable("OS/2").isEmpty()) return family;
  return {};
}

const Substitute* SubstituteFor(const QString& screenFamily) {
  for (const Substitute& s : kSubstitutes)
    if (screenFamily == QLatin1String(s.screen)) return &s;
  return nullptr;
}

bool IsInstalled(const QStringList& families, const QString& installed) {
  return std::any_of(families.begin(), families.end(),
                     [&](const QString& family) { return IsCopyOf(family, installed); });
}

}  // namespace

QString FamilyToAsk(const QString& screenFamily) {
  // Worked out the first time a screen asks for the family, not at start-up:
  // finding the thickenable copy opens the font's files.
  static QHash<QString, QString> asked;
  if (const auto known = asked.constFind(screenFamily); known != asked.cend()) return *known;
  QString family = screenFamily;
  if (const Substitute* s = SubstituteFor(screenFamily))
    if (const QString copy = ThickenableCopy(s->installed); !copy.isEmpty()) family = copy;
  asked.insert(screenFamily, family);
  return family;
}

QString ResolvedFamily(const QString& screenFamily) {
  // Families that several foundries ship come back as "Z003 [urw]".
  QString family = QFontInfo(QFont(screenFamily)).family();
  const qsizetype foundry = family.indexOf(" [");
  return foundry < 0 ? family : family.left(foundry);
}

QStringList InstallFontSubstitutes() {
  // Read from the font database's list: asking the toolkit how a family
  // resolves would load a font engine and its fallbacks for each of them.
  const QStringList families = QFontDatabase::families();
  QStringList missing;
  for (const Substitute& s : kSubstitutes) {
    QFont::insertSubstitution(s.screen, s.installed);
    if (!IsInstalled(families, s.installed)) missing << s.screen;
  }
  return missing;
}
