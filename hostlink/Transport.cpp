#include "hostlink/Transport.h"

std::string PackMessageData(const TPraxoMessageStream& Msg)
{
    TMemoryStream Data;
    Data.WriteInt32(Msg.TimeStamp.Time);
    Data.WriteInt32(Msg.TimeStamp.Date);
    Data.Write(Msg.Bytes());
    return Data.Bytes();
}

std::unique_ptr<TPraxoMessageStream> UnpackMessage(TkdbCustomDemon* Demon, TWireHandle SenderWindow,
                                                   std::int32_t MsgCode, std::string_view Data)
{
    if (Data.size() < TimeStampSize)
        return nullptr;
    auto Msg = std::make_unique<TPraxoMessageStream>(Demon);
    TMemoryStream Stamp{std::string(Data.substr(0, TimeStampSize))};
    Msg->TimeStamp.Time = Stamp.ReadInt32();
    Msg->TimeStamp.Date = Stamp.ReadInt32();
    Msg->MsgCode = MsgCode;
    Msg->SetBytes(std::string(Data.substr(TimeStampSize)));
    Msg->Sender().WindowHandle = SenderWindow;
    return Msg;
}
