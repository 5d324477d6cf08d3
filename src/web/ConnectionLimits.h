#pragma once

#include <QtGlobal>

// How much of the live view one client may hold. The defaults suit a venue: a few hundred phones and TVs,
// each browser opening a handful of connections for the page, the board and the WebSocket.
struct ConnectionLimits
{
    int connections = 400; // every client together
    int perAddress = 32; // one address: a browser or two, or a streaming computer with several sources
    qint64 requestBytes = 16 * 1024; // a browser's request is a few hundred bytes
    int requestMs = 5000; // from a request's first byte, or the connection, to its end
    int idleMs = 15000; // a kept-alive connection between two requests
};
