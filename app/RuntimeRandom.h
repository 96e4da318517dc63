#pragma once
// The runtime's uniform random generator: a 32-bit linear congruential sequence
// (Seed := Seed * $08088405 + 1, modulo 2^32) whose draw is the new seed divided by 2^32, so
// every value lies in [0, 1). The program seeds it once at start from the time of day; tests
// seed it with known values.

#include <cstdint>
#include <optional>

class TRuntimeRandom {
public:
    std::uint32_t Seed() const { return FSeed; }
    void SetSeed(std::uint32_t Value) { FSeed = Value; }
    // Seeds from the milliseconds since local midnight.
    void Randomize();
    double Random()
    {
        FSeed = FSeed * 0x08088405u + 1u;
        return static_cast<double>(FSeed) / 4294967296.0;
    }
    // A fixed seed makes every Rewind start the same sequence again, so a whole class can look
    // at one cloud; without one (nullopt) Rewind does nothing and the sequence goes on.
    void FixSeed(std::optional<std::uint32_t> Value) { FFixedSeed = Value; }
    void Rewind()
    {
        if (FFixedSeed)
            FSeed = *FFixedSeed;
    }

private:
    std::uint32_t FSeed = 0;
    std::optional<std::uint32_t> FFixedSeed;
};

// The one generator of the program.
TRuntimeRandom& RuntimeRandom();
