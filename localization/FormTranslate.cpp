#include "localization/FormTranslate.h"

#include "localization/Lexicor2000.h"
#include "platform/gui/CodePage.h"

#include <QMetaProperty>
#include <QObject>
#include <QStringList>

#include <cstring>
#include <optional>

namespace {

// The translation of a marked value, or nothing for an unmarked one.
std::optional<QString> TranslateMarked(TLexicor2000& Translator, const QString& Value)
{
    const std::string Bytes = ToCp1252(Value);
    if (!BeginsWith(Bytes, Translator.KeyPrefix()))
        return std::nullopt;
    return FromCp1252(
        Translator.Translate(std::string_view(Bytes).substr(Translator.KeyPrefix().size())));
}

bool IsNameProperty(const QMetaProperty& Property)
{
    return std::strcmp(Property.name(), "objectName") == 0 ||
           std::strcmp(Property.name(), "Name") == 0;
}

// A memo's whole text, which its Lines property walks line by line; taken as one string, a
// marked first line would make the whole text one key and lose its own translation.
bool IsTextOfLines(const QMetaProperty& Property)
{
    return std::strcmp(Property.name(), "plainText") == 0;
}

void TranslateString(TLexicor2000& Translator, QObject* Instance, const QMetaProperty& Property)
{
    if (!Property.isWritable() || IsNameProperty(Property) || IsTextOfLines(Property))
        return;
    // Written back even when the text is unchanged, so a setter's effects always follow.
    if (const auto Text = TranslateMarked(Translator, Property.read(Instance).toString()))
        Property.write(Instance, *Text);
}

void TranslateLines(TLexicor2000& Translator, QObject* Instance, const QMetaProperty& Property)
{
    if (!Property.isWritable())
        return;
    QStringList Lines = Property.read(Instance).toStringList();
    bool Changed = false;
    for (qsizetype I = Lines.size() - 1; I >= 0; --I) {
        if (const auto Text = TranslateMarked(Translator, Lines[I])) {
            Lines[I] = *Text;
            Changed = true;
        }
    }
    if (Changed)
        Property.write(Instance, Lines);
}

void TranslateCollection(TLexicor2000& Translator, QObject* Instance, const QMetaProperty& Property)
{
    const QObjectList Items = Property.read(Instance).value<QObjectList>();
    for (QObject* Item : Items)
        TranslateProperties(Translator, Item);
}

} // namespace

bool BeginsWith(std::string_view S, std::string_view Prefix)
{
    return S.substr(0, Prefix.size()) == Prefix;
}

void TranslateComponent(TLexicor2000& Translator, TComponent* Component)
{
    if (!Component)
        return;
    // A component without a QObject side (a timer, the host link) has no properties to walk.
    TranslateProperties(Translator, dynamic_cast<QObject*>(Component));
    // By index, re-reading the count: a property setter may create or free components.
    for (int I = 0; I < Component->ComponentCount(); ++I)
        TranslateComponent(Translator, Component->Components()[static_cast<std::size_t>(I)]);
}

void TranslateProperties(TLexicor2000& Translator, QObject* Instance)
{
    if (!Instance)
        return;
    bool DoTranslate = true;
    if (Translator.OnTranslateObject)
        Translator.OnTranslateObject(&Translator, Instance, DoTranslate);
    if (!DoTranslate)
        return;
    const QMetaObject* Meta = Instance->metaObject();
    for (int I = 0; I < Meta->propertyCount(); ++I) {
        const QMetaProperty Property = Meta->property(I);
        if (!Property.isReadable())
            continue;
        const QMetaType Type = Property.metaType();
        if (Type == QMetaType::fromType<QString>())
            TranslateString(Translator, Instance, Property);
        else if (Type == QMetaType::fromType<QStringList>())
            TranslateLines(Translator, Instance, Property);
        else if (Type == QMetaType::fromType<QObjectList>())
            TranslateCollection(Translator, Instance, Property);
    }
}
