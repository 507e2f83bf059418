/*
 * Tests for regenerating the derived layer files and for CommitByRename, run against a temporary
 * working folder with a headless dialog backend that checks each expected message box. Each test
 * starts from a previous set written by WriteCurrentSet, builds a layer file from Layer and
 * LayerFile records, and then checks which derived files changed and which messages appeared. Some
 * cases must end the program, hit a file-size limit or run without administrator rights. These run
 * RegenerationEndingIn in a child through ExitCodeUnderFileSizeLimit or ExitCodeAsOrdinaryUser.
 * Exit code 0 there means the regeneration ended with the expected result; 7 means it did not.
 */
#include "common/station/derived_layer_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/frame/name_buffer.h"
#include "common/station/selection_marker.h"
#include "common/station/station_reset.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/file_size_limit.h"
#include "testing/ordinary_user.h"
#include "testing/outside_file.h"
#include "testing/working_folder.h"

namespace {

using platform::Icon;

// A one-element record in which only the name and thickness vary. With elementCount 1,
// WriteLayerRecord writes exactly one element line, and totalMolarMass equals that element's molar
// mass.
LayerRecord Layer(const std::string& name, double thickness) {
  LayerRecord layer;
  layer.name = name;
  layer.density = 2.33;
  layer.elementCount = 1;
  layer.elements[0] = {14, 28.0855, 1, 1};
  layer.thickness = thickness;
  layer.totalMolarMass = 28.0855;
  return layer;
}

// Concatenates count records named "L0", "L1", and so on, with thickness i + 1. For example,
// LayerFile(3) holds L0/1, L1/2 and L2/3, which gives the three summary lines expected in
// MakesALayerFileCurrent.
std::string LayerFile(int count) {
  std::ostringstream out;
  for (int i = 0; i < count; ++i) WriteLayerRecord(out, Layer("L" + std::to_string(i), i + 1));
  return out.str();
}

// The derived files of the previous layer set.
void WriteCurrentSet(const WorkingFolder& folder) {
  // LayerDetails.dat is not part of the previous set, so tests can check that a failed commit
  // never created it.
  folder.Write("CurrentLayerFileName.dat", "Old.lay\n");
  folder.Write("LayerSummary.dat", "old summary\n");
  folder.Write("CurrentLayersReversed.dat", "old reversed\n");
}

class DerivedLayerFilesTest : public ::testing::Test {
 protected:
  // The frame caption set here is ExpectError's default caption. Loops call SetUp again to reset
  // the frame and station state and to rewrite the previous set between cases.
  void SetUp() override {
    ResetFrameState("Plypicker");
    ResetStationState();
    WriteCurrentSet(folder);
  }
  // Passes path through ThroughNameBuffer, as the header requires. The beam check only counts its
  // calls, so these tests exercise the layer files alone.
  RegenerationResult Regenerate(const std::string& path, const std::string& name) {
    // As the layer programs pass it.
    return RegenerateDerivedLayerFiles(nullptr, marker, ThroughNameBuffer(path), name,
                                       kPlypickerUnitNames, [this] { ++beamChecks; });
  }
  // Lets tests check whether checkBeam was reached and how often.
  int beamChecks = 0;
  // A step for a child process: the regeneration of "Stack.lay", which
  // ends the program with 7 when it does not end as expected.
  std::function<void()> RegenerationEndingIn(RegenerationResult expected) {
    // Captures this, so the fixture must outlive the child step that runs it.
    return [this, expected] {
      if (Regenerate("Stack.lay", "Stack.lay") != expected) platform::FatalExit(7);
    };
  }
  // CommitByRename's renaming message uses the "Plychooser" caption, so those tests pass it
  // explicitly.
  void ExpectError(const std::string& text, const char* caption = "Plypicker") {
    backend.ExpectBox({.text = text, .caption = caption, .icon = Icon::Error});
  }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  // Declared after backend so that backend exists when it is installed and is still alive when
  // this member uninstalls it.
  platform::ScopedBackend installed{backend};
  SelectionMarker marker{SelectionKind::kLayers};
};

// A full regeneration from a file in a subfolder. The recorded name is the bare fileName, not the
// path.
TEST_F(DerivedLayerFilesTest, MakesALayerFileCurrent) {
  folder.Write("users/Stack.lay", LayerFile(3));
  ASSERT_EQ(Regenerate("users/Stack.lay", "Stack.lay"), RegenerationResult::kDone);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Stack.lay\n");
  EXPECT_EQ(folder.Read("LayerSummary.dat"),
            "L0   FIX   1  um\nL1   FIX   2  um\nL2   FIX   3  um\n");
  std::ostringstream reversed;
  // The expected reversed file is built independently, by writing the records in order 2, 1, 0.
  for (int i : {2, 1, 0}) WriteLayerRecord(reversed, Layer("L" + std::to_string(i), i + 1));
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"), reversed.str());
  std::string details = folder.Read("LayerDetails.dat");
  // rfind with position 0 checks that the details begin with the header and the first layer.
  EXPECT_EQ(details.rfind("Layer data from file \"Stack.lay\"\n\nLayer 0: L0\n", 0), 0u);
  EXPECT_NE(details.find("Layer 2: L2\n"), std::string::npos);
  for (const char* tmp : {"filays.tmp", "LayerSummary.tmp", "CurrentLayersReversed.tmp"})
    EXPECT_FALSE(folder.Exists(tmp)) << tmp;
  EXPECT_TRUE(backend.ShownBoxes().empty());
}

// An empty layer file is a complete set of zero layers, not an error. Every derived file is still
// replaced, and the details hold only their header.
TEST_F(DerivedLayerFilesTest, AnEmptyLayerFileGivesAnEmptySet) {
  folder.Write("Empty.lay", "");
  ASSERT_EQ(Regenerate("Empty.lay", "Empty.lay"), RegenerationResult::kDone);
  EXPECT_EQ(folder.Read("LayerSummary.dat"), "");
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"), "");
  EXPECT_EQ(folder.Read("LayerDetails.dat"), "Layer data from file \"Empty.lay\"\n");
}

// Each case fails while reading the layer file, before any staging file is committed, so both the
// name and the summary keep their old contents.
TEST_F(DerivedLayerFilesTest, FailuresBeforeTheCommitsChangeNothing) {
  struct Case {
    const char* what;
    std::string layerFile;  // empty: no layer file
    std::string message;
    RegenerationResult result;
  } cases[] = {
      {"missing layer file", "",
       "Error opening file Missing.lay - layer information remains unchanged.",
       RegenerationResult::kAbandoned},
      {"broken record", "L0\n2.33\t1\t0\n14\t28\n",
       "Error reading file Missing.lay - layer information remains unchanged.",
       RegenerationResult::kAbandoned},
      {"101 layers", LayerFile(101),
       "Number of layers exceeds program design maximum of 100 - load layer program "
       "aborted.",
       RegenerationResult::kFatal},
  };
  for (const Case& c : cases) {
    // Clears the previous case's file so that the "missing" case really has none; removing an
    // absent file just returns false.
    std::filesystem::remove("Missing.lay");
    if (!c.layerFile.empty()) folder.Write("Missing.lay", c.layerFile);
    ExpectError(c.message);
    // The trailing spaces go through the name buffer, yet the message names "Missing.lay" without
    // them.
    EXPECT_EQ(Regenerate("Missing.lay   ", "Missing.lay"), c.result) << c.what;
    // Zero pending boxes means the expected box was actually shown.
    EXPECT_EQ(backend.PendingBoxes(), 0u) << c.what;
    EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Old.lay\n") << c.what;
    EXPECT_EQ(folder.Read("LayerSummary.dat"), "old summary\n") << c.what;
  }
}

// Removing one committed file, or putting a folder in its place, must stop the whole commit. The
// other two committed files keep their previous contents, and LayerDetails.dat is never written.
// The file-name file has its own deletion message.
TEST_F(DerivedLayerFilesTest, ACommitThatCannotReplaceEveryFileReplacesNone) {
  struct Case {
    const char* file;
    bool folderInstead;  // a folder in its place rather than nothing
    std::string message;
  } cases[] = {
      {"LayerSummary.dat", false,
       "Error deleting file LayerSummary.dat - please fix the problem and restart the program."},
      {"CurrentLayersReversed.dat", true,
       "Error deleting file CurrentLayersReversed.dat - please fix the problem and restart the "
       "program."},
      {"CurrentLayerFileName.dat", false,
       "Error deleting file CurrentLayerFileName.dat - layer parameters remain unchanged."},
  };
  folder.Write("Stack.lay", LayerFile(2));
  for (const Case& c : cases) {
    // Restores the three committed files that the previous case removed.
    SetUp();
    std::filesystem::remove(c.file);
    if (c.folderInstead) std::filesystem::create_directory(c.file);
    ExpectError(c.message);
    EXPECT_EQ(Regenerate("Stack.lay", "Stack.lay"), RegenerationResult::kAbandoned) << c.file;
    EXPECT_EQ(backend.PendingBoxes(), 0u) << c.file;
    for (auto [name, content] : {std::pair{"CurrentLayerFileName.dat", "Old.lay\n"},
                                 std::pair{"LayerSummary.dat", "old summary\n"},
                                 std::pair{"CurrentLayersReversed.dat", "old reversed\n"}})
      if (name != std::string(c.file)) {
        EXPECT_EQ(folder.Read(name), content) << c.file;
      }
    EXPECT_FALSE(folder.Exists("LayerDetails.dat")) << c.file;
    // remove_all clears the folder left by the folderInstead case, as well as any file.
    std::filesystem::remove_all(c.file);
  }
}

// The beam's files are looked at once the layer files' own checks have
// passed and before anything is committed: a beam file that ends the
// program there leaves the previous set and no marker.
TEST_F(DerivedLayerFilesTest, TheBeamIsCheckedAfterTheLayersAndBeforeTheFirstRename) {
  folder.Write("Stack.lay", LayerFile(2));
  const std::vector<std::string> previous = {"Old.lay\n", "old summary\n", "old reversed\n"};
  auto derived = [this] {
    return std::vector<std::string>{folder.Read("CurrentLayerFileName.dat"),
                                    folder.Read("LayerSummary.dat"),
                                    folder.Read("CurrentLayersReversed.dat")};
  };
  // Phase one: a missing summary stops regeneration before checkBeam, so the layers' own check
  // comes first.
  std::filesystem::remove("LayerSummary.dat");
  ExpectError(
      "Error deleting file LayerSummary.dat - please fix the problem and restart the "
      "program.");
  EXPECT_EQ(Regenerate("Stack.lay", "Stack.lay"), RegenerationResult::kAbandoned);
  EXPECT_EQ(beamChecks, 0) << "the layers' own message comes first";

  // Phase two: with a marker that is already taken, the beam step ends the program. FatalExit
  // surfaces as ProgramExit here, and the previous files must still be in place when checkBeam
  // runs.
  WriteCurrentSet(folder);
  {
    SelectionMarker held(SelectionKind::kLayers);
    ASSERT_TRUE(held.Take(nullptr));
    EXPECT_THROW(
        RegenerateDerivedLayerFiles(nullptr, held, "Stack.lay", "Stack.lay", kPlypickerUnitNames,
                                    [&] {
                                      EXPECT_EQ(derived(), previous);
                                      platform::FatalExit(1);
                                    }),
        platform::ProgramExit);
  }
  EXPECT_EQ(derived(), previous);
  // Checked after held has gone out of scope: no marker file is left behind.
  EXPECT_FALSE(folder.Exists(kSelectionMarker)) << "nothing to make again";

  // Phase three: once the set is whole again, a normal run calls checkBeam exactly once and
  // commits the new name.
  EXPECT_EQ(Regenerate("Stack.lay", "Stack.lay"), RegenerationResult::kDone);
  EXPECT_EQ(beamChecks, 1);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Stack.lay\n");
}

TEST_F(DerivedLayerFilesTest, ASetTheBeamCannotPassIsNotMadeCurrent) {
  // A first layer with zero density and zero thickness. The test expects this to be refused with
  // the density message before anything is committed.
  LayerRecord substrate = Layer("die", 0);
  substrate.density = 0;
  std::ostringstream file;
  WriteLayerRecord(file, substrate);
  WriteLayerRecord(file, Layer("cover", 5));
  folder.Write("Stack.lay", file.str());
  ExpectError(
      "The density of the die layer is not positive - layer information remains "
      "unchanged.");
  EXPECT_EQ(Regenerate("Stack.lay", "Stack.lay"), RegenerationResult::kAbandoned);
  EXPECT_EQ(backend.PendingBoxes(), 0u);
  EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Old.lay\n");
  EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"), "old reversed\n");
}

// The child's file-size limit decides which staging file is the first that cannot be written.
TEST_F(DerivedLayerFilesTest, AStagingFileThatDoesNotReachTheDiskCommitsNothing) {
  struct Case {
    std::string layerFile;
    long bytes;  // the largest file the disk still takes
    const char* message;
  } cases[] = {
      {LayerFile(3), 0,
       "Error opening file LayerSummary.tmp - layer information remains unchanged."},
      {LayerFile(3), 64,  // the summary fits, the reversed records do not
       "Error opening file CurrentLayersReversed.tmp - layer information remains unchanged."},
      {"", 0, "Error opening file filays.tmp - layer parameters remain unchanged."},
  };
  for (const Case& c : cases) {
    // A fresh backend for each case, installed over the fixture's, so that each case's single
    // expected box stands alone.
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    folder.Write("Stack.lay", c.layerFile);
    desk.ExpectBox({.text = c.message, .icon = Icon::Error});
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(desk, c.bytes,
                                         RegenerationEndingIn(RegenerationResult::kAbandoned)),
              0)
        << c.message;
    EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Old.lay\n") << c.message;
    EXPECT_EQ(folder.Read("LayerSummary.dat"), "old summary\n") << c.message;
    EXPECT_EQ(folder.Read("CurrentLayersReversed.dat"), "old reversed\n") << c.message;
  }
}

