// test_servers_helpers.cpp: starting and stopping the private test servers
// (test_servers.h).
#include "support/test_servers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace dorvak::test {

namespace fs = std::filesystem;

namespace {

// The server programs and the psqlODBC driver are looked for only at these fixed paths; when
// initdb or pg_ctl is absent, start() marks the server missing and returns. When the driver file
// is absent, odbcConnectionString() returns an empty string.
const char* const PostgresBin = "/usr/lib/postgresql/15/bin";
const char* const OdbcDriver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";

// Wraps text in single quotes for sh and turns each embedded quote into '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s' and the shell sees one word with no expansion.
std::string shellQuoted(const std::string& text)
{
    std::string result = "'";
    for (char c : text)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

/// Runs a shell command as the user the servers run as; true on exit status 0.
bool runAsServerUser(const std::string& command)
{
    // Under root the command is wrapped once more for runuser, so text already quoted inside
    // command is quoted a second time here. Both output streams are discarded, and any nonzero
    // status from std::system counts as failure, including a shell that could not start.
    const std::string line = ::geteuid() == 0 ? "runuser -u nobody -- sh -c " + shellQuoted(command) : command;
    return std::system((line + " >/dev/null 2>&1").c_str()) == 0;
}

// Creates a unique folder under the system temporary folder. mkdtemp replaces the six X's in the
// buffer itself, which is why pattern's data is passed and then returned. Returns an empty string
// when mkdtemp fails, and start() tests for that before use.
std::string makeFolder(const char* tag)
{
    std::string pattern = (fs::temp_directory_path() / (std::string("dorvak-") + tag + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return {};
    if (::geteuid() == 0) {
        // The folder is the server user's; the temporary folder itself is open to it.
        fs::permissions(pattern, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all);
        std::system(("chown nobody " + shellQuoted(pattern)).c_str());
    }
    return pattern;
}

// Binding to loopback port 0 lets the kernel choose a free port, which getsockname then reads
// back. Returns 0 when bind or getsockname fails. The socket is closed before returning so the
// server can bind the same port itself.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

// Reads the whole file and keeps at most its last 2000 characters, for a skip reason. A missing
// file reads as empty.
std::string tail(const fs::path& file)
{
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

/// Stops every started server once the tests are over.
class ServersEnvironment : public ::testing::Environment {
public:
    // Each accessor starts its server on its first call, so a server no test asked for is started
    // here only to be stopped again.
    void TearDown() override
    {
        postgresServer().stop();
        mariaDbServer().stop();
    }
};

// The lambda runs during static initialisation of this file and registers the environment with
// gtest once. The flag only exists to give the lambda something to initialise.
const bool registered = [] {
    ::testing::AddGlobalTestEnvironment(new ServersEnvironment);
    return true;
}();

} // namespace

PostgresServer& postgresServer()
{
    static PostgresServer server;
    // A function-local static is initialised once, on the first call, so start() runs once. Later
    // calls return the same object whether it started or not. Touching registered keeps the
    // registration variable referenced.
    static const bool started = [] {
        server.start();
        return true;
    }();
    (void)started;
    (void)registered;
    return server;
}

// Each early return leaves m_running false with m_skipReason set. Only missing programs also set
// m_missing.
void PostgresServer::start()
{
    const std::string bin = PostgresBin;
    if (!fs::exists(bin + "/initdb") || !fs::exists(bin + "/pg_ctl")) {
        m_missing = true;
        m_skipReason = "PostgreSQL server programs not installed in " + bin;
        return;
    }
    m_folder = makeFolder("pg");
    m_port = freePort();
    const std::string data = m_folder + "/data";
    const std::string log = m_folder + "/server.log";
    // An empty folder or a port of 0 also lands in the initdb message. The cluster gets superuser
    // dorvak with trust authentication, so the connection string carries no password.
    if (m_folder.empty() || m_port == 0
        || !runAsServerUser(bin + "/initdb -D " + shellQuoted(data) + " -U dorvak --auth=trust -E UTF8 --locale=C")) {
        m_skipReason = "initdb failed in " + m_folder;
        return;
    }
    // -k puts the Unix socket in the private folder, and the server listens only on 127.0.0.1.
    // fsync and synchronous commit are off because stop() deletes the data anyway.
    const std::string options = "-p " + std::to_string(m_port) + " -k " + m_folder
                                + " -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off";
    // With -w, pg_ctl waits up to 60 s (-t 60) until the server accepts connections, so success
    // here means ready. On failure the end of the server log becomes the skip reason.
    if (!runAsServerUser(bin + "/pg_ctl -D " + shellQuoted(data) + " -l " + shellQuoted(log) + " -w -t 60 -o " + shellQuoted(options)
                         + " start")) {
        m_skipReason = "the PostgreSQL server did not start:\n" + tail(log);
        return;
    }
    m_running = true;
    m_connectionString = "postgresql://dorvak@127.0.0.1:" + std::to_string(m_port) + "/postgres";
}

void PostgresServer::stop()
{
    // Immediate mode ends the server without a checkpoint. The folder is removed whether or not
    // the server ran, with errors swallowed by the error_code. A second call finds nothing to do.
    if (m_running)
        runAsServerUser(std::string(PostgresBin) + "/pg_ctl -D " + shellQuoted(m_folder + "/data") + " -m immediate -w stop");
    m_running = false;
    if (!m_folder.empty()) {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        m_folder.clear();
    }
}

std::string PostgresServer::odbcConnectionString() const
{
    if (!fs::exists(OdbcDriver))
        return {};
    return std::string("Driver=") + OdbcDriver + ";Server=127.0.0.1;Port=" + std::to_string(m_port)
           + ";Database=postgres;Uid=dorvak;BoolsAsChar=0;"; // booleans as booleans, not "0"/"1" texts
}

MariaDbServer& mariaDbServer()
{
    static MariaDbServer server;
    static const bool started = [] {
        server.start();
        return true;
    }();
    (void)started;
    return server;
}

void MariaDbServer::start()
{
    // All three programs must exist: install creates the data folder, daemon serves it, and client
    // is used to detect readiness.
    const char* const install = "/usr/bin/mariadb-install-db";
    const char* const daemon = "/usr/sbin/mariadbd";
    const char* const client = "/usr/bin/mariadb";
    if (!fs::exists(install) || !fs::exists(daemon) || !fs::exists(client)) {
        m_missing = true;
        m_skipReason = "MariaDB server programs not installed (mariadb-install-db, mariadbd, mariadb)";
        return;
    }
    m_folder = makeFolder("maria");
    const std::string data = m_folder + "/data";
    const std::string socket = m_folder + "/mysqld.sock";
    const std::string log = m_folder + "/server.log";
    m_pidFile = m_folder + "/mysqld.pid";
    const std::string user = ::geteuid() == 0 ? " --user=nobody" : "";
    // normal root authentication lets the ping below log in as root over the socket without a
    // password. --skip-test-db leaves out the sample database.
    if (m_folder.empty()
        || !runAsServerUser(std::string(install) + " --no-defaults --auth-root-authentication-method=normal"
                            + " --skip-test-db --datadir=" + shellQuoted(data))) {
        m_skipReason = "mariadb-install-db failed in " + m_folder;
        return;
    }
    // The trailing & backgrounds the daemon, so the shell returns at once and success only means
    // it was launched. --skip-networking means clients reach it only through the socket in the
    // folder.
    const std::string command = std::string(daemon) + " --no-defaults --datadir=" + shellQuoted(data) + " --socket="
                                + shellQuoted(socket) + " --pid-file=" + shellQuoted(m_pidFile) + " --log-error=" + shellQuoted(log)
                                + " --skip-networking --innodb-flush-log-at-trx-commit=0" + " &";
    if (!runAsServerUser(command)) {
        m_skipReason = "mariadbd did not start";
        return;
    }
    // Ready once the client gets in.
    const std::string ping = std::string(client) + " --no-defaults -S " + shellQuoted(socket)
                             + " -u root -e 'CREATE DATABASE IF NOT EXISTS dorvak_test'";
    // 300 tries × 100 ms gives the server about 30 s. The ping both proves readiness and creates
    // dorvak_test, which the connection string names.
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (std::system((ping + " >/dev/null 2>&1").c_str()) == 0) {
            m_running = true;
            m_connectionString = "mariadb://root@localhost/dorvak_test?unix_socket=" + socket;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    m_skipReason = "the MariaDB server did not start:\n" + tail(log);
    // stop() signals a daemon that wrote its pid file and removes the folder with the partial
    // data.
    stop();
}

void MariaDbServer::stop()
{
    // The pid comes from the file mariadbd wrote. If it is missing, unreadable or not positive, no
    // signal is sent, and only the state and folder are cleared.
    std::ifstream pidIn(m_pidFile);
    pid_t pid = 0;
    if (!m_pidFile.empty() && (pidIn >> pid) && pid > 0) {
        ::kill(pid, SIGTERM);
        // kill with signal 0 only tests whether the process still exists. Polling for up to 300 ×
        // 100 ms waits for the SIGTERM to take effect before the folder is deleted.
        for (int attempt = 0; attempt < 300 && ::kill(pid, 0) == 0; ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    m_running = false;
    m_pidFile.clear();
    if (!m_folder.empty()) {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        m_folder.clear();
    }
}

} // namespace dorvak::test
