#pragma once
// The host-link client of the program inside a web page. It speaks the desktop client's
// messages (codes, entity records, time stamps and bodies byte for byte), carried in web
// frames (WebFrame.h) that the page's script posts to and from the embedding page. An answer
// arrives later as an event of its own, so a request takes a continuation instead of waiting,
// and the page gives up on an answer that does not come (Abandon).

#include "hostlink/Entity.h"
#include "hostlink/MessageStream.h"
#include "hostlink/TimeStamp.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TWebHostApplication {
    // The executable's name as the host knows it; the host maps it to its translation file.
    std::string ExeName;
    std::string Title;
    // Stands for this program's message window in its entity record; not 0.
    TWireHandle Handle = 1;
    // Hands an encoded frame to the page. Awaited is the frame's sequence number when an answer
    // is awaited (the page calls Abandon with it when none comes in time), else 0. Unset: there
    // is no host, and nothing is ever sent.
    std::function<void(const std::string& Frame, std::uint32_t Awaited)> Post;
    // Called once after Start: the bytes of the translation file the host served, or none.
    std::function<void(std::optional<std::string> ItlFile)> OnItlFile;
    // The conversation is over (the host's quit request or End): the page ends the program.
    std::function<void()> Terminate;
    // The host replaced the parameter list.
    std::function<void(const std::vector<std::string>& Params)> OnParamsChange;
    // A message of any other code, positioned at the start of its body.
    std::function<void(TPraxoMessageStream& Msg)> OnGotAMessage;
    // Where time stamps come from. Unset: the local clock.
    TTimeStampClock Clock;
};

class TWebDemonClient {
public:
    explicit TWebDemonClient(TWebHostApplication App);

    // With a host: announces the program (4098), then asks for the name of its translation
    // file (4104) and the file (4103). Without one: reports no translation file at once.
    void Start();

    // A frame the page received from the host; nullptr when it was taken, else why it was
    // refused. A refused frame changes nothing and is counted.
    const char* Receive(std::string_view Bytes);

    // No answer will come to the request with this number: it goes on as without a host.
    void Abandon(std::uint32_t Sequence);

    // Signs off (4099) unless the host said it is going down, then terminates. Every frame
    // after that is refused.
    void End();

    bool Ended() const { return FEnded; }
    std::size_t RefusedCount() const { return FRefused; }

    // Receives a request's answer, or nullptr when none came.
    using TAnswer = std::function<void(TPraxoMessageStream* Answer)>;
    // Sends a request of Code whose body Write fills; Then runs when its answer comes.
    void Request(std::int32_t Code, const std::function<void(TPraxoMessageStream&)>& Write,
                 TAnswer Then);
    // The name under which the host keeps FileName; none without an answer.
    void MapFileName(const std::string& FileName,
                     std::function<void(std::optional<std::string>)> Then);
    // The host's file; none when it has no such file or did not answer.
    void GetFile(const std::string& FileName, std::function<void(std::optional<std::string>)> Then);

private:
    void ItlFileReady(std::optional<std::string> File);
    void Send(TPraxoMessageStream& Msg, std::uint32_t Sequence);
    void SendOwnEntity(std::int32_t Code);
    const char* Refuse(const char* Reason);
    const char* Answer(std::uint32_t Sequence, TPraxoMessageStream& Msg);

    TWebHostApplication FApp;
    TEntity FOwnEntity{nullptr};
    std::map<std::uint32_t, TAnswer> FPending;
    std::uint32_t FLastSequence = 0;
    std::size_t FRefused = 0;
    bool FServerDown = false;
    bool FEnded = false;
};
