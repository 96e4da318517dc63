#pragma once
// Pictures for worksheets: the main form at every stage of the walkthrough, as a class sees it
// once the About box is closed, each with the explanation it shows.

#include <filesystem>
#include <string>

class TFrmMondel;

// Activates Form, which must be as created (a new cloud, stage 0), and writes Dir/stage0.png ..
// stage5.png, then stage5-axes.png (stage 5 after Compare), each with a .txt of the explanation in
// UTF-8; Dir is created when missing. The form need not be shown. Returns what went wrong, empty on
// success.
std::string RenderStages(TFrmMondel& Form, const std::filesystem::path& Dir);
