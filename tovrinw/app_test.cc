/*
 * Checks switch recognition on its own, and that each start, with or without switches, opens the
 * main dialog once and ends with it.
 */
#include "tovrinw/app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/opened_dialog.h"
#include "tovrinw/tovrinw_test_fixture.h"

namespace {

TEST(AppTest, TheAutomationSwitchesAreRecognised) {
  for (const char* yes : {"/Embedding", "-Embedding", "/Automation", "-automation", "/EMBEDDING"})
    EXPECT_TRUE(CTovrinWApp::IsAutomationSwitch(yes)) << yes;
  // "--Automation" fails because only the first sign is stripped, which leaves "-automation"; "/"
  // is refused as too short.
  for (const char* no : {"Embedding", "/Embed", "--Automation", "/", "", "+Automation"})
    EXPECT_FALSE(CTovrinWApp::IsAutomationSwitch(no)) << no;
}

class AppRunTest : public TovrinWTest {};

TEST_F(AppRunTest, EveryStartOpensTheMainDialogAndEndsWithIt) {
  WriteStartUpFiles();
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"/Automation"},
                                std::vector<std::string>{"-Embedding", "extra"}}) {
    OpenedDialog opened;
    ExpectOneDialog(backend, opened, platform::kIdOk);
    CTovrinWApp app;
    std::filesystem::remove("TovrinW.run");  // as the exit path leaves it
    EXPECT_FALSE(app.InitInstance(arguments));
    EXPECT_EQ(opened.templateId, 102);
    EXPECT_EQ(opened.title, "Tovrin 2024");
    // Each non-empty argument list here holds one switch, so the flag must equal whether any
    // arguments were given.
    EXPECT_EQ(app.StartedAsAutomationServer(), !arguments.empty());
  }
}

}  // namespace
