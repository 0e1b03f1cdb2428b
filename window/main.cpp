#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessivarne"));

    tessivarne::Form1 form;
    form.show();
    return app.exec();
}
