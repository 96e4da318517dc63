#include "hostlink/MessageStream.h"

#include "hostlink/CustomDemon.h"

void TPraxoMessageStream::AssignMessage(const TPraxoMessageStream& Source)
{
    TimeStamp = Source.TimeStamp;
    FSender->Assign(Source.FSender.get());
    MsgCode = Source.MsgCode;
    SetBytes(Source.Bytes());
}

void TPraxoMessageStream::SendTo(TEntity& Target, TPraxoMessageStream* Reply)
{
    Demon->SendMsg(Target, *this, Reply);
}
