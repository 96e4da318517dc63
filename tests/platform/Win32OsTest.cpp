// What only the Windows backend can show: the registry value that the Wine test run stores
// with `wine reg add` before the suite starts.

#include "platform/OsServices.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Win32Registry, ReadsTheValueStoredForTheTestRun)
{
    const char* Expected = std::getenv("MONDEL_TEST_VIEWER_HANDLE");
    if (Expected == nullptr)
        GTEST_SKIP() << "MONDEL_TEST_VIEWER_HANDLE is set by scripts/wine-tests.sh";
    using os::TRegistryRoot;
    EXPECT_EQ(os::ReadRegistryString(TRegistryRoot::LocalMachine,
                                     "\\Software\\Tervin\\korvan\\demon", "ViewerHandle"),
              Expected);
    // Key and value names are case-insensitive in the registry itself.
    EXPECT_EQ(os::ReadRegistryString(TRegistryRoot::LocalMachine, "SOFTWARE\\TERVIN\\Korvan\\Demon",
                                     "viewerhandle"),
              Expected);
    EXPECT_EQ(os::ReadRegistryString(TRegistryRoot::LocalMachine,
                                     "\\Software\\Tervin\\korvan\\demon", "NoSuchValue"),
              std::nullopt);
    EXPECT_EQ(os::ReadRegistryString(TRegistryRoot::LocalMachine, "\\Software\\NoSuchKey",
                                     "ViewerHandle"),
              std::nullopt);
    EXPECT_NE(os::GetLastErrorString(), "(GetLastErrorString failed)");
}

} // namespace
