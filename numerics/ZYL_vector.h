#pragma once
// TVector: a resizable 1-based array of Double. Reads outside 1..NrOfElem give 0 and writes
// there are ignored, so callers may probe freely.

#include "platform/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

// Fired by sorting routines when they exchange two entries; ExchgWhat names what was exchanged.
using TSortExchgEvent = std::function<void(TObject* Sender, std::uint8_t ExchgWhat, int index1,
                                           int index2, int first, int last)>;

class TVector : public TComponent {
public:
    explicit TVector(TComponent* AOwner = nullptr);

    int NrOfElem() const { return FNrOfElem; }
    // Values below 1 and the current size are ignored.
    void SetNrOfElem(int Value);

    // Keeps the first min(old, new) values; new elements are 0. False (nothing changed) when
    // NrElem < 1.
    bool Resize(int NrElem);

    double Elem(int Index) const
    {
        return Index >= 1 && Index <= FNrOfElem ? FElems[static_cast<std::size_t>(Index - 1)] : 0.0;
    }
    void SetElem(int Index, double Value);

    void Fill(double Value);
    void Changed();

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
    const TSortExchgEvent& OnSortExchange() const { return FOnSortExchange; }
    void SetOnSortExchange(TSortExchgEvent Value) { FOnSortExchange = std::move(Value); }

private:
    int FNrOfElem = 1;
    std::vector<double> FElems;
    TNotifyEvent FOnChange;
    TSortExchgEvent FOnSortExchange;
};
