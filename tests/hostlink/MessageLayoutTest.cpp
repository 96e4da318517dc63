#include "hostlink/Entity.h"
#include "hostlink/MessageStream.h"
#include "hostlink/Transport.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(WireString, Layout)
{
    TMemoryStream S;
    WriteWireString(S, "abc");
    WriteWireString(S, "");
    EXPECT_EQ(S.Bytes(), "\x03\0\0\0abc\0\0\0\0"s);
    S.SetPosition(0);
    EXPECT_EQ(ReadWireString(S), "abc");
    EXPECT_EQ(ReadWireString(S), "");
    EXPECT_EQ(S.Remaining(), 0u);
}

TEST(WireString, LyingLengthsAreRefusedWithoutMoving)
{
    const struct {
        const char* Name;
        std::string Bytes;
    } Cases[] = {
        {"longer than the body", "\x05\0\0\0abc"s},
        {"negative", "\xFF\xFF\xFF\xFF"s
                     "abc"},
        {"a gigabyte", "\0\0\0\x40"s
                       "x"},
        {"length cut short", "\x01\0"s},
    };
    for (const auto& C : Cases) {
        TMemoryStream S(C.Bytes);
        EXPECT_THROW(ReadWireString(S), EReadError) << C.Name;
        EXPECT_EQ(S.Position(), 0u) << C.Name;
    }
}

TEST(Entity, RecordLayout)
{
    TEntity E(nullptr);
    E.WindowHandle = 0x1234;
    E.FileName = "Mond.exe";
    E.Title = "A";
    TMemoryStream S;
    E.WriteToStream(S);
    ASSERT_EQ(S.Size(), 25u);
    EXPECT_EQ(S.Bytes(), "\x34\x12\0\0\0\0\0\0\x08\0\0\0Mond.exe\x01\0\0\0A"s);

    TEntity Read(nullptr);
    S.SetPosition(0);
    Read.ReadFromStream(S);
    EXPECT_EQ(Read.WindowHandle, 0x1234u);
    EXPECT_EQ(Read.SyncHandle, 0u);
    EXPECT_EQ(Read.FileName, "Mond.exe");
    EXPECT_EQ(Read.Title, "A");
}

TEST(Entity, AssignAndMutexName)
{
    TEntity Source(nullptr);
    Source.WindowHandle = 7;
    Source.SyncHandle = 9;
    Source.FileName = "C:\\Apps\\Mondel.exe";
    Source.Title = "Mondel";
    TEntity Target(nullptr);
    Target.Assign(&Source);
    Target.Assign(nullptr);
    EXPECT_EQ(Target.WindowHandle, 7u);
    EXPECT_EQ(Target.SyncHandle, 9u);
    EXPECT_EQ(Target.Title, "Mondel");
    EXPECT_EQ(Target.MutexName(), "PX_Mondel.exe");
    Target.FileName = "/opt/mondel/mondel";
    EXPECT_EQ(Target.MutexName(), "PX_mondel");
}

TEST(MessageStream, TransportLayout)
{
    TPraxoMessageStream Msg(nullptr);
    Msg.MsgCode = kdmQueryText;
    Msg.TimeStamp = {0x01020304, 0x0A0B0C0D};
    EXPECT_EQ(PackMessageData(Msg), "\x04\x03\x02\x01\x0D\x0C\x0B\x0A"s);
    Msg.WriteString("hi");
    const std::string Data = PackMessageData(Msg);
    EXPECT_EQ(Data, "\x04\x03\x02\x01\x0D\x0C\x0B\x0A\x02\0\0\0hi"s);

    const auto Back = UnpackMessage(nullptr, 42, kdmQueryText, Data);
    ASSERT_TRUE(Back);
    EXPECT_EQ(Back->MsgCode, kdmQueryText);
    EXPECT_EQ(Back->TimeStamp, Msg.TimeStamp);
    EXPECT_EQ(Back->Sender().WindowHandle, 42u);
    EXPECT_EQ(Back->Position(), 0u);
    EXPECT_EQ(Back->ReadString(), "hi");
}

TEST(MessageStream, DataShorterThanTheStampIsIgnored)
{
    EXPECT_FALSE(UnpackMessage(nullptr, 1, kdmReply, "1234567"));
    const auto Empty = UnpackMessage(nullptr, 1, kdmReply, "12345678");
    ASSERT_TRUE(Empty);
    EXPECT_EQ(Empty->Size(), 0u);
}

TEST(MessageStream, AssignMessageCopiesEverything)
{
    TPraxoMessageStream Source(nullptr);
    Source.MsgCode = kdmGetFile;
    Source.TimeStamp = {5, 6};
    Source.Sender().WindowHandle = 77;
    Source.Sender().Title = "T";
    Source.WriteString("body");
    TPraxoMessageStream Copy(nullptr);
    Copy.WriteString("old content that is longer");
    Copy.AssignMessage(Source);
    EXPECT_EQ(Copy.MsgCode, kdmGetFile);
    EXPECT_EQ(Copy.TimeStamp, (TTimeStamp{5, 6}));
    EXPECT_EQ(Copy.Sender().WindowHandle, 77u);
    EXPECT_EQ(Copy.Sender().Title, "T");
    EXPECT_EQ(Copy.Bytes(), Source.Bytes());
    EXPECT_EQ(Copy.Position(), 0u);
}

TEST(TimeStamp, DayNumberAndMilliseconds)
{
    EXPECT_EQ(MakeTimeStamp(1, 1, 1, 0, 0, 0, 0), (TTimeStamp{0, 1}));
    // The platform's TDateTime origin, 30 December 1899, is day 693594.
    EXPECT_EQ(MakeTimeStamp(1899, 12, 30, 0, 0, 0, 0).Date, 693594);
    EXPECT_EQ(MakeTimeStamp(1970, 1, 1, 23, 59, 59, 999), (TTimeStamp{86399999, 719163}));
    EXPECT_EQ(MakeTimeStamp(2000, 3, 1, 1, 2, 3, 4).Date -
                  MakeTimeStamp(2000, 2, 28, 0, 0, 0, 0).Date,
              2);
}
