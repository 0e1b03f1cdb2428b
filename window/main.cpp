#include "Controller.h"
#include "Form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivarne"));
    QApplication::setDesktopFileName(QStringLiteral("tessivarne"));

    tessivarne::Form1 form;
    tessivarne::Controller controller(form);
    form.show();
    return app.exec();
}
