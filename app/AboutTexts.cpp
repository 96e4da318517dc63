/*
 * Supplies the About box's two language-dependent texts and the fonts of its links.
 */
#include "app/AboutTexts.h"

TAboutTexts AboutTextsFor(const std::string& Language)
{
    // The match is exact, so an empty or unknown language gets English. The German literal is
    // split after \xFC because a hex escape takes in all hex digits that follow, and the c of
    // "chern" is one.
    if (Language == "lggerman")
        return {"Mehr Informationen finden Sie auf folgenden Webseiten:",
                "Dieses Programm zeigt den Zusammenhang zwischen dem kartesischen "
                "Koordinatensystem und dem Hauptkomponentensystem. Es ist eine Simulation "
                "der Mondel-Autoren und wird in verschiedenen elektronischen Lehrb\xFC"
                "chern eingesetzt. Die Software beruht auf der \"ZYL Component Suite\"."};
    return {"More information can be found at the following Web sites:",
            "This program shows the relationship between Cartesian coordinates and "
            "principal components. It is a simulation made by the Mondel authors "
            "and is used in various electronic textbooks. The software is based "
            "on the \"ZYL Component Suite\"."};
}

TFont AboutLinkFont()
{
    return FontOf("Courier New", 13, clBlue, fsBold);
}

TFont AboutLinkActiveFont()
{
    return FontOf("Courier New", 13, clRed, fsBold | fsUnderline);
}
