#include "platform/gui/TextWrap.h"

#include "platform/gui/Canvas.h"

#include <algorithm>

namespace {

void AddWrapped(const TCanvas& Canvas, std::string_view Paragraph, int Width,
                std::vector<std::string>& Lines)
{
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
}

} // namespace

std::vector<std::string> WrapText(const TCanvas& Canvas, std::string_view Text, int Width,
                                  bool Wrap)
{
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (true) {
        const std::size_t Break = std::min(Text.find_first_of("\r\n", Start), Text.size());
        const std::string_view Paragraph = Text.substr(Start, Break - Start);
        if (Wrap)
            AddWrapped(Canvas, Paragraph, Width, Lines);
        else
            Lines.emplace_back(Paragraph);
        if (Break == Text.size())
            return Lines;
        // A CR LF pair is one break.
        Start = Break + (Text.compare(Break, 2, "\r\n") == 0 ? 2 : 1);
    }
}
