// One copy per user. The running copy listens on a local socket in the user's runtime folder
// (mode 0700, the socket itself user-only), named from the window class and title. A new copy
// asks it which of its windows is in front, then has it run a command or come forward.

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/qt/qt_window_system.h"

namespace lumenta {
namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 30000;

QString ChannelPath(std::string_view className, std::string_view title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // FNV-1a over class and title: a short name that is the same in every copy.
    std::uint32_t hash = 2166136261u;
    auto mix = [&](std::string_view text) {
        for (char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    };
    mix(className);
    mix("\x1f");
    mix(title);
    return folder + QStringLiteral("/lumenta-%1.socket").arg(hash, 8, 16, QLatin1Char('0'));
}

QByteArray Ask(QLocalSocket& socket, const QByteArray& request) {
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(kConnectMs)) return {};
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerMs)) return {};
    }
    return socket.readLine().trimmed();
}

class QtRunningCopy : public RunningCopy {
public:
    explicit QtRunningCopy(std::unique_ptr<QLocalSocket> socket) : socket_(std::move(socket)) {}

    CopyFront Front() override {
        QByteArray answer = Ask(*socket_, "FRONT");
        if (answer == "WINDOW") return CopyFront::TheWindow;
        if (answer == "OWNED") return CopyFront::OwnedWindow;
        return CopyFront::Elsewhere;
    }
    bool SendCommandAndWait(std::uint16_t id) override {
        return Ask(*socket_, "COMMAND " + QByteArray::number(id)) == "DONE";
    }
    void BringForward() override { Ask(*socket_, "RAISE"); }

private:
    std::unique_ptr<QLocalSocket> socket_;
};

}  // namespace

// Answers the copies started later, on behalf of this copy's window.
class QtRunningCopyServer {
public:
    static void Serve(QtWindowSystem& system, QLocalSocket* socket, std::string className, std::string title) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [&system, socket, className, title] {
            while (socket->canReadLine()) {
                const QByteArray request = socket->readLine(256).trimmed();
                WindowHandle window = system.FindTopWindow(className, title);
                QByteArray answer = "DONE";
                if (request == "FRONT") {
                    WindowHandle front = system.ForegroundWindow();
                    WindowHandle top = front;
                    while (top && system.ParentWindow(top)) top = system.ParentWindow(top);
                    answer = !window || !front ? "ELSEWHERE" : front == window ? "WINDOW" : top == window ? "OWNED" : "ELSEWHERE";
                } else if (request.startsWith("COMMAND ")) {
                    bool ok = false;
                    const uint id = request.mid(8).toUInt(&ok);
                    if (ok && id <= 0xFFFF && window) system.SendWindowMessage(window, Msg::Command, id, 0);
                } else if (request == "RAISE") {
                    if (window) system.BringToForeground(window);
                } else {
                    answer = "UNKNOWN";
                }
                socket->write(answer + '\n');
                socket->flush();
            }
        });
    }
};

std::unique_ptr<RunningCopy> QtWindowSystem::FindRunningCopy(std::string_view className, std::string_view title) {
    const QString path = ChannelPath(className, title);
    // Between "no one answers" and "listening" a second copy must not slip in: a second listen
    // on the same name would quietly take the name over.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    lock.tryLock(5000);

    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(path);
    if (socket->waitForConnected(kConnectMs)) return std::make_unique<QtRunningCopy>(std::move(socket));

    if (instanceServer_) return nullptr;
    QLocalServer::removeServer(path);
    instanceServer_ = std::make_unique<QLocalServer>();
    instanceServer_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!instanceServer_->listen(path)) {
        instanceServer_.reset();
        return nullptr;
    }
    QLocalServer* server = instanceServer_.get();
    QObject::connect(server, &QLocalServer::newConnection,
                     [this, server, name = std::string(className), caption = std::string(title)] {
                         while (QLocalSocket* peer = server->nextPendingConnection())
                             QtRunningCopyServer::Serve(*this, peer, name, caption);
                     });
    return nullptr;
}

}  // namespace lumenta
