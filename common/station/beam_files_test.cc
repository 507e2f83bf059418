/*
 * Exercises the beam file writers, readers, copy back and commit against real files, with a
 * headless backend that takes the place of message boxes. A failing step either throws
 * platform::ProgramExit under the fixture's backend or is run by a helper that reports its exit
 * code. Before that, the boxes it must show are queued in order with ExpectBox. Shared tables
 * describe a station folder holding a committed beam and a staged one, and what a commit leaves in
 * each file, so that ExpectCommittedUpTo can check how far an interrupted commit got.
 */
#include "common/station/beam_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/frame/frame_reset.h"
#include "common/frame/messages.h"
#include "common/station/selection_marker.h"
#include "common/station/station_reset.h"
#include "platform/dialog.h"
#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/beam_file_forms.h"
#include "testing/failing_rename.h"
#include "testing/file_size_limit.h"
#include "testing/ordinary_user.h"
#include "testing/outside_file.h"
#include "testing/working_folder.h"

namespace {

using platform::Icon;

// Tail of the opening error that the readers, the writers and the copy back show; a commit's first
// box ends in a bare "." instead, because FailBeamCommit asks OpeningErrorText for that ending.
const std::string kRestart = " - please fix the problem and restart the program.";

// The second box of a failed commit, after the first file and after the
// others.
constexpr const char* kSelectionFailed =
    "The beam selection process failed or remained incomplete - some beam parameters may be "
    "incorrect. Please fix the problem, restart the program, and try again.";
// Second box when a rename fails after the definition's .dat has been renamed: FailBeamCommit gets
// anyCommitted true for any base but the definition.
constexpr const char* kSelectionIncomplete =
    "The beam selection process is incomplete - some beam parameters will be incorrect. Please "
    "fix the problem and restart the program.";

// The commit as the computation runs it; these tests hold no marker.
void Commit(platform::Dialog* owner = nullptr) {
  // Built for a beam selection but never taken here; the commit still calls its CommitBegins once
  // every copy is staged.
  SelectionMarker marker(SelectionKind::kBeam);
  CommitBeamFiles(owner, marker);
}

// Every test runs in its own working folder, where the bare file names handed to folder and to
// std::filesystem name the same files.
class BeamFilesTest : public ::testing::Test {
 protected:
  // The caption "Ionpicker" is the one the box expectations below check; both resets keep a test
  // from seeing state that an earlier one left in the process.
  void SetUp() override {
    ResetFrameState("Ionpicker");
    ResetStationState();
  }
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  // Installs backend for the whole test; as the last member it is destroyed first, so the backend
  // is uninstalled before it goes away.
  platform::ScopedBackend installed{backend};
};

// The fields are joined by three spaces with no line end; 1234567.0 comes out with six significant
// digits as 1.23457e+06, which still reads back as one token.
TEST_F(BeamFilesTest, DefinitionIsOneLineWithoutLineEnd) {
  WriteBeamDefinition(nullptr, 55, 18, 39.9624, 599.436);
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.tmp"), "55   18   39.9624   599.436");
  WriteBeamDefinition(nullptr, 0, 1, 1.00783, 1234567.0);
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.tmp"), "0   1   1.00783   1.23457e+06");
}

TEST_F(BeamFilesTest, NamesArePaddedButNeverCut) {
  // Worked cases: the 18 characters of the first name get 4 spaces to reach 22; the 20-character
  // name and the 30 x's, wider than their widths 14 and 22, are written whole.
  struct Case {
    std::string name;
    int width;
    std::string line;
  } cases[] = {
      {"Ar 15 MeV/u @ K150", 22, "Ar 15 MeV/u @ K150    \n"},
      {"15.0 MeV/u Ar @ K500", 14, "15.0 MeV/u Ar @ K500\n"},
      {std::string(30, 'x'), 22, std::string(30, 'x') + "\n"},
  };
  for (const Case& c : cases) {
    WriteBeamName(nullptr, c.name, c.width);
    EXPECT_EQ(folder.Read("CurrentBeamName.tmp"), c.line);
    std::string read;
    ASSERT_TRUE(ReadBeamName(BeamFileCopy::kStaged, read));
    EXPECT_EQ(read + "\n", c.line) << "padding is part of the name";
  }
}

TEST_F(BeamFilesTest, UserDefinedNamesCarryEnergySymbolAndCyclotron) {
  EXPECT_EQ(UserDefinedBeamName(15.0, "Ar", 150), "15.0 MeV/u Ar @ K150");
  EXPECT_EQ(UserDefinedBeamName(4.5, "Xe", 0), "4.50 MeV/u Xe @ K500");
  EXPECT_EQ(CyclotronSuffix(999), " @ K500");
}

TEST_F(BeamFilesTest, WholeFilesAreReadFieldByField) {
  folder.Write("CurrentBeamNZAMeV.dat", "55   18   39.9624   599.436\r\nmore\n");
  folder.Write("CurrentBeamNZAMeV.tmp", "0   1   1.00783   1.23457e+06");  // staged: no line end
  folder.Write("CurrentBeamDELReB.dat", "54   12.5   500   10.25   100   599.436   50\n");
  folder.Write("CurrentBeamName.dat", "Ar @ K150  \n");
  BeamDefinition beam;
  // Captures beam by reference, so each call takes the fields as the last read left them.
  auto fields = [&] { return std::tuple(beam.number, beam.z, beam.mass, beam.energy); };
  ASSERT_TRUE(ReadBeamDefinition(BeamFileCopy::kCommitted, beam));
  EXPECT_EQ(fields(), std::tuple(55, 18, 39.9624, 599.436));
  ASSERT_TRUE(ReadBeamDefinition(BeamFileCopy::kStaged, beam));
  EXPECT_EQ(fields(), std::tuple(0, 1, 1.00783, 1.23457e+06));
  // Three tokens: the record runs to the end of the file without reaching four, and
  // ReadWholeFields fails at the missing energy.
  folder.Write("CurrentBeamNZAMeV.tmp", "0   1   1.00783");  // staged, yet short
  EXPECT_FALSE(ReadBeamDefinition(BeamFileCopy::kStaged, beam));
  BeamAtTargetResult r;
  ASSERT_TRUE(ReadBeamAtTargetResult(BeamFileCopy::kCommitted, r));
  EXPECT_EQ(std::tuple(r.beamNumber, r.degraderEffectiveThickness, r.energyAtDut, r.nominalLet,
                       r.nominalRange, r.energyAfterDegrader, r.highestLetEnergy),
            std::tuple(54, 12.5, 500.0, 10.25, 100.0, 599.436, 50.0));
  std::string name;
  ASSERT_TRUE(ReadBeamName(BeamFileCopy::kCommitted, name));
  EXPECT_EQ(name, "Ar @ K150  ");
}

// Whatever form a sound committed file takes, each reader takes its fields,
// and the copy back carries the record with all of them, so the computation
// reads the same from the staged files.
TEST_F(BeamFilesTest, EveryFormOfASoundFileIsReadAndCopiedBackWhole) {
  // The same three records go through each form kBeamFileForms lists. They are written plainly
  // first, then rewritten by WriteCommittedBeamFilesIn in that form, and CopiedBeamRecord gives
  // what the copy back must stage for it.
  const std::string definition = "55   18   39.9624   599.436";
  const std::string result = "55   0   599   10.25   200   599.436   100";
  const std::string name = "Ar @ K150";
  for (const BeamFileForm& form : kBeamFileForms) {
    SCOPED_TRACE(form.what);
    folder.Write("CurrentBeamNZAMeV.dat", definition);
    folder.Write("CurrentBeamDELReB.dat", result);
    folder.Write("CurrentBeamName.dat", name);
    WriteCommittedBeamFilesIn(folder, form);
    CopyBeamFilesBack(nullptr);
    EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.tmp"),
              CopiedBeamRecord(kBeamDefinitionBase, definition, form));
    EXPECT_EQ(folder.Read("CurrentBeamDELReB.tmp"),
              CopiedBeamRecord(kBeamResultBase, result, form));
    EXPECT_EQ(folder.Read("CurrentBeamName.tmp"), CopiedBeamRecord(kBeamNameBase, name, form));
    // Both copies must read the same fields, so the staged files the copy back made carry the
    // committed beam unchanged.
    for (BeamFileCopy copy : {BeamFileCopy::kCommitted, BeamFileCopy::kStaged}) {
      BeamDefinition beam;
      ASSERT_TRUE(ReadBeamDefinition(copy, beam));
      EXPECT_EQ(std::tuple(beam.number, beam.z, beam.mass, beam.energy),
                std::tuple(55, 18, 39.9624, 599.436));
      BeamAtTargetResult r;
      ASSERT_TRUE(ReadBeamAtTargetResult(copy, r));
      // Only four of the seven result fields are compared here.
      EXPECT_EQ(std::tuple(r.beamNumber, r.nominalLet, r.energyAfterDegrader, r.highestLetEnergy),
                std::tuple(55, 10.25, 599.436, 100.0));
      std::string read;
      ASSERT_TRUE(ReadBeamName(copy, read));
      // The name read includes whatever blanks the form puts after it.
      EXPECT_EQ(read, name + form.trailingBlanks) << "padding is part of the name";
    }
  }
}

