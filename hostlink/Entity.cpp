#include "hostlink/Entity.h"

#include "hostlink/CustomDemon.h"
#include "hostlink/MemoryStream.h"

std::string TEntity::GetFileName()
{
    if (FileName.empty())
        Refresh();
    return FileName;
}

std::string TEntity::GetTitle()
{
    if (Title.empty())
        Refresh();
    return Title;
}

// The component's class belongs to the library above this one, which a program of messages
// alone (the web page's) does not link. The call is virtual and needs nothing from there, but
// the sanitizer build's check of the object's type would need that class's type information.
__attribute__((no_sanitize("vptr"))) void TEntity::Refresh()
{
    if (!Demon)
        return;
    Assign(Demon->QueryEntityByHandle(WindowHandle).get());
}

void TEntity::Assign(const TEntity* Source)
{
    if (!Source)
        return;
    WindowHandle = Source->WindowHandle;
    SyncHandle = Source->SyncHandle;
    FileName = Source->FileName;
    Title = Source->Title;
}

std::string TEntity::MutexName()
{
    const std::string Path = GetFileName();
    // Cut at either separator and the drive colon, so a Windows path gives the same name on
    // every platform; no backslash is then left in the name.
    const std::size_t Cut = Path.find_last_of("\\/:");
    return "PX_" + (Cut == std::string::npos ? Path : Path.substr(Cut + 1));
}

void TEntity::WriteToStream(TMemoryStream& S)
{
    S.WriteUInt32(WindowHandle);
    S.WriteUInt32(SyncHandle);
    WriteWireString(S, GetFileName());
    WriteWireString(S, GetTitle());
}

void TEntity::ReadFromStream(TMemoryStream& S)
{
    WindowHandle = S.ReadUInt32();
    SyncHandle = S.ReadUInt32();
    FileName = ReadWireString(S);
    Title = ReadWireString(S);
}
