// gui_test_main.cpp: main() of the window test programs: one QApplication on
// the offscreen platform for every test, with settings and data folders of
// their own so no test touches the user's files. A dialog that nobody answers
// within a few seconds fails the running test and is closed, so a test that
// provokes an unexpected question fails instead of hanging.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir home;
    setenv("XDG_CONFIG_HOME", qPrintable(home.path() + QStringLiteral("/config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.path() + QStringLiteral("/data")), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(home.path()), 1);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Dorvak"));
    QApplication::setApplicationName(QStringLiteral("Dorvak Professional"));
    QTimer watchdog;
    QPointer<QWidget> waiting;
    QElapsedTimer since;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != waiting) {
            waiting = modal;
            since.start();
            return;
        }
        if (modal && since.elapsed() > 5000) {
            const QObject* label = modal->findChild<QObject*>(QStringLiteral("qt_msgbox_label"));
            const QString text = label ? label->property("text").toString() : QString();
            ADD_FAILURE() << "an unanswered dialog: " << modal->metaObject()->className() << " "
                          << text.toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    watchdog.start(250);
    return RUN_ALL_TESTS();
}
