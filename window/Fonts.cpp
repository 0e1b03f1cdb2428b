#include "window/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace tessivarne {

namespace {

const char digitalFamilyName[] = "DSEG14 Classic";
const char unitFamilyName[] = "DejaVu Sans";

// Where Debian's fonts-dseg puts the face, for systems whose fontconfig
// does not list it.
const char digitalFontFiles[][64] = {
    "/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf",
    "/usr/share/fonts/truetype/dseg/DSEG14Classic-Regular.ttf",
};

// Cell widths in em: DSEG's digits and letters, and the monospaced fallback's.
const qreal digitalCellWidth = 0.815;
const qreal fallbackCellWidth = 0.602;
// DSEG's colon, point and space take almost no room; in the fallback they
// take a full cell. Condensing a little more keeps captions such as
// "Inertial Mass:" inside their boxes.
const qreal fallbackPunctuationAllowance = 0.85;

bool findDigitalFace()
{
    if (QFontDatabase::families().contains(QLatin1String(digitalFamilyName)))
        return true;
    bool loaded = false;
    for (const char* file : digitalFontFiles) {
        if (!QFile::exists(QLatin1String(file)))
            continue;
        const int id = QFontDatabase::addApplicationFont(QLatin1String(file));
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(digitalFamilyName)))
            loaded = true;
    }
    return loaded;
}

int pixels(qreal pixelSize)
{
    return qMax(1, qRound(pixelSize));
}

}  // namespace

bool digitalFaceAvailable()
{
    static const bool available = findDigitalFace();
    return available;
}

QString digitalFamily()
{
    return QLatin1String(digitalFamilyName);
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
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("Monospace")});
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
    font.setFamilies(
        {QLatin1String(unitFamilyName), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels(pixelSize));
    font.setBold(bold);
    return font;
}

}  // namespace tessivarne
