#include "tools/praxo-host/HostLog.h"

THostLog::THostLog(const std::string& File)
{
    if (File.empty()) {
        FOut = stdout;
        return;
    }
    FOut = std::fopen(File.c_str(), "ab");
    FOwned = true;
}

THostLog::~THostLog()
{
    if (FOwned && FOut)
        std::fclose(FOut);
}

void THostLog::Line(const std::string& Text)
{
    if (!FOut)
        return;
    std::fputs(Text.c_str(), FOut);
    std::fputc('\n', FOut);
    std::fflush(FOut);
}

std::string Quoted(std::string_view Text)
{
    static const char Hex[] = "0123456789ABCDEF";
    std::string Result = "\"";
    for (const char C : Text) {
        const auto B = static_cast<unsigned char>(C);
        if (B < 0x20 || B == 0x7F || C == '"' || C == '\\') {
            Result += "\\x";
            Result += Hex[B >> 4];
            Result += Hex[B & 15];
        } else {
            Result += C;
        }
    }
    return Result + "\"";
}
