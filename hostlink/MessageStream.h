#pragma once
// One host message: a code, a time stamp, the sender and a body of bytes.

#include "hostlink/Entity.h"
#include "hostlink/MemoryStream.h"
#include "hostlink/TimeStamp.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum : std::int32_t {
    kdmQuit = 4096,
    kdmReply = 4097,
    kdmRegister = 4098,
    kdmUnregister = 4099,
    kdmQueryEntity = 4100,
    kdmParams = 4101,
    kdmExecute = 4102,
    kdmGetFile = 4103,
    kdmMapFileName = 4104,
    kdmQueryText = 4105,
    kdmGetValue = 4106,
};

class TPraxoMessageStream : public TMemoryStream {
public:
    explicit TPraxoMessageStream(TkdbCustomDemon* ADemon)
        : Demon(ADemon), FSender(std::make_unique<TEntity>(ADemon))
    {}

    TTimeStamp TimeStamp;
    TkdbCustomDemon* Demon;
    std::int32_t MsgCode = 0;
    // For a received message only its window handle is known.
    TEntity& Sender() { return *FSender; }
    const TEntity& Sender() const { return *FSender; }

    // One wire string at the position (see WriteWireString / ReadWireString).
    void WriteString(std::string_view S) { WriteWireString(*this, S); }
    std::string ReadString() { return ReadWireString(*this); }

    // Copies stamp, sender, code and the whole body; the position goes to 0.
    void AssignMessage(const TPraxoMessageStream& Source);
    // Has Demon deliver this message; the answer, if any, lands in Reply.
    void SendTo(TEntity& Target, TPraxoMessageStream* Reply);

private:
    std::unique_ptr<TEntity> FSender;
};