// Files out of their layout, each in the place of a whole one.
struct BrokenFile {
  const char* base;
  std::string content;
};
std::vector<BrokenFile> BrokenFiles() {
  std::vector<BrokenFile> files = {
      {kBeamDefinitionBase, ""},
      {kBeamDefinitionBase, "\n"},
      {kBeamDefinitionBase, "55   18   39.96"},                  // a field missing, no line end
      {kBeamDefinitionBase, "55   18   39.9624\n"},              // a field missing
      {kBeamDefinitionBase, "55   Ar   39.9624   599.436\n"},    // a word for a number
      {kBeamDefinitionBase, "55   18.5   39.9624   599.436\n"},  // no whole number
      {kBeamDefinitionBase, "55   18   nan   599.436\n"},
      {kBeamDefinitionBase, "55   18   39.9624   1e999\n"},
      {kBeamDefinitionBase, "55   18   39.9624   599.436   7\n"},     // a field too many
      {kBeamDefinitionBase, "55   18\r\n39.9624   599.436   7\r\n"},  // too many, over two lines
      {kBeamDefinitionBase, "55   18   39.9624   inf"},
      {kBeamResultBase, ""},
      {kBeamResultBase, "54   0   500   10   10"},
      {kBeamResultBase, "54   0   500   x   100   599.436   50\n"},
      {kBeamResultBase, "54   0   500   10   100   599.436\n"},
      {kBeamResultBase, "54.0   0   500   10   100   599.436   50\n"},
      {kBeamResultBase, "54   0   500   10   100   599.436   50   1"},
      {kBeamNameBase, ""},
      {kBeamNameBase, "\n"},
      {kBeamNameBase, "   \t  \r\n"},
  };
  // Each refused form is applied to a sound definition and a sound result, adding two cases per
  // form.
  for (const BeamFileForm& form : kRefusedBeamFileForms) {
    files.push_back({kBeamDefinitionBase,
                     BeamFileIn(kBeamDefinitionBase, "55   18   39.9624   599.436", form)});
    files.push_back({kBeamResultBase,
                     BeamFileIn(kBeamResultBase, "54   0   500   10   100   599.436   50", form)});
  }
  return files;
}

