#include "web/WebText.h"

#include "common/Windows1252.h"
#include "platform/gui/Canvas.h"

#include <cstdio>

std::string Utf8Of(std::string_view Cp1252)
{
    std::string Out;
    for (const char C : Cp1252) {
        const char32_t U = Windows1252ToUnicode(static_cast<unsigned char>(C));
        if (U < 0x80) {
            Out += static_cast<char>(U);
        } else if (U < 0x800) {
            Out += static_cast<char>(0xC0 | (U >> 6));
            Out += static_cast<char>(0x80 | (U & 0x3F));
        } else {
            Out += static_cast<char>(0xE0 | (U >> 12));
            Out += static_cast<char>(0x80 | ((U >> 6) & 0x3F));
            Out += static_cast<char>(0x80 | (U & 0x3F));
        }
    }
    return Out;
}

std::string JsonString(std::string_view Utf8)
{
    std::string Out = "\"";
    for (const char C : Utf8) {
        if (C == '"' || C == '\\') {
            Out += '\\';
            Out += C;
        } else if (static_cast<unsigned char>(C) < 0x20) {
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned char>(C));
            Out += Escape;
        } else {
            Out += C;
        }
    }
    return Out + '"';
}

std::vector<std::string> WrapText(const TCanvas& Canvas, std::string_view Text, int Width)
{
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (Start <= Text.size()) {
        const std::size_t Break = std::min(Text.find_first_of("\r\n", Start), Text.size());
        const std::string_view Paragraph = Text.substr(Start, Break - Start);
        std::string Line;
        std::size_t Pos = 0;
        while (Pos < Paragraph.size()) {
            const std::size_t End = std::min(Paragraph.find(' ', Pos), Paragraph.size());
            const std::string_view Word = Paragraph.substr(Pos, End - Pos);
            const std::string Candidate =
                Line.empty() ? std::string(Word) : Line + ' ' + std::string(Word);
            if (!Line.empty() && Canvas.TextWidth(Candidate) > Width) {
                Lines.push_back(Line);
                Line = std::string(Word);
            } else {
                Line = Candidate;
            }
            Pos = End + 1;
        }
        Lines.push_back(Line);
        if (Break == Text.size())
            break;
        // A CR LF pair is one break.
        Start = Break + (Text.compare(Break, 2, "\r\n") == 0 ? 2 : 1);
    }
    return Lines;
}
