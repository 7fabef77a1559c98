#pragma once
// Acknowledging a TCP connection's data at once.
//
// A serial server that sends a reply's bytes as they come from the device, in small segments with
// Nagle's rule on, holds each segment until the one before is acknowledged; a client that delays its
// acknowledgements (40 ms on Linux, up to 200 ms on Windows) then gets the rest of the reply that much
// later, once per frame. Acknowledging at once takes that wait away without any change on the server.
#include <QtGlobal>

// Asks the system to acknowledge what arrives on the connected TCP socket `descriptor` without delay.
// Linux leaves this mode again on its own, so it is asked again after each read and before each frame;
// on Windows it holds for the connection. Where the system has no such setting it does nothing; a
// failure changes nothing but the timing and is ignored.
void AcknowledgeAtOnce(qintptr descriptor);
