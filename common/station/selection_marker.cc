#include "common/station/selection_marker.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/frame/messages.h"
#include "common/text_io.h"

namespace {

constexpr const char* kLayersWord = "layers";
constexpr const char* kBeamWord = "beam";
// Written only by a selection that left nothing to redo but could not
// remove the marker; an empty marker is what a killed program leaves.
constexpr const char* kNoneWord = "none";

// Room for the longest marker ("layers beam" with a CR LF) and some blanks
// of a hand edit; anything longer is no marker of ours.
constexpr size_t kMarkerRoom = 64;

// The marker's one line: its words and a line end.
std::string MarkerContent(const SelectionsToRedo& redo) {
  if (!redo.Any()) return std::string(kNoneWord) + "\n";
  std::string words = redo.layers ? kLayersWord : "";
  if (redo.beam) words += std::string(words.empty() ? "" : " ") + kBeamWord;
  return words + "\n";
}

// A content that is not one whole line of known words does not say which
// selections were cut short, so it asks for both; the content is read no
// further than kMarkerRoom and a byte more.
SelectionsToRedo ParseMarkerContent(const std::string& content) {
  const SelectionsToRedo both{true, true};
  if (content.empty() || content.size() > kMarkerRoom || content.back() != '\n') return both;
  std::istringstream in(content);
  std::string line;
  ReadLine(in, line);
  if (in.peek() != std::istringstream::traits_type::eof()) return both;
  SelectionsToRedo redo;
  bool none = false;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    if (word == kLayersWord)
      redo.layers = true;
    else if (word == kBeamWord)
      redo.beam = true;
    else if (word == kNoneWord)
      none = true;
    else
      return both;
  }
  if (none) return redo.Any() ? both : SelectionsToRedo{};
  return redo.Any() ? redo : both;
}

SelectionsToRedo With(SelectionsToRedo redo, SelectionKind kind, bool value) {
  (kind == SelectionKind::kLayers ? redo.layers : redo.beam) = value;
  return redo;
}

// The marker's first bytes, as many as ParseMarkerContent looks at.
std::string MarkerStart(std::istream& in) {
  std::string start(kMarkerRoom + 1, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<size_t>(in.gcount()));
  return start;
}

}  // namespace

SelectionsToRedo SelectionsLeftToRedo() {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(kSelectionMarker, error))) return {};
  std::ifstream in = OpenInputFile(kSelectionMarker);
  return ParseMarkerContent(in ? MarkerStart(in) : "");
}

std::string SelectionsText(const SelectionsToRedo& redo) {
  if (redo.layers && redo.beam) return "the layers and the beam";
  return redo.layers ? "the layers" : "the beam";
}

SelectionMarker::~SelectionMarker() { Release(); }

bool SelectionMarker::Take(platform::Dialog* owner) {
  owner_ = owner;
  switch (held_.Hold(kSelectionMarker)) {
    case platform::HeldMarker::Take::kHeldElsewhere:
      ShowWarning(owner,
                  "Another selection of the layers or the beam is in progress - request ignored.");
      return false;
    case platform::HeldMarker::Take::kFailed:
      FailFatally(owner, OpeningErrorText(kSelectionMarker));
    case platform::HeldMarker::Take::kCreated:
      found_ = {};
      break;
    case platform::HeldMarker::Take::kTakenOver:
      found_ = ParseMarkerContent(held_.Read(kMarkerRoom + 1));
      break;
  }
  commitBegun_ = false;
  // Until the selection completes, a program that ends leaves the marker
  // asking for this selection too. One that could not be written whole (a
  // full disk) asks for both, which is never less.
  written_ = With(found_, kind_, true);
  held_.Write(MarkerContent(written_));
  return true;
}

void SelectionMarker::CommitBegins() { commitBegun_ = true; }

void SelectionMarker::Complete() {
  Leave(kind_ == SelectionKind::kBeamRecomputation ? found_ : With(found_, kind_, false));
}

void SelectionMarker::Release() { Leave(commitBegun_ ? written_ : found_); }

void SelectionMarker::Leave(const SelectionsToRedo& redo) {
  if (!held_.Held()) return;
  if (!redo.Any() && held_.Remove()) return;
  // Rewritten under the lock: a marker left naming selections already made
  // would keep TovrinW from running. One that cannot be rewritten whole
  // asks for both, as above.
  if (redo != written_) held_.Write(MarkerContent(redo));
  held_.Release();
  if (!redo.Any())
    ShowError(owner_, std::string("Error deleting file ") + kSelectionMarker + kRestartEnding);
}
