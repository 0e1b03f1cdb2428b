#include "Fonts.h"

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

// Width of the digital face, in percent of its natural width. DSEG's cells
// are about 0.8 em wide; the captions were laid out for cells of about
// 0.5 em.
const int digitalStretch = 62;
// The monospaced fallback is narrower to begin with.
const int fallbackDigitalStretch = 85;

bool findDigitalFace()
{
    if (QFontDatabase::families().contains(QLatin1String(digitalFamilyName)))
        return true;
    bool loaded = false;
    for (const char *file : digitalFontFiles) {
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

} // namespace

bool digitalFaceAvailable()
{
    static const bool available = findDigitalFace();
    return available;
}

QString digitalFamily()
{
    return QLatin1String(digitalFamilyName);
}

QFont digitalFont(qreal pixelSize, bool bold)
{
    QFont font;
    if (digitalFaceAvailable()) {
        font.setFamilies({QLatin1String(digitalFamilyName)});
        font.setStretch(digitalStretch);
        // DSEG's space is a fifth of an em; make words stand apart.
        font.setWordSpacing(pixelSize / 4.0);
    } else {
        font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("Monospace")});
        font.setStyleHint(QFont::Monospace);
        font.setStretch(fallbackDigitalStretch);
    }
    font.setPixelSize(pixels(pixelSize));
    font.setBold(bold);
    return font;
}

QFont unitFont(qreal pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QLatin1String(unitFamilyName), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels(pixelSize));
    font.setBold(bold);
    return font;
}

} // namespace tessivarne
