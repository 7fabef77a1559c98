#include "socket_ack.h"

#include <winsock2.h>

#include <mstcpip.h>

#ifndef SIO_TCP_SET_ACK_FREQUENCY
// Not in every SDK's headers: every segment acknowledged when the frequency is 1.
#define SIO_TCP_SET_ACK_FREQUENCY _WSAIOW(IOC_VENDOR, 23)
#endif

void AcknowledgeAtOnce(qintptr descriptor)
{
    if (descriptor < 0)
        return;
    int frequency = 1;
    DWORD returned = 0;
    ::WSAIoctl(SOCKET(descriptor), SIO_TCP_SET_ACK_FREQUENCY, &frequency, sizeof frequency, nullptr, 0, &returned,
               nullptr, nullptr);
}
