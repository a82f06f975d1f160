#pragma once
// hand_off.h: handing a command line to the instance that is already running.
//
// The running instance listens on a local socket in the user's runtime folder. A second start
// connects and sends one record (the mode, the sender's folder's length in bytes and
// the text's, as 32-bit numbers, then the folder and the text in UTF-16LE; all
// little-endian). The receiver answers at once with one byte, so a sender learns
// within HandOffAnswerTimeoutMs that someone took the command, and again once it
// has run it: its exit code as a 32-bit number, the length in bytes of the error
// lines meant for stderr, and those lines in UTF-16LE. The sender prints them and
// exits with that code.
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;

namespace dorvak::app {

enum class HandOffMode : quint32 { SecondInstance = 0, StartUp = 1 };

/// The socket name of the running instance of this user.
QString handOffServerName();

/// How long a sender waits for the receiver to take its command: 30 s, or the
/// milliseconds of the environment variable DORVAK_HANDOFF_TIMEOUT_MS.
inline constexpr int HandOffAnswerTimeoutMs = 30000;
int handOffAnswerTimeoutMs();

/// What the receiver reports of a command it ran.
struct HandOffResult {
    int exitCode = 0;
    QString errors; // the lines meant for stderr, each ended by a line break
};

/// Sends `text` to the running instance and returns what it reports; nullopt when
/// none listens (then this process starts on its own). A receiver that does not
/// take the command in time, or goes away before answering, gives exit code 1
/// and a line saying so.
std::optional<HandOffResult> SendToRunningInstance(const QString& text, HandOffMode mode);

/// The receiving side: runs a handler for every record, answering after it returns.
class HandOffServer : public QObject {
public:
    /// Called with the sender's working folder as the current folder.
    using Handler = std::function<void(HandOffMode mode, const QString& text)>;
    /// As Handler, with what the sender is told of the command.
    using CommandHandler = std::function<HandOffResult(HandOffMode mode, const QString& text)>;
    explicit HandOffServer(Handler handler, QObject* parent = nullptr);
    explicit HandOffServer(CommandHandler handler, QObject* parent = nullptr);
    ~HandOffServer() override;
    /// Starts listening (removing a stale socket left by a crashed instance);
    /// false when another instance listens already.
    bool listen(const QString& name = handOffServerName());

private:
    void accept();
    QLocalServer* m_server;
    CommandHandler m_handler;
};

} // namespace dorvak::app
