#include "app/LinkFailures.h"

#include "common/Exceptions.h"
#include "components/ZYL_urllab.h"

namespace {

// ShellExecute's convention: 32 and below mean the file could not be opened.
constexpr int LastShellFailure = 32;

} // namespace

void ReportLinkFailures(TComponent& Form)
{
    for (TComponent* Component : Form.Components()) {
        auto* Link = dynamic_cast<TUrlLab*>(Component);
        if (!Link)
            continue;
        Link->ShellCall = [Open = Link->ShellCall](const std::string& Verb, const std::string& File,
                                                   const std::string& Params) {
            const int Result = Open(Verb, File, Params);
            // Only web addresses go unchecked by the label; its own errors name programs.
            if (Verb.empty() && Result >= 0 && Result <= LastShellFailure)
                throw Exception("No program could open " + File +
                                ". Install xdg-utils and a web browser");
            return Result;
        };
    }
}
