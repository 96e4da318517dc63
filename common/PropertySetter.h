#pragma once
// The one shape of the controls' property setters: the field takes the new value, then the
// property's effect (a repaint, a new size, a rebuilt matrix) runs. Which of the three forms a
// setter uses is part of its observable rule: whether writing the value a property already
// holds repaints.

#include <utility>

// Stores Value and runs Effect, unless Field already holds Value.
template <class T, class V, class Effect> void StoreIfChanged(T& Field, V&& Value, Effect&& Apply)
{
    if (Field == Value)
        return;
    Field = std::forward<V>(Value);
    Apply();
}

// For a property that limits its values: compares Given, the value as the caller wrote it, and
// stores Limited, so that only the value held itself is ignored, not every value limited to it.
template <class T, class Effect>
void StoreIfChanged(T& Field, const T& Given, const T& Limited, Effect&& Apply)
{
    if (Field == Given)
        return;
    Field = Limited;
    Apply();
}

// Stores Value and runs Effect even when Field already held it.
template <class T, class V, class Effect> void StoreAndApply(T& Field, V&& Value, Effect&& Apply)
{
    Field = std::forward<V>(Value);
    Apply();
}
