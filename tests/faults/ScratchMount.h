#pragma once
// A small tmpfs of its own under the temporary directory, for faults only a file system can
// make for root: a full disk and a read-only directory. Mounting needs the right to mount;
// Available() is false (with the reason) where the sandbox refuses it.

#include <filesystem>
#include <string>

class TScratchMount {
public:
    // Options as for mount -t tmpfs -o, e.g. "size=64k".
    explicit TScratchMount(const std::string& Options);
    ~TScratchMount();
    TScratchMount(const TScratchMount&) = delete;
    TScratchMount& operator=(const TScratchMount&) = delete;

    bool Available() const { return FMounted; }
    const std::string& Reason() const { return FReason; }
    const std::filesystem::path& Path() const { return FPath; }

    // Makes the whole file system read-only; false (with the reason) when refused.
    bool RemountReadOnly();

private:
    std::filesystem::path FPath;
    std::string FOptions;
    bool FMounted = false;
    std::string FReason;
};