// Each reader fills a local copy and assigns it only on success, so the preset values survive a
// refusal; only the reader for broken.base runs, and the other values are checked as well.
TEST_F(BeamFilesTest, AFileOutOfItsLayoutIsReadAsNoneAndChangesNothing) {
  for (const BrokenFile& broken : BrokenFiles()) {
    SCOPED_TRACE(std::string(broken.base) + ": \"" + broken.content + "\"");
    folder.Write(CommittedBeamFile(broken.base), broken.content);
    BeamDefinition beam{1, 2, 3, 4};
    BeamAtTargetResult result{1, 2, 3, 4, 5, 6, 7};
    std::string name = "kept";
    // Chooses the reader by comparing base's text through string_view, not by pointer.
    bool read = std::string_view(broken.base) == kBeamDefinitionBase
                    ? ReadBeamDefinition(BeamFileCopy::kCommitted, beam)
                : std::string_view(broken.base) == kBeamResultBase
                    ? ReadBeamAtTargetResult(BeamFileCopy::kCommitted, result)
                    : ReadBeamName(BeamFileCopy::kCommitted, name);
    EXPECT_FALSE(read);
    EXPECT_EQ(beam.number, 1);
    EXPECT_EQ(beam.energy, 4);
    EXPECT_EQ(result.beamNumber, 1);
    EXPECT_EQ(result.highestLetEnergy, 7);
    EXPECT_EQ(name, "kept");
  }
}

// The broken file sits among two sound ones, and the staged files are removed first. Both paths
// must show the broken file's opening error: the three OrExit readers, which read in order until
// the broken one exits, and the copy back, whose CommittedFileWhole check refuses the file before
// its record is copied.
TEST_F(BeamFilesTest, ABrokenFileGetsItsOpeningErrorFromEveryReader) {
  for (const BrokenFile& broken : BrokenFiles()) {
    std::string file = CommittedBeamFile(broken.base);
    SCOPED_TRACE(file + ": \"" + broken.content + "\"");
    folder.Write("CurrentBeamNZAMeV.dat", "55   18   39.9624   599.436\n");
    folder.Write("CurrentBeamDELReB.dat", "55   0   599   10   200   599   100\n");
    folder.Write("CurrentBeamName.dat", "Ar @ K150\n");
    folder.Write(file, broken.content);
    for (const char* staged :
         {"CurrentBeamNZAMeV.tmp", "CurrentBeamDELReB.tmp", "CurrentBeamName.tmp"})
      std::filesystem::remove(staged);
    const std::function<void()> readers[] = {
        [] {
          BeamDefinition beam;
          ReadBeamDefinitionOrExit(nullptr, BeamFileCopy::kCommitted, beam);
          BeamAtTargetResult result;
          ReadBeamAtTargetResultOrExit(nullptr, BeamFileCopy::kCommitted, result);
          std::string name;
          ReadBeamNameOrExit(nullptr, BeamFileCopy::kCommitted, name);
        },
        [] { CopyBeamFilesBack(nullptr); },
    };
    for (const auto& read : readers) {
      // Queued anew before each path, since each path shows the box once and exits.
      backend.ExpectBox({.text = OpeningErrorText(file), .icon = Icon::Error});
      EXPECT_THROW(read(), platform::ProgramExit);
    }
    // The copy stops at the broken file, as at a missing one.
    EXPECT_FALSE(folder.Exists(StagedBeamFile(broken.base)));
  }
}

