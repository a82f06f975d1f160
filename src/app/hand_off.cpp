/*
 * Carries a command line from a second start to the instance already running, over a local socket.
 * SendToRunningInstance writes one record: a 12-byte header (mode, folder byte count, text byte
 * count), then the folder and the text in UTF-16LE. HandOffServer::accept reads that record and
 * answers with one byte at once. It then runs the handler with the sender's folder as the current
 * folder, and finally writes the exit code, the error byte count and the error text. readExactly
 * and writeAll block, so each connection is finished before the next pending one is taken.
 */
#include "app/hand_off.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#include <unistd.h>

namespace dorvak::app {

namespace {

constexpr int ConnectWaitMs = 300;
// A record larger than this is no command line: the connection is dropped.
constexpr quint32 MaxTextBytes = 16 * 1024 * 1024;

bool writeAll(QLocalSocket& socket, const QByteArray& bytes)
{
    // A count short of the whole buffer counts as failure; after that, waitForBytesWritten(-1)
    // blocks with no limit until everything queued has gone out.
    if (socket.write(bytes) != bytes.size())
        return false;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(-1))
            return false;
    return true;
}

/// Reads `size` bytes; false when the peer goes away or, with `timeoutMs` not
/// -1, sends nothing for that long.
bool readExactly(QLocalSocket& socket, char* data, qint64 size, int timeoutMs = -1)
{
    qint64 got = 0;
    while (got < size) {
        // It waits only when nothing is buffered yet, and read may return fewer bytes than asked,
        // so the loop keeps going until exactly `size` bytes have arrived.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(timeoutMs))
            return false;
        const qint64 n = socket.read(data + got, size - got);
        if (n < 0)
            return false;
        got += n;
    }
    return true;
}

bool readUtf16(QLocalSocket& socket, quint32 bytes, QString& out)
{
    QByteArray data(static_cast<qsizetype>(bytes), '\0');
    if (!readExactly(socket, data.data(), data.size()))
        return false;
    // The byte count is halved into UTF-16 units, for example 10 bytes give 5 characters; both
    // callers reject odd counts before this.
    out = QString(reinterpret_cast<const QChar*>(data.constData()), data.size() / 2);
    return true;
}

} // namespace

QString handOffServerName()
{
    // The user's runtime folder is private to the user; without one, a name of
    // our own in the temporary folder, per user.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/dorvak-professional.socket");
    // The user id keeps the names of different users apart, for example dorvak-professional-1000.
    return QStringLiteral("dorvak-professional-%1").arg(::getuid());
}

int handOffAnswerTimeoutMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("DORVAK_HANDOFF_TIMEOUT_MS", &ok);
    // A variable that is missing, not a number, zero or negative falls back to the 30 s default.
    return ok && ms > 0 ? ms : HandOffAnswerTimeoutMs;
}

std::optional<HandOffResult> SendToRunningInstance(const QString& text, HandOffMode mode)
{
    QLocalSocket socket;
    socket.connectToServer(handOffServerName());
    // If no server answers within 300 ms, nullopt tells the caller to start on its own.
    if (!socket.waitForConnected(ConnectWaitMs))
        return std::nullopt;
    const QString folder = QDir::currentPath();
    const QByteArray folder16(reinterpret_cast<const char*>(folder.utf16()), folder.size() * 2);
    const QByteArray text16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray record(12, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(mode), record.data());
    qToLittleEndian<quint32>(static_cast<quint32>(folder16.size()), record.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(text16.size()), record.data() + 8);
    record += folder16;
    record += text16;
    const int timeoutMs = handOffAnswerTimeoutMs();
    char taken = 0;
    // Only the acknowledgement byte is read with a time limit. The message shows seconds with
    // fractions, so 1500 ms reads as 1.5 s.
    if (!writeAll(socket, record) || !readExactly(socket, &taken, 1, timeoutMs)) {
        return HandOffResult{1, QStringLiteral("Error: the running instance did not take the command within %1 s\n")
                                    .arg(timeoutMs / 1000.0)};
    }
    char result[8];
    HandOffResult answer;
    // The full answer is awaited without a limit, because the command may run for a long time once
    // it has been taken.
    const bool read = readExactly(socket, result, sizeof result);
    const quint32 errorBytes = read ? qFromLittleEndian<quint32>(result + 4) : 0;
    // The length is checked before readUtf16 allocates: anything over 16 MiB or odd in size counts
    // as the receiver going away.
    if (!read || errorBytes > MaxTextBytes || errorBytes % 2 != 0 || !readUtf16(socket, errorBytes, answer.errors)) {
        return HandOffResult{1, QStringLiteral("Error: the running instance went away before it had run the command\n")};
    }
    // The receiver wrote the exit code through a cast to quint32, so casting back restores
    // negative codes.
    answer.exitCode = static_cast<int>(qFromLittleEndian<quint32>(result));
    return answer;
}

HandOffServer::HandOffServer(Handler handler, QObject* parent)
    : HandOffServer(CommandHandler([handler = std::move(handler)](HandOffMode mode, const QString& text) {
                        handler(mode, text);
                        return HandOffResult{};
                    }),
                    parent)
{
}

HandOffServer::HandOffServer(CommandHandler handler, QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
    , m_handler(std::move(handler))
{
    // Only this user may connect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &HandOffServer::accept);
}

HandOffServer::~HandOffServer() = default;

bool HandOffServer::listen(const QString& name)
{
    if (m_server->listen(name))
        return true;
    // Someone answers: another instance runs. No answer: a stale socket file.
    QLocalSocket probe;
    probe.connectToServer(name);
    // A peer that connects means a live instance owns the name, which is left alone.
    if (probe.waitForConnected(ConnectWaitMs))
        return false;
    // No peer answered, so the name is a leftover socket file; it is removed and listening is
    // tried once more.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void HandOffServer::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        char header[12];
        if (readExactly(*socket, header, sizeof header)) {
            const auto mode = static_cast<HandOffMode>(qFromLittleEndian<quint32>(header));
            const quint32 folderBytes = qFromLittleEndian<quint32>(header + 4);
            const quint32 textBytes = qFromLittleEndian<quint32>(header + 8);
            QString folder;
            QString text;
            // Both lengths are checked before either buffer is allocated. A bad header closes the
            // connection without the acknowledgement, so the sender reports that the command was
            // not taken.
            if (folderBytes <= MaxTextBytes && textBytes <= MaxTextBytes && folderBytes % 2 == 0
                && textBytes % 2 == 0 && readUtf16(*socket, folderBytes, folder) && readUtf16(*socket, textBytes, text)) {
                // The acknowledgement goes out before the handler runs, so the sender's time limit
                // covers only the hand-over and not the run.
                writeAll(*socket, QByteArray(1, '\1')); // taken
                const QString before = QDir::currentPath();
                QDir::setCurrent(folder);
                const HandOffResult result = m_handler(mode, text);
                // The receiver's own folder is restored after the handler returns, so later
                // commands and the rest of the program see it unchanged.
                QDir::setCurrent(before);
                QByteArray answer(8, '\0');
                qToLittleEndian<quint32>(static_cast<quint32>(result.exitCode), answer.data());
                qToLittleEndian<quint32>(static_cast<quint32>(result.errors.size() * 2), answer.data() + 4);
                answer.append(reinterpret_cast<const char*>(result.errors.utf16()), result.errors.size() * 2);
                writeAll(*socket, answer);
            }
        }
        // Every connection is closed and freed here, including those dropped for a short or
        // invalid header.
        socket->disconnectFromServer();
        socket->deleteLater();
    }
}

} // namespace dorvak::app
