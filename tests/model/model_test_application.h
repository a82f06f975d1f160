#pragma once
// model_test_application.h: the QCoreApplication that tests of signals across
// threads need for an event loop, made on first use. A core application, not a
// GUI one: the model then fits its columns by character count, as in batch runs.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace dorvak::test {

inline QCoreApplication& coreApplication()
{
    static int argc = 1;
    static char name[] = "model_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return application ? *application : *QCoreApplication::instance();
}

/// Runs the event loop until `done` holds or `milliseconds` pass; returns `done()`.
inline bool processEventsUntil(const std::function<bool()>& done, int milliseconds = 10000)
{
    coreApplication();
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return done();
}

} // namespace dorvak::test
