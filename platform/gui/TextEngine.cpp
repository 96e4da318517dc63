/*
 * Holds the process's current text engine, null until one is set.
 */
#include "platform/gui/TextEngine.h"

namespace {

TTextEngine* Installed = nullptr;

} // namespace

void SetTextEngine(TTextEngine* Engine)
{
    Installed = Engine;
}

TTextEngine* TextEngine()
{
    return Installed;
}
