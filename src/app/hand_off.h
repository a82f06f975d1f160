#pragma once
// hand_off.h: handing a command line to the instance that is already running.
//
// The running instance listens on a local socket in the user's runtime folder. A second start
// connects, sends one record (the mode as a 32-bit number, the text's length in
// bytes as a 32-bit number, the text in UTF-16LE; all little-endian) and waits,
// without a time limit, for the one-byte answer the receiver sends once it has
// run the command, the way a sent window message returns only after its handler.
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace dorvak::app {

enum class HandOffMode : quint32 { SecondInstance = 0, StartUp = 1 };

/// The socket name of the running instance of this user.
QString handOffServerName();

/// Sends `text` to the running instance; false when none answers (then this
/// process starts on its own).
bool SendToRunningInstance(const QString& text, HandOffMode mode);

/// The receiving side: runs `handler` for every record, answering after it returns.
class HandOffServer : public QObject {
public:
    /// Called with the sender's working folder as the current folder.
    using Handler = std::function<void(HandOffMode mode, const QString& text)>;
    explicit HandOffServer(Handler handler, QObject* parent = nullptr);
    ~HandOffServer() override;
    /// Starts listening (removing a stale socket left by a crashed instance);
    /// false when another instance listens already.
    bool listen(const QString& name = handOffServerName());

private:
    void accept();
    QLocalServer* m_server;
    Handler m_handler;
};

} // namespace dorvak::app
