#include "hostlink/TextLines.h"

std::string JoinLines(const std::vector<std::string>& Lines)
{
    std::string Text;
    for (const auto& Line : Lines) {
        Text += Line;
        Text += "\r\n";
    }
    return Text;
}

std::vector<std::string> SplitLines(std::string_view Text)
{
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        const std::size_t End = Text.find_first_of("\r\n", Start);
        if (End == std::string_view::npos) {
            Lines.emplace_back(Text.substr(Start));
            break;
        }
        Lines.emplace_back(Text.substr(Start, End - Start));
        Start = End + 1;
        if (Text[End] == '\r' && Start < Text.size() && Text[Start] == '\n')
            ++Start;
    }
    return Lines;
}