// kSourceFailed, rather than a failed parse, shows that BeamFileRecord cannot open a folder and
// returns none.
TEST_F(BeamFilesTest, AFolderInPlaceOfABeamFileCannotBeRead) {
  std::filesystem::create_directory("CurrentBeamNZAMeV.dat");
  std::filesystem::create_directory("CurrentBeamName.dat");
  BeamDefinition beam;
  std::string name;
  EXPECT_FALSE(ReadBeamDefinition(BeamFileCopy::kCommitted, beam));
  EXPECT_FALSE(ReadBeamName(BeamFileCopy::kCommitted, name));
  EXPECT_EQ(CopyBeamRecord(kBeamNameBase, BeamFileCopy::kCommitted),
            CopyRecordResult::kSourceFailed);
}

// There is no staged definition and the name's .dat is a folder; both OrExit readers show the
// default opening error under the fixture's caption.
TEST_F(BeamFilesTest, ABeamFileThatCannotBeReadEndsTheProgram) {
  EXPECT_EQ(StagedBeamFile(kBeamNameBase), "CurrentBeamName.tmp");
  EXPECT_EQ(CommittedBeamFile(kBeamDefinitionBase), "CurrentBeamNZAMeV.dat");
  std::filesystem::create_directory(CommittedBeamFile(kBeamNameBase));
  struct Case {
    std::string file;
    std::function<void()> read;
  } cases[] = {
      {"CurrentBeamNZAMeV.tmp",
       [] {
         BeamDefinition beam;
         ReadBeamDefinitionOrExit(nullptr, BeamFileCopy::kStaged, beam);
       }},
      {"CurrentBeamName.dat",
       [] {
         std::string name;
         ReadBeamNameOrExit(nullptr, BeamFileCopy::kCommitted, name);
       }},
  };
  for (const Case& c : cases) {
    backend.ExpectBox({.text = "Error opening file " + c.file +
                               " - please fix the problem and restart the program.",
                       .caption = "Ionpicker",
                       .icon = Icon::Error});
    EXPECT_THROW(c.read(), platform::ProgramExit) << c.file;
  }
  // A staged name ending in CR LF reads back without its line end but with its two trailing
  // spaces.
  folder.Write("CurrentBeamName.tmp", "Ar @ K150  \r\n");
  std::string name;
  ReadBeamNameOrExit(nullptr, BeamFileCopy::kStaged, name);
  EXPECT_EQ(name, "Ar @ K150  ");
}

// Each step runs under a file size limit of 0 bytes, so the first file it writes cannot reach the
// disk and the program exits with code 1.
TEST_F(BeamFilesTest, ABeamFileThatDoesNotReachTheDiskEndsTheProgram) {
  folder.Write("CurrentBeamNZAMeV.dat", "55   18   39.9624   599.436\n");
  folder.Write("CurrentBeamDELReB.dat", "55   0   599   10   200   599   100\n");
  folder.Write("CurrentBeamName.dat", "Ar @ K150\n");
  struct Case {
    const char* what;
    std::function<void()> step;
    std::vector<std::pair<std::string, Icon>> boxes;
  } cases[] = {
      {"definition",
       [] { WriteBeamDefinition(nullptr, 51, 1, 1, 1); },
       {{"Error opening file CurrentBeamNZAMeV.tmp" + kRestart, Icon::Error}}},
      {"name",
       [] { WriteBeamName(nullptr, "Ar @ K150", 22); },
       {{"Error opening file CurrentBeamName.tmp" + kRestart, Icon::Error}}},
      {"copy back",
       [] { CopyBeamFilesBack(nullptr); },
       {{"Error opening file CurrentBeamNZAMeV.tmp" + kRestart, Icon::Error}}},
      {"commit",
       [] { Commit(); },
       {{"Error opening file CurrentBeamNZAMeV.dat.", Icon::Error},
        {kSelectionFailed, Icon::Exclamation}}},
  };
  // A sound staged definition lets the commit read its source, so its failure lies in staging the
  // .dat copy, which FailBeamCommit reports with two boxes saying the selection failed.
  folder.Write("CurrentBeamNZAMeV.tmp", "55   18   39.9624   599.436");
  for (const Case& c : cases) {
    // A fresh backend per case takes only that case's boxes.
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    for (const auto& [text, icon] : c.boxes) desk.ExpectBox({.text = text, .icon = icon});
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(desk, 0, c.step), 1) << c.what;
  }
  // The commit stages each file: the one it could not write keeps its line.
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.dat"), "55   18   39.9624   599.436\n");
}

// A dialog whose timer tick commits the beam files.
class CommittingTicks : public platform::Dialog {
 public:
  CommittingTicks() : platform::Dialog(platform::DialogTemplate{.id = 300, .title = "Ticks"}) {}
  int ticks = 0;

 protected:
  bool OnInitDialog() override {
    SetTimer(1, 1000);
    return true;
  }
  // Counting before the commit shows how many ticks reached it; the dialog is the owner, so
  // FailBeamCommit kills its timers.
  void OnTimer(int) override {
    ++ticks;
    Commit(this);
  }
};

