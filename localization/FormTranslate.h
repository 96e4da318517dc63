#pragma once
// Form translation: forms are designed with key texts ("LX_Exit") instead of words; the walk
// replaces every such value by the translator's text for its key. It follows ownership, not
// Qt parenthood, and finds the texts through the Qt properties of each component's QObject
// side: QString properties (except the name and a memo's whole text) as strings, QStringList
// properties as lines, and QList<QObject*> properties as collections whose items are
// translated one by one.

#include <string_view>

class QObject;
class TComponent;
class TLexicor2000;

// True when S starts with Prefix, letter case included.
bool BeginsWith(std::string_view S, std::string_view Prefix);

// Translates Component's properties, then everything it owns, in order.
void TranslateComponent(TLexicor2000& Translator, TComponent* Component);

// Translates the properties of one object, unless the translator's OnTranslateObject vetoes it.
// String lists are gone through from the last line to the first; other object properties
// (fonts, pictures, sub-objects) are not descended into.
void TranslateProperties(TLexicor2000& Translator, QObject* Instance);
