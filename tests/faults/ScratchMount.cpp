/*
 * Mounts a private tmpfs on construction and takes it away on destruction; a refused mount leaves
 * a reason and FMounted false. RemountReadOnly works on that same mount, so it needs one that
 * succeeded.
 */
#include "tests/faults/ScratchMount.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/mount.h>

namespace fs = std::filesystem;

TScratchMount::TScratchMount(const std::string& Options) : FOptions(Options)
{
    std::string Template = (fs::temp_directory_path() / "mondel-faults-XXXXXX").string();
    if (mkdtemp(Template.data()) == nullptr) {
        FReason = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    // Set before the mount, so the destructor removes the directory even when the mount is
    // refused.
    FPath = Template;
    if (mount("tmpfs", Template.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, FOptions.c_str()) != 0) {
        FReason = "mounting a tmpfs is not permitted here (" + std::string(std::strerror(errno)) +
                  "); needs root with CAP_SYS_ADMIN";
        return;
    }
    FMounted = true;
}

TScratchMount::~TScratchMount()
{
    // Unmounting comes first, since a mount point cannot be removed; MNT_DETACH works even while
    // files are open.
    if (FMounted)
        umount2(FPath.c_str(), MNT_DETACH);
    std::error_code Ignored;
    if (!FPath.empty())
        fs::remove(FPath, Ignored);
}

bool TScratchMount::RemountReadOnly()
{
    if (mount("tmpfs", FPath.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
              FOptions.c_str()) != 0) {
        FReason = "remounting read-only was refused (" + std::string(std::strerror(errno)) + ")";
        return false;
    }
    return true;
}
