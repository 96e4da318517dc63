// The one part of an entity that asks the operating system, kept apart so the wire format
// builds where there are no message windows (the web).
#include "hostlink/Entity.h"

#include "platform/OsServices.h"

bool TEntity::IsAlive() const
{
    return os::WindowExists(WindowHandle);
}