// The details are written last, from the committed files: a disk that
// cannot take them keeps the previous details whole.
TEST_F(DerivedLayerFilesTest, DetailsTheDiskCannotTakeKeepThePreviousOnes) {
  folder.Write("Stack.lay", LayerFile(3));
  ASSERT_EQ(Regenerate("Stack.lay", "Stack.lay"), RegenerationResult::kDone);
  // A first, unlimited run measures the reversed file, whose size then becomes the child's limit.
  const long reversedSize = static_cast<long>(folder.Read("CurrentLayersReversed.dat").size());
  // The details must be larger than the limit, otherwise they would fit and the case would test
  // nothing.
  ASSERT_GT(folder.Read("LayerDetails.dat").size(), static_cast<size_t>(reversedSize));
  // Marker content, so the test can see that the failed details write left the previous file
  // whole.
  folder.Write("LayerDetails.dat", "old details\n");
  ExpectError("Error opening file LayerDetails.dat - layer selection aborted.");
  // Room for every staged file but the details.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, reversedSize,
                                       RegenerationEndingIn(RegenerationResult::kFatal)),
            0);
  EXPECT_EQ(folder.Read("LayerDetails.dat"), "old details\n");
}

// A link at a staging name would carry the new layer set out of the folder
// and then, renamed, make the derived file that link.
TEST_F(DerivedLayerFilesTest, StagingFilesAreMadeAnewNeverThroughALink) {
  // "LayerDetails.dat.new" is where the details are staged before they replace LayerDetails.dat.
  for (const char* staged :
       {"CurrentLayersReversed.tmp", "LayerSummary.tmp", "filays.tmp", "LayerDetails.dat.new"}) {
    SCOPED_TRACE(staged);
    // A separate folder and outside file for each staging name, so that one case's link cannot
    // affect the next.
    WorkingFolder caseFolder;
    OutsideFile outside;
    WriteCurrentSet(caseFolder);
    caseFolder.Write("Stack.lay", LayerFile(2));
    outside.LinkAt(staged);
    ASSERT_EQ(Regenerate("Stack.lay", "Stack.lay"), RegenerationResult::kDone);
    // Writing through the link would have changed the outside file.
    EXPECT_TRUE(outside.Untouched());
    for (const char* name : {"CurrentLayerFileName.dat", "LayerSummary.dat",
                             "CurrentLayersReversed.dat", "LayerDetails.dat"})
      EXPECT_TRUE(IsPlainFile(name)) << name;
    EXPECT_EQ(caseFolder.Read("CurrentLayerFileName.dat"), "Stack.lay\n");
    EXPECT_EQ(caseFolder.Read("LayerSummary.dat"), "L0   FIX   1  um\nL1   FIX   2  um\n");
  }
}

