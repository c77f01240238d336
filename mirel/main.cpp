/*
 * Keeps the window set alive while Qt's event loop runs.
 */
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto run = mirel::start();
    return app.exec();
}
