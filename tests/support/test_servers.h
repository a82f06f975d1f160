#pragma once
// test_servers.h: a private PostgreSQL cluster and a private MariaDB server for
// the transfer tests, each in a temporary folder of its own.
//
// A server starts on first use and stays up for the rest of the test binary; a
// gtest environment stops it at the end, and the destructor stops it when the
// binary ends some other way. Both listen only where the tests look: PostgreSQL
// on 127.0.0.1 at a free port and a socket in its folder, MariaDB on a socket
// only. As root, the servers run as the user "nobody", since neither runs as root.
// A test that needs a server whose programs are not installed skips, naming them.

#include <string>

namespace dorvak::test {

class TestServer {
public:
    virtual ~TestServer() = default;
    /// True once running.
    bool running() const { return m_running; }
    /// True when the server's programs are not installed (the test skips).
    bool missing() const { return m_missing; }
    /// Why the server does not run: the missing programs, or the end of its log.
    const std::string& skipReason() const { return m_skipReason; }
    /// A connection string for transferDbms / ServerConnection.
    const std::string& connectionString() const { return m_connectionString; }
    virtual void stop() = 0;

protected:
    bool m_running = false;
    bool m_missing = false;
    std::string m_skipReason;
    std::string m_connectionString;
};

class PostgresServer : public TestServer {
public:
    ~PostgresServer() override { stop(); }
    void stop() override;
    int port() const { return m_port; }
    /// A DSN-less ODBC string for the psqlODBC driver to this server; empty
    /// when that driver is not installed.
    std::string odbcConnectionString() const;

private:
    friend PostgresServer& postgresServer();
    void start();
    std::string m_folder;
    int m_port = 0;
};

class MariaDbServer : public TestServer {
public:
    ~MariaDbServer() override { stop(); }
    void stop() override;

private:
    friend MariaDbServer& mariaDbServer();
    void start();
    std::string m_folder;
    std::string m_pidFile;
};

/// The binary's PostgreSQL server, started on the first call.
PostgresServer& postgresServer();
/// The binary's MariaDB server, started on the first call.
MariaDbServer& mariaDbServer();

} // namespace dorvak::test

/// Skips the current test when the server's programs are missing; fails it
/// when they are there and the server did not start.
#define DORVAK_REQUIRE_SERVER(server)                                                                                  \
    do {                                                                                                               \
        if ((server).missing())                                                                                        \
            GTEST_SKIP() << (server).skipReason();                                                                     \
        ASSERT_TRUE((server).running()) << (server).skipReason();                                                      \
    } while (false)
