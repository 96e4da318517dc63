/*
 * Keeps the elements in a std::vector and reports changes through OnChange. SetNrOfElem filters
 * out unusable sizes before calling Resize. An unchanged size fires no event, whereas an accepted
 * write or a Fill fires one even if the values stay equal.
 */
#include "numerics/ZYL_vector.h"

#include "common/Exceptions.h"

#include <new>
#include <stdexcept>

TVector::TVector(TComponent* AOwner) : TComponent(AOwner)
{
    try {
        FElems.assign(1, 0.0);
    } catch (const std::bad_alloc&) {
        throw EZYLVectorError(EZYLError::ComponentMessage(Name(), ": not enough memory on heap"));
    }
}

void TVector::SetNrOfElem(int Value)
{
    if (Value >= 1 && Value != FNrOfElem)
        Resize(Value);
}

bool TVector::Resize(int NrElem)
{
    if (NrElem == FNrOfElem)
        return true;
    if (NrElem < 1)
        return false;
    try {
        // FNrOfElem follows only after this succeeds, so a throw leaves both count and contents as
        // they were.
        FElems.resize(static_cast<std::size_t>(NrElem), 0.0);
    } catch (const std::bad_alloc&) {
        throw EZYLVectorError(EZYLError::ComponentMessage(Name(), ": not enough memory"));
    } catch (const std::length_error&) {
        throw EZYLVectorError(EZYLError::ComponentMessage(Name(), ": not enough memory"));
    }
    FNrOfElem = NrElem;
    Changed();
    return true;
}

void TVector::SetElem(int Index, double Value)
{
    if (Index < 1 || Index > FNrOfElem)
        return;
    FElems[static_cast<std::size_t>(Index - 1)] = Value;
    Changed();
}

void TVector::Fill(double Value)
{
    // Reassigning the current size keeps the count and needs one event for the whole fill.
    FElems.assign(FElems.size(), Value);
    Changed();
}

void TVector::Changed()
{
    if (FOnChange)
        FOnChange(this);
}
