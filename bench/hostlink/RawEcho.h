#pragma once
// The floor of a round trip between two processes: a child that echoes messages of a fixed size
// over a Unix-domain stream socket, with nothing of the message layer in between.

#include <cstddef>
#include <string>
#include <sys/types.h>

class TRawEcho {
public:
    explicit TRawEcho(std::size_t MessageSize);
    ~TRawEcho();
    TRawEcho(const TRawEcho&) = delete;
    TRawEcho& operator=(const TRawEcho&) = delete;

    // One message and its echo over a connection made for it.
    bool ExchangeOnNewConnection();
    // One message and its echo over the connection kept open between calls.
    bool ExchangeOnOpenConnection();

private:
    bool Exchange(int Fd);

    std::string FDir;
    std::string FPath;
    std::string FMessage;
    pid_t FChild = -1;
    int FOpen = -1;
};
