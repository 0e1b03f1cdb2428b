#include "platform/UserLocale.h"
#include "window/Controller.h"
#include "window/Form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivarne"));
    QApplication::setDesktopFileName(QStringLiteral("tessivarne"));

    // Numbers are read and written in the user's locale.
    tessivarne::NumberLocale::setCurrent(tessivarne::userNumberLocale());

    tessivarne::Form1 form;
    tessivarne::Controller controller(form);
    form.show();
    return app.exec();
}
