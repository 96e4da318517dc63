/*
 * Takes the main form through its stages with its own button handlers and saves a PNG grab and the
 * explanation text after each. The first error text ends the run, and files already written stay.
 */
#include "app/StagePictures.h"

#include "app/Mondelfrm.h"
#include "platform/forms/Memo.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/Timer.h"

#include <QBuffer>
#include <QPixmap>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The bytes go out through the standard library, so a directory name that is not UTF-8 works.
std::string WriteFile(const fs::path& Path, const QByteArray& Bytes)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.constData(), Bytes.size());
    // Closing flushes the buffer, so a write that fails only then still shows in the stream state
    // tested next.
    Out.close();
    return Out ? std::string() : "Cannot write \"" + Path.string() + "\".";
}

std::string SaveStage(TFrmMondel& Form, const fs::path& Dir, const std::string& Name)
{
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    Form.grab().save(&Buffer, "PNG");
    if (std::string Error = WriteFile(Dir / (Name + ".png"), Png); !Error.empty())
        return Error;
    return WriteFile(Dir / (Name + ".txt"), Form.MMExplain->Text().toUtf8() + '\n');
}

} // namespace

std::string RenderStages(TFrmMondel& Form, const fs::path& Dir)
{
    std::error_code Error;
    // A directory that already exists is no error, and this overload reports failures through
    // Error instead of throwing.
    fs::create_directories(Dir, Error);
    if (Error)
        return "Cannot create the directory \"" + Dir.string() + "\": " + Error.message() + ".";
    // The class sees the walkthrough after the About box: activated, no spin step pending.
    Form.Timer1->SetEnabled(false);
    Form.FormActivate(&Form);
    // Stage 0 is what activation leaves, so Next is pressed five times for six pictures.
    for (int Stage = 0; Stage <= 5; ++Stage) {
        if (Stage > 0)
            Form.SBButNextClick(Form.BButNext);
        if (std::string Failed = SaveStage(Form, Dir, "stage" + std::to_string(Stage));
            !Failed.empty())
            return Failed;
    }
    // TWalkthrough::Compare is a toggle that activation sets to the principal axes, so one press
    // brings the coordinate axes.
    Form.SBButCompareClick(Form.BButCompare);
    return SaveStage(Form, Dir, "stage5-axes");
}
