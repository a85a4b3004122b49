/*
 * Follows the device id through the data folder override, which is shared by the whole process.
 * Another folder gives another id, and a damaged id file is replaced by a new id rather than
 * repaired.
 */
#include "engine/services/DeviceIdentity.h"

#include <gtest/gtest.h>

#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

namespace engine {
namespace {

TEST(DeviceIdentityTest, OneRandomIdPerDataFolderKeptAcrossCallsAndRemadeWhenDamaged) {
    TempFolder first;
    TempFolder second;
    DataFolder::SetOverride(first.Path());
    const std::string id = DeviceIdentity::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceIdentity::DeviceUniqueIdentifier(), id);

    DataFolder::SetOverride(second.Path());
    EXPECT_NE(DeviceIdentity::DeviceUniqueIdentifier(), id);

    DataFolder::SetOverride(first.Path());
    ASSERT_TRUE(Files::WriteAtomically(first.Path() / DeviceIdentity::kFileName, "not an id"));
    const std::string remade = DeviceIdentity::DeviceUniqueIdentifier();
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_NE(remade, id);
    // Clears the override, so later tests do not inherit this test's folder.
    DataFolder::SetOverride({});
}

}  // namespace
}  // namespace engine