// A staging name that cannot be cleared gets the opening error of the file
// staged there, and the file it stands for keeps its content.
TEST_F(DerivedLayerFilesTest, AFolderAtAStagingNameCommitsNothing) {
  // Each case puts a folder at one staging name. The details staging file is reached only after
  // the commits, so its failure is fatal rather than abandoned.
  struct Case {
    const char* staged;
    std::string message;
    RegenerationResult result;
  } cases[] = {
      {"CurrentLayersReversed.tmp",
       "Error opening file CurrentLayersReversed.tmp - layer information remains unchanged.",
       RegenerationResult::kAbandoned},
      {"filays.tmp", "Error opening file filays.tmp - layer parameters remain unchanged.",
       RegenerationResult::kAbandoned},
      {"LayerDetails.dat.new", "Error opening file LayerDetails.dat - layer selection aborted.",
       RegenerationResult::kFatal},
  };
  folder.Write("Stack.lay", LayerFile(2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.staged);
    SetUp();
    folder.Write("LayerDetails.dat", "old details\n");
    std::filesystem::create_directory(c.staged);
    ExpectError(c.message);
    EXPECT_EQ(Regenerate("Stack.lay", "Stack.lay"), c.result);
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    // Regeneration reports the folder but never removes it.
    EXPECT_TRUE(std::filesystem::is_directory(c.staged));
    EXPECT_EQ(folder.Read("LayerDetails.dat"), "old details\n");
    // Only the abandoned cases promise the old name: in the fatal case, the renames have already
    // happened before the details are staged.
    if (c.result == RegenerationResult::kAbandoned) {
      EXPECT_EQ(folder.Read("CurrentLayerFileName.dat"), "Old.lay\n");
    }
    // Removes the folder so that the next case starts without it.
    std::filesystem::remove(c.staged);
  }
}

