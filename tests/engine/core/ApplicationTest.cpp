/*
 * Checks which links reach the installed opener: https and mailto pass, while the file, script and
 * option-like strings are dropped with one warning apiece.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

TEST(ApplicationTest, OpensOnlyWebAndMailLinks) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    engine::LogCapture log;
    for (const char* url : {"https://example.org/privacy", "mailto:help@example.org", "file:///etc/passwd",
                            "javascript:alert(1)", "--help"}) {
        engine::Application::OpenURL(url);
    }
    // The opener holds a reference to the local vector, so it must be removed before the test
    // returns.
    engine::Application::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "mailto:help@example.org"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

}  // namespace
