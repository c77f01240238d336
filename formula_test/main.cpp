/*
 * Runs the Qt event loop; run keeps what start() returns alive until the loop ends.
 */
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto run = formula_test::start();
    return app.exec();
}
