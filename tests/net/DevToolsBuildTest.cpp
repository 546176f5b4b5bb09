// The debug save upload is a development tool: a build without the development tools
// declares none of it. This file sees the headers as such a build does, whatever the
// build it is part of.
#undef AIRPORT_SAVE_DEBUG_UPLOAD

#include <gtest/gtest.h>

#include "net/WebApiRequests.h"
#include "net/WebApiResponseHandlers.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveHooks.h"

namespace {

template <typename T>
concept HasRequestDebugSaveUpload = requires { &T::RequestDebugSaveUpload; };
template <typename T>
concept HasDebugUploadReply = requires { &T::OnDebugSaveUploadReply; };
template <typename T>
concept HasUploadSlotFiles = requires { &T::UploadSlotFiles; };
template <typename T>
concept HasUploadCloudSave = requires { &T::UploadCloudSave; };

TEST(DevToolsBuildTest, WithoutTheDevelopmentToolsNoDebugSaveUploadIsDeclared) {
    EXPECT_FALSE(HasRequestDebugSaveUpload<net::WebApiRequests>);
    EXPECT_FALSE(HasDebugUploadReply<net::WebApiResponseHandlers>);
    EXPECT_FALSE(HasUploadSlotFiles<services::SaveServer>);
    EXPECT_FALSE(HasUploadSlotFiles<services::SaveFiles>);
    // The cloud-save upload stays, and shows that the probes find members that are there.
    EXPECT_TRUE(HasUploadCloudSave<services::SaveServer>);
    EXPECT_TRUE(HasUploadCloudSave<services::SaveFiles>);
}

}  // namespace
