#pragma once
// The one conversion between the core's single-byte Windows-1252 strings and Qt's text.
// Characters that Windows-1252 cannot represent become '?'.

#include <QString>

#include <string>
#include <string_view>

QString FromCp1252(std::string_view Bytes);
std::string ToCp1252(const QString& Text);

// The Qt side of a control's string property Name, which the control keeps in Windows-1252
// behind Name() and SetName(): declares NameQt() and SetNameQt() for
//     Q_PROPERTY(QString Name READ NameQt WRITE SetNameQt)
// so that streaming and form translation go through the control's own setter and its rules.
#define MONDEL_CP1252_PROPERTY(Name)                                                               \
    QString Name##Qt() const                                                                       \
    {                                                                                              \
        return FromCp1252(Name());                                                                 \
    }                                                                                              \
    void Set##Name##Qt(const QString& QtText)                                                      \
    {                                                                                              \
        Set##Name(ToCp1252(QtText));                                                               \
    }
