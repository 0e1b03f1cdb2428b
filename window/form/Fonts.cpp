#include "window/form/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringList>

namespace tessivarne {

namespace {

const char digitalFamilyName[] = "DSEG14 Classic";
const char unitFamilyName[] = "DejaVu Sans";

// Cell widths in em: DSEG's digits and letters, and the monospaced fallback's.
const qreal digitalCellWidth = 0.815;
const qreal fallbackCellWidth = 0.602;
// DSEG's colon, point and space take almost no room; in the fallback they
// take a full cell. Condensing a little more keeps captions such as
// "Inertial Mass:" inside their boxes.
const qreal fallbackPunctuationAllowance = 0.85;

// True when the face comes from a font file. A workaround for Qt 6.4 (seen
// in 6.4.2): where fontconfig finds no font at all, QRawFont::fromFont()
// still gives a face that is valid, draws every character as a box, claims
// to have them all (supportsCharacter() is true), and has no family name:
// QRawFont::familyName() then reads the first of an empty list of families
// and the program crashes. Such a face has none of a font file's tables, so
// asking for its character map tells it apart before any other question.
// No later Qt is known to mend it, so the check is made with every Qt (see
// docs/qt-workarounds.md).
bool isInstalledFace(const QRawFont& face)
{
    return face.isValid() && !face.fontTable("cmap").isEmpty();
}

// True when the face draws every printable ASCII character itself, so no
// caption or button text shows a box or borrows another face's glyph.
bool drawsEveryCharacter(const QRawFont& face)
{
    if (!isInstalledFace(face))
        return false;
    for (char32_t c = 0x20; c <= 0x7E; ++c) {
        if (!face.supportsCharacter(c))
            return false;
    }
    return true;
}

// True when the face is the family asked for, not a stand-in.
bool isFamily(const QRawFont& face, const QString& family)
{
    return isInstalledFace(face) && face.familyName().compare(family, Qt::CaseInsensitive) == 0;
}

QRawFont faceFor(const QString& family, QFont::StyleHint hint)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(16);
    return QRawFont::fromFont(font);
}

// The family to ask for in place of a missing face: the first of `wanted`
// that is installed and draws every character; else the face the system
// gives for `generic` (fontconfig's "sans-serif" or "monospace"), if it
// does; else the first installed family that does, a fixed-pitch one for a
// monospaced hint if there is one. Empty when no face draws every character.
QString familyWithEveryCharacter(const QStringList& wanted, const QString& generic, QFont::StyleHint hint)
{
    for (const QString& family : wanted) {
        const QRawFont face = faceFor(family, hint);
        if (isFamily(face, family) && drawsEveryCharacter(face))
            return family;
    }
    // The system's choice may be any face, so it is checked too.
    const QRawFont systems = faceFor(generic, hint);
    if (drawsEveryCharacter(systems))
        return systems.familyName();

    QString first;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        const QRawFont face = faceFor(family, hint);
        if (!isFamily(face, family) || !drawsEveryCharacter(face))
            continue;
        if (hint != QFont::Monospace || QFontDatabase::isFixedPitch(family))
            return family;
        if (first.isEmpty())
            first = family;
    }
    return first;
}

// Worked out once: the installed faces do not change while the program runs.
const QString& digitalFallbackFamily()
{
    static const QString family =
        familyWithEveryCharacter({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")},
                                 QStringLiteral("monospace"), QFont::Monospace);
    return family;
}

const QString& unitFamily()
{
    static const QString family =
        familyWithEveryCharacter({QLatin1String(unitFamilyName), QStringLiteral("Liberation Sans")},
                                 QStringLiteral("sans-serif"), QFont::SansSerif);
    return family;
}

int pixels(qreal pixelSize)
{
    return qMax(1, qRound(pixelSize));
}

}  // namespace

bool digitalFaceAvailable()
{
    static const bool available = QFontDatabase::families().contains(QLatin1String(digitalFamilyName));
    return available;
}

QStringList missingFaceNotes()
{
    const auto note = [](const char* family, const char* package, const char* use, const QString& standIn) {
        const QString missing = QStringLiteral("the font %1 (package %2) is missing")
                                    .arg(QLatin1String(family), QLatin1String(package));
        if (standIn.isEmpty())
            return missing
                + QStringLiteral("; no installed font has every character, so %1 may show boxes")
                      .arg(QLatin1String(use));
        return missing + QStringLiteral("; %1 use %2 instead").arg(QLatin1String(use), standIn);
    };
    QStringList notes;
    if (!digitalFaceAvailable())
        notes << note(digitalFamilyName, "fonts-dseg", "the captions, inputs and displays",
                      digitalFallbackFamily());
    if (unitFamily().compare(QLatin1String(unitFamilyName), Qt::CaseInsensitive) != 0)
        notes << note(unitFamilyName, "fonts-dejavu-core", "the units and buttons", unitFamily());
    return notes;
}

QFont digitalFont(qreal pixelSize, bool bold, int widthPercent)
{
    QFont font;
    if (digitalFaceAvailable()) {
        font.setFamilies({QLatin1String(digitalFamilyName)});
        if (widthPercent != 100)
            font.setStretch(qBound(1, widthPercent, 4000));
        // DSEG's space is a fifth of an em; make words stand apart.
        font.setWordSpacing(pixelSize / 4.0);
    } else {
        if (!digitalFallbackFamily().isEmpty())
            font.setFamilies({digitalFallbackFamily()});
        font.setStyleHint(QFont::Monospace);
        const int stretch =
            qRound(widthPercent * digitalCellWidth / fallbackCellWidth * fallbackPunctuationAllowance);
        if (stretch < 100)
            font.setStretch(qMax(1, stretch));
    }
    font.setPixelSize(pixels(pixelSize));
    font.setBold(bold);
    return font;
}

QFont unitFont(qreal pixelSize, bool bold)
{
    QFont font;
    if (!unitFamily().isEmpty())
        font.setFamilies({unitFamily()});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels(pixelSize));
    font.setBold(bold);
    return font;
}

QFont fittedFont(const QFont& font, const QString& text, qreal width, bool centred)
{
    const auto fits = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        const QRectF ink = metrics.tightBoundingRect(text);
        const qreal start = centred ? (width - metrics.horizontalAdvance(text)) / 2 : 0;
        return start + ink.left() >= 0 && start + ink.right() <= width;
    };
    if (text.isEmpty() || width <= 0 || fits(font))
        return font;
    // Condense a step at a time: the ink narrows with the stretch, but not
    // in proportion (glyphs are placed on whole pixels).
    QFont fitted = font;
    for (int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch(); stretch > 1;) {
        fitted.setStretch(--stretch);
        if (fits(fitted))
            break;
    }
    return fitted;
}

}  // namespace tessivarne
