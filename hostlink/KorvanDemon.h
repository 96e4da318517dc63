#pragma once
// The host link in one include: entities, messages, the component and its requests.

#include "hostlink/CustomDemon.h"
#include "hostlink/DemonApplication.h"
#include "hostlink/DemonClient.h"
#include "hostlink/Entity.h"
#include "hostlink/MemoryStream.h"
#include "hostlink/MessageStream.h"
#include "hostlink/TimeStamp.h"
