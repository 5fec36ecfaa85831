// The one QApplication of a window test program, created on first use and
// always headless.
#pragma once

#include <QApplication>
#include <QtGlobal>

namespace velmo::testing {

inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "velmo-tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: Qt's own static objects (input devices) must not
    // outlive it at program exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace velmo::testing