// A read-only file among those the commit replaces refuses an ordinary
// user as a write in place would, before anything is committed: the three
// renamed ones with the message of their removal, "LayerDetails.dat" with
// its opening error. Files that can be written keep their modes.
TEST_F(DerivedLayerFilesTest, AReadOnlyFileIsFoundBeforeAnythingIsCommitted) {
  namespace fs = std::filesystem;
  const struct {
    const char* file;
    std::string message;
    RegenerationResult result;
  } cases[] = {
      {"CurrentLayerFileName.dat",
       "Error deleting file CurrentLayerFileName.dat - layer parameters remain unchanged.",
       RegenerationResult::kAbandoned},
      {"LayerSummary.dat",
       "Error deleting file LayerSummary.dat - please fix the problem and restart the program.",
       RegenerationResult::kAbandoned},
      {"CurrentLayersReversed.dat",
       "Error deleting file CurrentLayersReversed.dat - please fix the problem and restart the "
       "program.",
       RegenerationResult::kAbandoned},
      {"LayerDetails.dat", "Error opening file LayerDetails.dat - layer selection aborted.",
       RegenerationResult::kFatal},
  };
  // Read permission for everyone and write permission for no one.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WorkingFolder caseFolder;
    WriteCurrentSet(caseFolder);
    caseFolder.Write("LayerDetails.dat", "old details\n");
    caseFolder.Write("Stack.lay", LayerFile(2));
    fs::permissions(c.file, readOnly);
    // A snapshot of every file, taken before the run, to compare afterwards.
    const auto before = caseFolder.Contents();
    ExpectError(c.message);
    // Runs without administrator rights, where the mode bits alone refuse writes.
    EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, caseFolder.path(), RegenerationEndingIn(c.result)),
              0);
    for (const char* name : {"CurrentLayerFileName.dat", "LayerSummary.dat",
                             "CurrentLayersReversed.dat", "LayerDetails.dat"})
      EXPECT_EQ(caseFolder.Read(name), before.at(name)) << name;
    // The refused file keeps its read-only mode, and no details staging file is left behind.
    EXPECT_EQ(fs::status(c.file).permissions(), readOnly);
    EXPECT_FALSE(caseFolder.Exists("LayerDetails.dat.new"));
  }
}

