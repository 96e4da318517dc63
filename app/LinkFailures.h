#pragma once
// The URL labels hand a web address to the desktop and look no further; when no program is
// there to open it (no xdg-open), a click would do nothing at all. This makes every link of a
// form report that instead, through the application's error message.

class TComponent;

void ReportLinkFailures(TComponent& Form);
