// The toolkit's floor for the idle and start-up benchmarks: a Qt Widgets program with one tray
// icon and a hidden window, doing nothing. Built with the program's flags. `--show` shows the
// window at start instead.
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    QSystemTrayIcon tray{QIcon(picture)};
    tray.setToolTip(QStringLiteral("Floor"));
    tray.show();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(480, 360);
    if (app.arguments().contains(QStringLiteral("--show"))) {
        window.show();
    }
    return QApplication::exec();
}
