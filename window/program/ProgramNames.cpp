#include "window/program/ProgramNames.h"

#include <QGuiApplication>

namespace tessivarne {

void nameTheProgram()
{
    QGuiApplication::setOrganizationName(QStringLiteral("Tessivarne"));
    QGuiApplication::setApplicationName(QStringLiteral("Tessivarne"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessivarne"));
}

}  // namespace tessivarne
