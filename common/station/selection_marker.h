// "SelectionInProgress.run": a selection commits the layer set and the beam
// carried through it as a pair, one file after the other, and a program
// that ends between two of them leaves files of two selections. The
// selecting program (Plypicker, Plywright, Ionpicker, Ionforge) marks its
// work with this file before it writes its first staging file and removes
// it after its last commit; while it works it holds the file
// (platform/held_marker.h), so a second program refuses to select, and a
// marker nobody holds was left by a program that did not end properly.
//
// The marker names the selections that must be made again ("layers",
// "beam"): a layer program that did not end may have left layer files of
// two sets, which only a new layer selection makes whole, and a beam
// program the beam files of two beams, which only a new beam selection
// makes whole. The next selection takes a left-over marker over and leaves
// it naming what it did not make whole itself.
#ifndef TOVRIN_COMMON_STATION_SELECTION_MARKER_H_
#define TOVRIN_COMMON_STATION_SELECTION_MARKER_H_

#include <string>

#include "platform/held_marker.h"

namespace platform {
class Dialog;
}

constexpr const char* kSelectionMarker = "SelectionInProgress.run";

enum class SelectionKind { kLayers, kBeam };

// The selections a marker asks for again.
struct SelectionsToRedo {
  bool layers = false;
  bool beam = false;
  bool Any() const { return layers || beam; }
  bool operator==(const SelectionsToRedo&) const = default;
};

// What the marker in the working folder asks for: nothing without one, and
// both selections when anything of its name does not say which (empty,
// cut, unreadable, a folder).
SelectionsToRedo SelectionsLeftToRedo();
// "the layers", "the beam" or "the layers and the beam", for messages.
std::string SelectionsText(const SelectionsToRedo& redo);

// One selection's hold on the marker, from before its first staging file
// to after its last commit.
class SelectionMarker {
 public:
  explicit SelectionMarker(SelectionKind kind) : kind_(kind) {}
  SelectionMarker(const SelectionMarker&) = delete;
  SelectionMarker& operator=(const SelectionMarker&) = delete;
  // Releases a selection that did not complete (see Release), so that a
  // failure that ends the program leaves the marker as it should.
  ~SelectionMarker();

  // Makes the marker, or takes over one that a program left behind. False,
  // after the warning "Another selection of the layers or the beam is in
  // progress - request ignored.", while a running program holds it; nothing
  // is written then. A marker that cannot be made ends the program with its
  // opening error.
  bool Take(platform::Dialog* owner);
  // After the last commit: this selection is made whole; the marker goes,
  // or stays naming what a left-over marker asked for besides.
  void Complete();
  // Ends a selection that did not complete: when no committed file had
  // changed yet, the marker goes (or is as this selection found it);
  // otherwise it stays, asking for this selection again.
  void Release();

 private:
  friend void SelectionCommitBegins();

  void Leave(const SelectionsToRedo& redo);

  SelectionKind kind_;
  SelectionsToRedo found_;    // what a left-over marker asked for
  SelectionsToRedo written_;  // what the held marker asks for
  bool commitBegun_ = false;
  platform::HeldMarker held_;
};

// Called just before a selection changes its first committed file (the
// derived layer files, the beam files): from then on a selection that does
// not complete leaves its marker. Nothing happens while no marker is held
// (TovrinW's own recomputation).
void SelectionCommitBegins();

#endif  // TOVRIN_COMMON_STATION_SELECTION_MARKER_H_
