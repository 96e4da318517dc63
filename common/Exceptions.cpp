/*
 * Puts the component's quoted name before an error text: Component "A": followed by the text.
 */
#include "common/Exceptions.h"

std::string EZYLError::ComponentMessage(std::string_view Name, std::string_view Text)
{
    std::string Result = "Component \"";
    Result.append(Name);
    Result.push_back('"');
    Result.append(Text);
    return Result;
}
