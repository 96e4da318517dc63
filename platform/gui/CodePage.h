#pragma once
// The one conversion between the core's single-byte Windows-1252 strings and Qt's text.
// Characters that Windows-1252 cannot represent become '?'.

#include <QString>

#include <string>
#include <string_view>

QString FromCp1252(std::string_view Bytes);
std::string ToCp1252(const QString& Text);
