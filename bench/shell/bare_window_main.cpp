// The baseline of the start-up benchmark: a bare QApplication with a QMainWindow, brought to
// its first paint and written out as a picture in the format its name asks for, as the
// reader's --screenshot does.
//   lumenta-bare-window FILE WIDTH HEIGHT
#include <cstdlib>

#include <QApplication>
#include <QMainWindow>
#include <QPixmap>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    window.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
