/*
 * Keeps the started windows alive while the Qt event loop runs.
 */
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Declared after app, so the windows are destroyed before QApplication is.
    auto run = kvintor::start();
    return app.exec();
}
