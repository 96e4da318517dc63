#pragma once
// One participant of the host conversation (the host, this program, another copy), named by
// its message window.

#include "platform/Component.h"

#include <cstdint>
#include <string>

class TkdbCustomDemon;
class TMemoryStream;

// Window and mutex handles travel as 32-bit values.
using TWireHandle = std::uint32_t;

class TEntity : public TObject {
public:
    explicit TEntity(TkdbCustomDemon* ADemon) : Demon(ADemon) {}

    // The component this entity belongs to; not owned.
    TkdbCustomDemon* Demon;
    TWireHandle WindowHandle = 0;
    // This program's single-instance mutex; for entities from the host whatever it sent.
    TWireHandle SyncHandle = 0;
    std::string FileName;
    std::string Title;

    // Empty strings are first filled in from the host.
    std::string GetFileName();
    std::string GetTitle();

    // Asks the host for the participant with this window and takes over what it answers.
    void Refresh();
    // Copies handles and strings; nullptr changes nothing.
    void Assign(const TEntity* Source);
    // "PX_" and the executable's file name, backslashes turned into "_".
    std::string MutexName();
    bool IsAlive() const;

    // The record: window handle, sync handle (32-bit little-endian each), file name and title
    // (wire strings). Reading fills the fields directly and never asks the host.
    void WriteToStream(TMemoryStream& S);
    void ReadFromStream(TMemoryStream& S);
};