// The committed definition is a folder, so the commit fails at its first check, before any copy is
// staged. ticksWhileOpen asks for three ticks under each box; ticks staying at 1 and timer 1
// stopped show that KillTimers ran before the first box.
TEST_F(BeamFilesTest, AFailedCommitStopsTheTimersBeforeItsFirstBox) {
  folder.Write("CurrentBeamNZAMeV.tmp", "55   18   39.9624   599.436\n");
  std::filesystem::create_directory("CurrentBeamNZAMeV.dat");
  CommittingTicks dialog;
  dialog.Open();
  backend.ExpectBox({.text = "Error opening file CurrentBeamNZAMeV.dat.",
                     .icon = Icon::Error,
                     .ticksWhileOpen = 3});
  backend.ExpectBox({.icon = Icon::Exclamation, .ticksWhileOpen = 3});
  // One tick runs the commit, whose exit comes out of Tick as ProgramExit.
  EXPECT_THROW(backend.Tick(), platform::ProgramExit);
  EXPECT_EQ(dialog.ticks, 1);
  EXPECT_FALSE(backend.TimerRunning(dialog, 1));
}

// A folder at the staged name keeps the writer from creating the file.
TEST_F(BeamFilesTest, AFileThatCannotBeWrittenEndsTheProgram) {
  std::filesystem::create_directory("CurrentBeamNZAMeV.tmp");
  backend.ExpectBox({.text = "Error opening file CurrentBeamNZAMeV.tmp - please fix the "
                             "problem and restart the program.",
                     .caption = "Ionpicker",
                     .icon = Icon::Error});
  EXPECT_THROW(WriteBeamDefinition(nullptr, 51, 1, 1, 1), platform::ProgramExit);
}

// The committed beam and the staged one, as a station folder holds them.
const std::pair<std::string, std::string> kBeamFiles[] = {
    {"CurrentBeamNZAMeV.dat", "55   18   39.9624   599.436\n"},
    {"CurrentBeamDELReB.dat", "55   0   599   10   200   599   100\n"},
    {"CurrentBeamName.dat", "Ar @ K150\n"},
    {"CurrentBeamNZAMeV.tmp", "54   18   39.9624   500"},
    {"CurrentBeamDELReB.tmp", "54   0   500   10   100   500   50\n"},
    {"CurrentBeamName.tmp", "Ar 12.5 MeV/u @ K150\n"},
};

// The committed beam is number 55 and the staged one 54; the staged definition has no line end,
// which the commit adds.
void WriteBeamFiles(const WorkingFolder& folder) {
  for (const auto& [name, content] : kBeamFiles) folder.Write(name, content);
}

