#pragma once
// The host link of the program in its web page: the client's frames go to web/hostlink.js,
// which posts them to the embedding page, and the frames that script accepts come back here.
// WebAssembly build only.

#include "hostlink/WebDemonClient.h"

// Makes the page's one host-link client and starts it. Post is filled in when the page was
// given a host (otherwise the client works without one); Handle is the page's own number.
TWebDemonClient& StartPageHostLink(TWebHostApplication App);
