// The web page's form rendered natively without a text engine, stage by stage, as the browser
// test walks it: the pictures the WebAssembly module must draw with its text switched off.
//
// Usage: web_stage_pictures SEED ITL_FILE DIR
// writes DIR/stage0.rgba .. stage5.rgba and stage5-axes.rgba (RGBA bytes, no header).

#include "platform/gui/Bitmap.h"
#include "web/WebMondel.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool Write(const std::string& Path, const TImage& Picture)
{
    std::ofstream Out(Path, std::ios::binary);
    for (int Y = 0; Y < Picture.Height(); ++Y)
        Out.write(reinterpret_cast<const char*>(Picture.Row(Y)),
                  std::streamsize(Picture.Width()) * 4);
    return bool(Out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: web_stage_pictures SEED ITL_FILE DIR\n";
        return 2;
    }
    std::ifstream In(argv[2], std::ios::binary);
    const std::string Itl((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    const std::string Dir = argv[3];
    SetDefaultPixelOrder(TPixelOrder::Rgba8);
    TWebMondel Page(static_cast<std::uint32_t>(std::stoul(argv[1])), 0, Itl);
    Page.Start();
    Page.SpinStep();
    Page.Press(TWebButton::AboutOK);
    for (int Stage = 0; Stage <= 5; ++Stage) {
        if (Stage > 0)
            Page.Press(TWebButton::Next);
        if (!Write(Dir + "/stage" + std::to_string(Stage) + ".rgba", Page.Picture()))
            return 1;
    }
    Page.Press(TWebButton::Compare);
    return Write(Dir + "/stage5-axes.rgba", Page.Picture()) ? 0 : 1;
}
