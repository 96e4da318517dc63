/*
 * Forks a child that sends every fixed-size message back over a Unix-domain stream socket, and
 * runs the parent's half of each round trip. The constructor makes a private directory, binds the
 * socket in it and forks; the destructor undoes this. The child serves one connection until it
 * ends before accepting the next, so exchanges on new connections must come before the kept
 * connection is opened.
 */
#include "bench/hostlink/RawEcho.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

sockaddr_un AddressOf(const std::string& Path)
{
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    // Copying one byte less than the array holds leaves the last zero in place as terminator.
    std::strncpy(Address.sun_path, Path.c_str(), sizeof Address.sun_path - 1);
    return Address;
}

bool Transfer(int Fd, char* Buffer, std::size_t Size, bool Sending)
{
    // A stream may deliver a message in pieces: if 60 of 100 bytes arrive, the next call asks for
    // 40 at offset 60.
    for (std::size_t Done = 0; Done < Size;) {
        // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE.
        const ssize_t N = Sending ? send(Fd, Buffer + Done, Size - Done, MSG_NOSIGNAL)
                                  : recv(Fd, Buffer + Done, Size - Done, 0);
        if (N <= 0)
            return false;
        Done += static_cast<std::size_t>(N);
    }
    return true;
}

[[noreturn]] void Serve(int Listener, std::size_t Size)
{
    std::string Buffer(Size, '\0');
    while (true) {
        const int Fd = accept(Listener, nullptr, nullptr);
        while (Fd >= 0 && Transfer(Fd, Buffer.data(), Size, false) &&
               Transfer(Fd, Buffer.data(), Size, true)) {
        }
        close(Fd);
    }
}

} // namespace

TRawEcho::TRawEcho(std::size_t MessageSize) : FMessage(MessageSize, 'p')
{
    char Template[] = "/tmp/mondel-echo-XXXXXX";
    if (mkdtemp(Template) == nullptr)
        std::abort();
    FDir = Template;
    FPath = FDir + "/echo";
    const int Listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un Address = AddressOf(FPath);
    if (bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0 ||
        listen(Listener, 16) != 0)
        std::abort();
    // Listening starts before the fork, so the parent can connect at once and wait in the backlog.
    FChild = fork();
    if (FChild == 0)
        Serve(Listener, MessageSize);
    close(Listener);
}

TRawEcho::~TRawEcho()
{
    if (FOpen >= 0)
        close(FOpen);
    // The child never leaves its loop, so it is killed, then reaped to leave no zombie.
    kill(FChild, SIGKILL);
    waitpid(FChild, nullptr, 0);
    // The socket file goes first because rmdir removes only empty directories.
    unlink(FPath.c_str());
    rmdir(FDir.c_str());
}

bool TRawEcho::Exchange(int Fd)
{
    return Transfer(Fd, FMessage.data(), FMessage.size(), true) &&
           Transfer(Fd, FMessage.data(), FMessage.size(), false);
}

bool TRawEcho::ExchangeOnNewConnection()
{
    const int Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un Address = AddressOf(FPath);
    const bool Done =
        connect(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0 &&
        Exchange(Fd);
    close(Fd);
    return Done;
}

bool TRawEcho::ExchangeOnOpenConnection()
{
    if (FOpen < 0) {
        FOpen = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un Address = AddressOf(FPath);
        if (connect(FOpen, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0)
            return false;
    }
    return Exchange(FOpen);
}
