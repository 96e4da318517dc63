#pragma once
// Text of the web page: Windows-1252 strings of the core to UTF-8 for the browser, quoted for
// JSON.

#include <string>
#include <string_view>

std::string Utf8Of(std::string_view Cp1252);
// A JSON string literal of the UTF-8 text Utf8, quotes included.
std::string JsonString(std::string_view Utf8);
