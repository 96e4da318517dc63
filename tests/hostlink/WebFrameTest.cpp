#include "hostlink/WebFrame.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(WebFrame, Layout)
{
    const std::string Frame = EncodeWebFrame(4097, 0x01020304, "\x10\0\0\0\x20\0\0\0body"s);
    EXPECT_EQ(Frame, "MDP1\x01\x10\0\0\x04\x03\x02\x01\x0C\0\0\0\x10\0\0\0\x20\0\0\0body"s);
    const TWebFrameDecoded Back = DecodeWebFrame(Frame);
    ASSERT_EQ(Back.Refusal, nullptr);
    EXPECT_EQ(Back.Frame.Code, 4097u);
    EXPECT_EQ(Back.Frame.Sequence, 0x01020304u);
    EXPECT_EQ(Back.Frame.Data, "\x10\0\0\0\x20\0\0\0body"s);
}

TEST(WebFrame, MalformedBytesAreRefused)
{
    const std::string Stamp(8, '\0');
    const std::string Header = "MDP1\0\x10\0\0\0\0\0\0"s;
    const struct {
        const char* Name;
        std::string Bytes;
        std::string_view Reason;
    } Cases[] = {
        {"nothing", "", "shorter than the frame header"},
        {"a header cut short", "MDP1\0\x10\0\0\0\0\0\0\x08\0\0"s, "shorter than the frame header"},
        {"another magic", "MDW1\0\x10\0\0\0\0\0\0\x08\0\0\0"s + Stamp, "not a host-link frame"},
        {"length beyond the bytes", Header + "\x09\0\0\0"s + Stamp,
         "its length is not what follows"},
        {"bytes beyond the length", Header + "\x08\0\0\0"s + Stamp + "x",
         "its length is not what follows"},
        {"a negative length", Header + "\xFF\xFF\xFF\xFF"s + Stamp, "longer than a frame may be"},
        {"a claimed 16 MiB and a byte", Header + "\x01\0\0\x01"s + Stamp,
         "longer than a frame may be"},
        {"no room for the time stamp", Header + "\x07\0\0\0"s + Stamp.substr(1), "no time stamp"},
    };
    for (const auto& C : Cases) {
        const TWebFrameDecoded Decoded = DecodeWebFrame(C.Bytes);
        ASSERT_NE(Decoded.Refusal, nullptr) << C.Name;
        EXPECT_EQ(Decoded.Refusal, C.Reason) << C.Name;
    }
    EXPECT_EQ(DecodeWebFrame(Header + "\x08\0\0\0"s + Stamp).Refusal, nullptr)
        << "a message with an empty body";
}
