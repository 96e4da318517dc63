/*
 * Connects the page's single client to the script object Module.mondelHostLink. Outgoing frames
 * are copied from the heap and posted; an incoming frame is written into Inbox, then passed to the
 * client, and a refusal returns to the script as a string.
 */
#include "hostlink/WebPageLink.h"

#include <emscripten.h>

#include <memory>

namespace {

std::unique_ptr<TWebDemonClient> PageClient;
// Where the script puts a received frame before handing it over.
std::string Inbox;

} // namespace

// clang-format off
EM_JS(int, mondel_hostlink_has_host, (), {
    return Module.mondelHostLink && Module.mondelHostLink.hasHost() ? 1 : 0;
});
EM_JS(unsigned, mondel_hostlink_handle, (), { return Module.mondelHostLink.handle; });
// slice copies the bytes, so the posted array does not depend on Data staying alive.
EM_JS(void, mondel_hostlink_post, (const char* Data, unsigned Size, unsigned Awaited), {
    Module.mondelHostLink.post(HEAPU8.slice(Data, Data + Size), Awaited);
});
EM_JS(void, mondel_hostlink_connect, (), {
    Module.mondelHostLink.connect(
        function(bytes) {
            HEAPU8.set(bytes, _mondel_hostlink_inbox(bytes.length));
            var reason = _mondel_hostlink_receive();
            if (!reason)
                return null;
            var end = reason;
            // The reason is a heap address, so its end is found by scanning for the terminating
            // zero.
            while (HEAPU8[end])
                ++end;
            return String.fromCharCode.apply(null, HEAPU8.subarray(reason, end));
        },
        function(sequence) { _mondel_hostlink_abandon(sequence); });
});
// clang-format on

extern "C" {

EMSCRIPTEN_KEEPALIVE char* mondel_hostlink_inbox(unsigned Size)
{
    // Resizing may move the buffer, so the script must ask for the address again for each frame.
    Inbox.resize(Size);
    return Inbox.data();
}

// Why the frame in the inbox was refused (ASCII), or null.
EMSCRIPTEN_KEEPALIVE const char* mondel_hostlink_receive()
{
    return PageClient ? PageClient->Receive(Inbox) : "the program has no host link";
}

EMSCRIPTEN_KEEPALIVE void mondel_hostlink_abandon(unsigned Sequence)
{
    if (PageClient)
        PageClient->Abandon(Sequence);
}
}

// A second call destroys the earlier client, and references to it dangle.
TWebDemonClient& StartPageHostLink(TWebHostApplication App)
{
    if (mondel_hostlink_has_host()) {
        App.Handle = mondel_hostlink_handle();
        App.Post = [](const std::string& Frame, std::uint32_t Awaited) {
            mondel_hostlink_post(Frame.data(), static_cast<unsigned>(Frame.size()), Awaited);
        };
    }
    // Created before connecting, so a frame delivered during connect finds a client.
    PageClient = std::make_unique<TWebDemonClient>(std::move(App));
    if (mondel_hostlink_has_host())
        mondel_hostlink_connect();
    PageClient->Start();
    return *PageClient;
}
