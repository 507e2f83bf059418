#include "common/station/selection_marker.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/frame/messages.h"
#include "common/text_io.h"

namespace {

constexpr const char* kLayersWord = "layers";
constexpr const char* kBeamWord = "beam";

// The marker that this process holds, for SelectionCommitBegins.
SelectionMarker* g_held = nullptr;

// The marker's one line: its words and a line end.
std::string MarkerContent(const SelectionsToRedo& redo) {
  std::string words = redo.layers ? kLayersWord : "";
  if (redo.beam) words += std::string(words.empty() ? "" : " ") + kBeamWord;
  return words + "\n";
}

// A content that is not one whole line of known words does not say which
// selections were cut short, so it asks for both.
SelectionsToRedo ParseMarkerContent(const std::string& content) {
  const SelectionsToRedo both{true, true};
  if (content.empty() || content.back() != '\n') return both;
  std::istringstream in(content);
  std::string line;
  ReadLine(in, line);
  if (in.peek() != std::istringstream::traits_type::eof()) return both;
  SelectionsToRedo redo;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    if (word == kLayersWord)
      redo.layers = true;
    else if (word == kBeamWord)
      redo.beam = true;
    else
      return both;
  }
  return redo.Any() ? redo : both;
}

SelectionsToRedo With(SelectionsToRedo redo, SelectionKind kind, bool value) {
  (kind == SelectionKind::kLayers ? redo.layers : redo.beam) = value;
  return redo;
}

}  // namespace

SelectionsToRedo SelectionsLeftToRedo() {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(kSelectionMarker, error))) return {};
  std::ifstream in = OpenInputFile(kSelectionMarker);
  return ParseMarkerContent(in ? ReadRemainingText(in) : "");
}

std::string SelectionsText(const SelectionsToRedo& redo) {
  if (redo.layers && redo.beam) return "the layers and the beam";
  return redo.layers ? "the layers" : "the beam";
}

SelectionMarker::~SelectionMarker() { Release(); }

bool SelectionMarker::Take(platform::Dialog* owner) {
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
      found_ = ParseMarkerContent(held_.Read());
      break;
  }
  commitBegun_ = false;
  g_held = this;
  // Until the selection completes, a program that ends leaves the marker
  // asking for this selection too. One that could not be written whole (a
  // full disk) asks for both, which is never less.
  written_ = With(found_, kind_, true);
  held_.Write(MarkerContent(written_));
  return true;
}

void SelectionMarker::Complete() { Leave(With(found_, kind_, false)); }

void SelectionMarker::Release() { Leave(commitBegun_ ? written_ : found_); }

void SelectionMarker::Leave(const SelectionsToRedo& redo) {
  if (!held_.Held()) return;
  if (!redo.Any()) {
    held_.Remove();
  } else {
    // A marker that cannot be rewritten whole asks for both, as above.
    if (redo != written_) held_.Write(MarkerContent(redo));
    held_.Release();
  }
  if (g_held == this) g_held = nullptr;
}

void SelectionCommitBegins() {
  if (g_held) g_held->commitBegun_ = true;
}
