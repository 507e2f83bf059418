// "SelectionInProgress.run": a selection commits the layer set and the beam
// carried through it as a pair, one file after the other, and a program
// that ends between two of them leaves files of two selections. Every
// program action that writes the selection's files (a selection in
// Plypicker, Plywright, Ionpicker or Ionforge, Plypicker's Browse, TovrinW's
// recomputation) marks its work with this file before it writes its first
// staging file and removes it after its last write; while it works it
// holds the file (platform/held_marker.h), so a second program refuses,
// and a marker nobody holds was left by a program that did not end
// properly.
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

enum class SelectionKind {
  kLayers,  // a new layer set
  kBeam,    // a new beam
  // The committed beam carried to the device again (TovrinW's "Assume that
  // T = 0"): held as a beam selection, so a second program is refused and a
  // cut-short recomputation asks for the beam again; but copying back beam
  // files of two beams makes them no whole beam, so completing it leaves
  // the marker as it found it.
  kBeamRecomputation,
};

// The selections a marker asks for again.
struct SelectionsToRedo {
  bool layers = false;
  bool beam = false;
  bool Any() const { return layers || beam; }
  bool operator==(const SelectionsToRedo&) const = default;
};

// What the marker in the working folder asks for: nothing without one or
// with "none" (a completed selection's marker that could not be removed),
// and both selections when anything of its name does not say which (empty,
// cut, unreadable, a folder, longer than any marker).
SelectionsToRedo SelectionsLeftToRedo();
// "the layers", "the beam" or "the layers and the beam", for messages.
std::string SelectionsText(const SelectionsToRedo& redo);

// One selection's hold on the marker, from before its first staging file
// to after its last commit. Every action that writes a staging or committed
// file of the layers or the beam holds one while it writes, and the code
// that commits is given it.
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
  // opening error. owner also owns the report of Complete and Release.
  bool Take(platform::Dialog* owner);
  // Called just before the selection changes its first committed file (the
  // derived layer files, the beam files): from then on a selection that
  // does not complete leaves the marker asking for it.
  void CommitBegins();
  // After the last commit: this selection is made whole; the marker goes,
  // or stays naming what a left-over marker asked for besides.
  void Complete();
  // Ends a selection that did not complete: when no committed file had
  // changed yet, the marker goes (or is as this selection found it);
  // otherwise it stays, asking for this selection again.
  //
  // A marker that is to go but cannot be removed is rewritten to "none",
  // let go and reported with "Error deleting file SelectionInProgress.run -
  // please fix the problem and restart the program." (error icon); the
  // program goes on.
  void Release();

 private:
  void Leave(const SelectionsToRedo& redo);

  SelectionKind kind_;
  platform::Dialog* owner_ = nullptr;
  SelectionsToRedo found_;    // what a left-over marker asked for
  SelectionsToRedo written_;  // what the held marker asks for
  bool commitBegun_ = false;
  platform::HeldMarker held_;
};

#endif  // TOVRIN_COMMON_STATION_SELECTION_MARKER_H_