// Modes no default gives (whatever the umask): every replaced file keeps
// its own, for an ordinary user as for the administrator.
TEST_F(DerivedLayerFilesTest, ReplacedFilesKeepTheirModes) {
  namespace fs = std::filesystem;
  using fs::perms;
  // Four different modes, so that a file which picked up another file's mode, or a default mode,
  // would be noticed.
  const std::pair<const char*, perms> modes[] = {
      {"CurrentLayerFileName.dat", perms::owner_read | perms::owner_write | perms::group_read},
      {"LayerSummary.dat", perms::owner_read | perms::owner_write},
      {"CurrentLayersReversed.dat", perms::owner_read | perms::owner_write | perms::others_read},
      {"LayerDetails.dat", perms::owner_read | perms::owner_write | perms::group_write},
  };
  // Runs once in the test process and once as an ordinary user; the modes must survive either way.
  for (bool ordinaryUser : {false, true}) {
    SCOPED_TRACE(ordinaryUser ? "as an ordinary user" : "as the tests run");
    WorkingFolder caseFolder;
    WriteCurrentSet(caseFolder);
    caseFolder.Write("Stack.lay", LayerFile(2));
    caseFolder.Write("LayerDetails.dat", "old details\n");
    for (const auto& [name, mode] : modes) fs::permissions(name, mode);
    if (ordinaryUser) {
      EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, caseFolder.path(),
                                       RegenerationEndingIn(RegenerationResult::kDone)),
                0);
    } else {
      EXPECT_EQ(Regenerate("Stack.lay", "Stack.lay"), RegenerationResult::kDone);
    }
    EXPECT_EQ(caseFolder.Read("CurrentLayerFileName.dat"), "Stack.lay\n");
    // The details really were replaced, not just left alone with their mode.
    EXPECT_NE(caseFolder.Read("LayerDetails.dat"), "old details\n");
    for (const auto& [name, mode] : modes) EXPECT_EQ(fs::status(name).permissions(), mode) << name;
  }
}

// With the committed name file missing, CommitByRename reports the deletion message specific to
// that file and returns false without renaming filays.tmp.
TEST_F(DerivedLayerFilesTest, TheFileNameCommitHasItsOwnDeletionMessage) {
  std::filesystem::remove("CurrentLayerFileName.dat");
  folder.Write("filays.tmp", "New.lay\n");
  ExpectError(
      "Error deleting file CurrentLayerFileName.dat - layer parameters remain "
      "unchanged.");
  EXPECT_FALSE(CommitByRename(nullptr, "filays.tmp", "CurrentLayerFileName.dat"));
}

// No LayerSummary.tmp exists, so the rename fails. The message uses the "Plychooser" caption, and
// the committed summary is kept.
TEST_F(DerivedLayerFilesTest, AFailedRenameKeepsTheCommittedFile) {
  ExpectError(
      "Error renaming LayerSummary.tmp to LayerSummary.dat - please fix the "
      "problem and restart the program.",
      "Plychooser");
  EXPECT_FALSE(CommitByRename(nullptr, "LayerSummary.tmp", "LayerSummary.dat"));
  EXPECT_EQ(folder.Read("LayerSummary.dat"), "old summary\n");
}

}  // namespace