// A link at a beam file, or at the file its new content is staged in, would
// carry the content out of the folder (and make the beam file that link).
TEST_F(BeamFilesTest, BeamFilesAreWrittenAnewNeverThroughALink) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  // links are the names turned into links to a file outside the folder before step runs; written
  // lists the files step must leave as plain files with that content. The copy back and the commit
  // also meet links at their .new staging names.
  struct Case {
    const char* what;
    std::vector<std::string> links;
    std::function<void()> step;
    Files written;
  } cases[] = {
      {"definition",
       {"CurrentBeamNZAMeV.tmp"},
       [] { WriteBeamDefinition(nullptr, 55, 18, 39.9624, 599.436); },
       {{"CurrentBeamNZAMeV.tmp", "55   18   39.9624   599.436"}}},
      {"name",
       {"CurrentBeamName.tmp"},
       [] { WriteBeamName(nullptr, "Ar @ K150", 9); },
       {{"CurrentBeamName.tmp", "Ar @ K150\n"}}},
      {"copy back",
       {"CurrentBeamNZAMeV.tmp", "CurrentBeamDELReB.tmp", "CurrentBeamName.tmp",
        "CurrentBeamNZAMeV.tmp.new", "CurrentBeamDELReB.tmp.new", "CurrentBeamName.tmp.new"},
       [] { CopyBeamFilesBack(nullptr); },
       {{"CurrentBeamNZAMeV.tmp", "55   18   39.9624   599.436\n"},
        {"CurrentBeamDELReB.tmp", "55   0   599   10   200   599   100\n"},
        {"CurrentBeamName.tmp", "Ar @ K150\n"}}},
      {"commit",
       {"CurrentBeamNZAMeV.dat", "CurrentBeamDELReB.dat", "CurrentBeamName.dat",
        "CurrentBeamNZAMeV.dat.new", "CurrentBeamDELReB.dat.new", "CurrentBeamName.dat.new"},
       [] { Commit(); },
       {{"CurrentBeamNZAMeV.dat", "54   18   39.9624   500\n"},
        {"CurrentBeamDELReB.dat", "54   0   500   10   100   500   50\n"},
        {"CurrentBeamName.dat", "Ar 12.5 MeV/u @ K150\n"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder caseFolder;
    OutsideFile outside;
    WriteBeamFiles(caseFolder);
    for (const std::string& link : c.links) {
      // Each name is removed first so that the link stands in its place.
      std::filesystem::remove(link);
      outside.LinkAt(link);
    }
    c.step();
    // The outside file must be as it was before the step.
    EXPECT_TRUE(outside.Untouched());
    for (const auto& [name, content] : c.written) {
      EXPECT_TRUE(IsPlainFile(name)) << name;
      EXPECT_EQ(caseFolder.Read(name), content) << name;
      // No staging file may outlive the step.
      EXPECT_FALSE(caseFolder.Exists(name + ".new")) << name;
    }
  }
}

// A read-only beam file refuses an ordinary user as a write in place
// would, and keeps its line.
TEST_F(BeamFilesTest, AReadOnlyBeamFileIsNotReplaced) {
  // Each case runs as an ordinary user so that the owner_read mode refuses the write. A read-only
  // .tmp stops the writer or the copy back at that file; a read-only .dat stops the commit in its
  // look, before any change.
  struct Case {
    const char* readOnly;
    std::function<void()> step;
    std::vector<std::pair<std::string, Icon>> boxes;
  } cases[] = {
      {"CurrentBeamName.tmp",
       [] { WriteBeamName(nullptr, "Ar @ K150", 22); },
       {{"Error opening file CurrentBeamName.tmp" + kRestart, Icon::Error}}},
      {"CurrentBeamDELReB.tmp",
       [] { CopyBeamFilesBack(nullptr); },
       {{"Error opening file CurrentBeamDELReB.tmp" + kRestart, Icon::Error}}},
      // Found before the first file is replaced: the selection failed.
      {"CurrentBeamName.dat",
       [] { Commit(); },
       {{"Error opening file CurrentBeamName.dat.", Icon::Error},
        {kSelectionFailed, Icon::Exclamation}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.readOnly);
    WorkingFolder caseFolder;
    WriteBeamFiles(caseFolder);
    // Read before the mode is narrowed, to show afterwards that the file kept its line.
    const std::string before = caseFolder.Read(c.readOnly);
    std::filesystem::permissions(c.readOnly, std::filesystem::perms::owner_read);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    for (const auto& [text, icon] : c.boxes) desk.ExpectBox({.text = text, .icon = icon});
    EXPECT_EQ(ExitCodeAsOrdinaryUser(desk, caseFolder.path(), c.step), 1);
    EXPECT_EQ(caseFolder.Read(c.readOnly), before);
  }
}

// The range table, as a computation stages it beside the one in place to
// be committed with the beam files.
const std::string kRangeTableError = "Error opening RangeTable.txt" + kRestart;
// Passed as alongside: renamed from its .new staging file after the beam files, with
// kRangeTableError as its message when it cannot be.
const ReplacedFile kRangeTable = {"RangeTable.txt", kRangeTableError};
constexpr const char* kOldTable = "the committed beam's table\n";
constexpr const char* kNewTable = "the new beam's table\n";

// The old table in place and the new one at the .new name the commit renames from.
void StageRangeTable(const WorkingFolder& folder) {
  folder.Write("RangeTable.txt", kOldTable);
  folder.Write("RangeTable.txt.new", kNewTable);
}

// What a commit replaces, in the order it renames them, with the content
// it gives each.
const std::pair<std::string, std::string> kCommitted[] = {
    {"CurrentBeamNZAMeV.dat", "54   18   39.9624   500\n"},
    {"CurrentBeamDELReB.dat", "54   0   500   10   100   500   50\n"},
    {"CurrentBeamName.dat", "Ar 12.5 MeV/u @ K150\n"},
    {"RangeTable.txt", kNewTable},
};

// The first `renamed` files of the commit hold the new content, the others
// the old, and no staging file is left (but at skipped, not the commit's).
void ExpectCommittedUpTo(const WorkingFolder& folder, size_t renamed,
                         const std::string& skipped = "") {
  // kCommitted's first three entries line up with kBeamFiles' committed ones, so kBeamFiles[i]
  // gives the old beam content; the table's old content is kOldTable. With renamed at 1, only the
  // definition holds its new record.
  for (size_t i = 0; i < std::size(kCommitted); ++i) {
    const auto& [name, content] = kCommitted[i];
    const std::string old =
        name == "RangeTable.txt" ? std::string(kOldTable) : std::get<1>(kBeamFiles[i]);
    EXPECT_EQ(folder.Read(name), i < renamed ? content : old) << name;
    // skipped is a staging name that a test made a folder, which is not one of the commit's files.
    if (name + ".new" != skipped) {
      EXPECT_FALSE(folder.Exists(name + ".new")) << name;
    }
  }
}

// A commit that stopped at its second or third file would leave the beam
// files of two beams, or the range table of another beam: every file it
// replaces is looked at before the first, and the others keep their modes.
TEST_F(BeamFilesTest, ACommitThatCannotReplaceEveryFileReplacesNone) {
  namespace fs = std::filesystem;
  const struct {
    const char* file;
    bool folderInstead;  // else read-only
  } cases[] = {
      {"CurrentBeamNZAMeV.dat", false}, {"CurrentBeamDELReB.dat", false},
      {"CurrentBeamName.dat", false},   {"CurrentBeamName.dat", true},
      {"RangeTable.txt", false},        {"RangeTable.txt", true},
  };
  // The definition's .dat gets a mode no default gives, to show that a refused commit leaves its
  // mode alone.
  const fs::perms kept = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.folderInstead ? " folder" : " read-only"));
    WorkingFolder caseFolder;
    WriteBeamFiles(caseFolder);
    StageRangeTable(caseFolder);
    fs::permissions("CurrentBeamNZAMeV.dat", kept);
    if (c.folderInstead) {
      fs::remove(c.file);
      fs::create_directory(c.file);
    } else {
      // Read-only for the owner, so the ordinary user the commit runs as cannot replace it.
      fs::permissions(c.file, fs::perms::owner_read | fs::perms::group_read);
    }
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    // The range table fails in CheckReplaceableOrExit with its own text alone; a beam file fails
    // through FailBeamCommit with two boxes, before any change.
    if (std::string_view(c.file) == "RangeTable.txt") {
      desk.ExpectBox({.text = kRangeTableError, .icon = Icon::Error});
    } else {
      desk.ExpectBox(
          {.text = std::string("Error opening file ") + c.file + ".", .icon = Icon::Error});
      desk.ExpectBox({.text = kSelectionFailed, .icon = Icon::Exclamation});
    }
    EXPECT_EQ(ExitCodeAsOrdinaryUser(desk, caseFolder.path(),
                                     [] {
                                       SelectionMarker marker(SelectionKind::kBeam);
                                       CommitBeamFiles(nullptr, marker, {kRangeTable});
                                     }),
              1);
    for (const auto& [name, content] : kBeamFiles) {
      // A folder in place of a file has no content to compare.
      if (name != c.file || !c.folderInstead) {
        EXPECT_EQ(caseFolder.Read(name), content) << name;
      }
    }
    if (std::string_view(c.file) != "RangeTable.txt" || !c.folderInstead) {
      EXPECT_EQ(caseFolder.Read("RangeTable.txt"), kOldTable);
    }
    // The staged table is removed although the commit never got to rename it.
    EXPECT_FALSE(caseFolder.Exists("RangeTable.txt.new")) << "the staged table is discarded";
    // When the definition itself was made read-only, its mode was overwritten, so kept is not
    // checked there.
    if (std::string_view(c.file) != "CurrentBeamNZAMeV.dat") {
      EXPECT_EQ(fs::status("CurrentBeamNZAMeV.dat").permissions(), kept);
    }
  }
}

