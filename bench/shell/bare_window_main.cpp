// The baselines of the start-up benchmark: a bare QApplication with a QMainWindow, brought to
// its first paint and written out as a picture in the format its name asks for, as the
// reader's --screenshot does; with "text", the window shows one line of pointed Hebrew, so
// that it pays for Qt's fonts as the reader does.
//   lumenta-bare-window FILE WIDTH HEIGHT [text]
#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) return 2;
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    if (argc == 5)
        window.setCentralWidget(new QLabel(QString::fromUtf8(
            "\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD \u05DC\u05B0\u05DB\u05BB\u05DC\u05BC\u05B8\u05DD")));
    window.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
