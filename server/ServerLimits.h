#pragma once
#include <cstddef>

namespace backend_server {

/// What the server grants one client, one peer (an address) and everyone at
/// once. The defaults suit a backend for a group of players on one machine;
/// each has a command-line flag (see main.cpp). Behind a proxy every player
/// comes from the proxy's address: raise the per-peer figures there.
struct ServerLimits {
    // Connections.
    int maxConnections = 512;        // open at once, all peers together
    int maxConnectionsPerPeer = 64;  // open at once from one address
    double headerSeconds = 10.0;     // from a request's first byte to the end of its headers
    double bodySeconds = 30.0;       // from the end of the headers to the end of the body
    double idleSeconds = 5.0;        // a kept-alive connection waiting for its next request
    double writeSeconds = 10.0;      // an answer's bytes leaving
    std::size_t maxHeaderBytes = 16 * 1024;
    int maxRequestsPerConnection = 1000;
    int workers = 8;  // requests handled at once

    // Logins and accounts.
    int loginsPerMinute = 30;  // login and sign-in code attempts from one address
    int accountsPerHour = 10;  // new accounts from one address
    int failedLogins = 5;      // wrong secrets for one account before it waits; one more a minute
    int hashingAtOnce = 2;     // secrets being hashed at once; more are asked to come back
};

}  // namespace backend_server