// Every copy is staged before the first rename: a copy that cannot be
// written, whichever it is, commits nothing, and the range table staged
// beside the copies is not taken.
TEST_F(BeamFilesTest, ACopyThatCannotBeStagedCommitsNothing) {
  const struct {
    const char* what;
    long bytes;
    const char* folderAt;  // a folder at this staging name
    const char* file;      // the file the boxes name
  } cases[] = {
      {"a full disk at the first copy", 0, "", "CurrentBeamNZAMeV.dat"},
      // Room for the definition's 24 bytes, not for the result's 35.
      {"a full disk at the second copy", 30, "", "CurrentBeamDELReB.dat"},
      {"a folder at the third copy's staging name", 1 << 20, "CurrentBeamName.dat.new",
       "CurrentBeamName.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WorkingFolder caseFolder;
    WriteBeamFiles(caseFolder);
    StageRangeTable(caseFolder);
    // *c.folderAt is false for the empty name of the two full-disk cases.
    if (*c.folderAt) std::filesystem::create_directory(c.folderAt);
    platform::HeadlessBackend desk;
    platform::ScopedBackend use(desk);
    desk.ExpectBox(
        {.text = std::string("Error opening file ") + c.file + ".", .icon = Icon::Error});
    desk.ExpectBox({.text = kSelectionFailed, .icon = Icon::Exclamation});
    // Every case reports that the selection failed: staging comes before CommitBegins and before
    // the first rename.
    EXPECT_EQ(ExitCodeUnderFileSizeLimit(desk, c.bytes,
                                         [] {
                                           SelectionMarker marker(SelectionKind::kBeam);
                                           CommitBeamFiles(nullptr, marker, {kRangeTable});
                                         }),
              1);
    // Nothing is renamed, and no staging file is left but the folder the third case made.
    ExpectCommittedUpTo(caseFolder, 0, c.folderAt);
  }
}

// What the look before cannot foresee, a rename that fails once others are
// done (a disk that errs half way), is told as the commit's failure: an
// incomplete selection once a beam file changed. The marker keeps asking
// for the beam, and no staging file is left.
TEST_F(BeamFilesTest, ARenameThatFailsHalfWayLeavesTheMarkerAskingForTheBeam) {
  // RenamesFailAfter lets renamed renames through and refuses the next. At 0 the definition's
  // rename fails and the selection failed; at 1 the result's fails after the definition changed,
  // so it is incomplete; at 3 all beam files are in place and the range table's own failure text
  // is the only box.
  const struct {
    size_t renamed;
    std::vector<std::pair<std::string, Icon>> boxes;
  } cases[] = {
      {0,
       {{"Error opening file CurrentBeamNZAMeV.dat.", Icon::Error},
        {kSelectionFailed, Icon::Exclamation}}},
      {1,
       {{"Error opening file CurrentBeamDELReB.dat.", Icon::Error},
        {kSelectionIncomplete, Icon::Exclamation}}},
      {3, {{kRangeTableError, Icon::Error}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renamed);
    WorkingFolder caseFolder;
    WriteBeamFiles(caseFolder);
    StageRangeTable(caseFolder);
    for (const auto& [text, icon] : c.boxes) backend.ExpectBox({.text = text, .icon = icon});
    {
      SelectionMarker marker(SelectionKind::kBeam);
      // The marker is held so that its file can be checked after the failed commit.
      ASSERT_TRUE(marker.Take(nullptr));
      RenamesFailAfter failing(static_cast<int>(c.renamed));
      EXPECT_THROW(CommitBeamFiles(nullptr, marker, {kRangeTable}), platform::ProgramExit);
      // Only one rename is refused: the commit stops at its first failure.
      EXPECT_EQ(failing.refused(), 1);
    }
    // Checked after the scope closes, once the marker and the failing renames are gone.
    EXPECT_EQ(backend.PendingBoxes(), 0u);
    // The marker file still asks for the beam, although CommitBegins ran before the renames.
    EXPECT_EQ(caseFolder.Read(kSelectionMarker), "beam\n");
    ExpectCommittedUpTo(caseFolder, c.renamed);
  }
}

// With nothing refused, all four files take their new content in order and no staging file is
// left.
TEST_F(BeamFilesTest, TheRangeTableIsCommittedAfterTheBeamFiles) {
  WriteBeamFiles(folder);
  StageRangeTable(folder);
  SelectionMarker marker(SelectionKind::kBeam);
  CommitBeamFiles(nullptr, marker, {kRangeTable});
  ExpectCommittedUpTo(folder, std::size(kCommitted));
}

// Modes no default gives: each replaced beam file keeps its own.
TEST_F(BeamFilesTest, CommittedBeamFilesKeepTheirModes) {
  namespace fs = std::filesystem;
  using fs::perms;
  WriteBeamFiles(folder);
  // Three different modes, one per file, none of them a default.
  const std::pair<const char*, perms> modes[] = {
      {"CurrentBeamNZAMeV.dat", perms::owner_read | perms::owner_write | perms::group_read},
      {"CurrentBeamDELReB.dat", perms::owner_read | perms::owner_write},
      {"CurrentBeamName.dat", perms::owner_read | perms::owner_write | perms::others_read},
  };
  for (const auto& [name, mode] : modes) fs::permissions(name, mode);
  // Run as an ordinary user; exit code 0 means the commit went through.
  EXPECT_EQ(ExitCodeAsOrdinaryUser(backend, folder.path(), [] { Commit(); }), 0);
  EXPECT_EQ(folder.Read("CurrentBeamName.dat"), "Ar 12.5 MeV/u @ K150\n");
  for (const auto& [name, mode] : modes) EXPECT_EQ(fs::status(name).permissions(), mode) << name;
}

TEST_F(BeamFilesTest, CopyBackAddsALineEndToLineOne) {
  folder.Write("CurrentBeamNZAMeV.dat", "55   18   39.9624   599.436\r\nextra\n");
  folder.Write("CurrentBeamDELReB.dat", "55   0   599   10   200   599   100\r\n");
  folder.Write("CurrentBeamName.dat", "Ar @ K150\n");
  CopyBeamFilesBack(nullptr);
  EXPECT_EQ(folder.Read("CurrentBeamNZAMeV.tmp"), "55   18   39.9624   599.436\n");
  EXPECT_EQ(folder.Read("CurrentBeamDELReB.tmp"), "55   0   599   10   200   599   100\n");
  EXPECT_EQ(folder.Read("CurrentBeamName.tmp"), "Ar @ K150\n");
}

// Only the definition's .dat exists. It is copied, then the missing result stops the copy with the
// default opening error, so the name's .tmp is never written.
TEST_F(BeamFilesTest, CopyBackStopsAtTheFirstMissingFile) {
  folder.Write("CurrentBeamNZAMeV.dat", "55   18   39.9624   599.436\n");
  backend.ExpectBox({.text = "Error opening file CurrentBeamDELReB.dat - please fix the "
                             "problem and restart the program.",
                     .icon = Icon::Error});
  EXPECT_THROW(CopyBeamFilesBack(nullptr), platform::ProgramExit);
  EXPECT_TRUE(folder.Exists("CurrentBeamNZAMeV.tmp"));
  EXPECT_FALSE(folder.Exists("CurrentBeamName.tmp"));
}

}  // namespace
