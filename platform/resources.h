// The programs' icon and bitmap resources, by id. Dialog templates name
// them in their picture controls; the window backend draws each one.
#ifndef TOVRIN_PLATFORM_RESOURCES_H_
#define TOVRIN_PLATFORM_RESOURCES_H_

namespace platform {

enum Resource : int {
  kProgramIcon = 128,           // every program's window icon
  kDecorationBitmap = 130,      // beside the cyclotron operator's controls
  kBannerBitmap = 135,          // the station's banner
  kStopSignBitmap = 138,        // stops a measurement
  kPadlockBitmap = 139,         // the calibration factor is locked
  kTrefoilBitmap = 141,         // the counts are real
  kCrossedTrefoilBitmap = 142,  // the counts are simulated
};

}  // namespace platform

#endif  // TOVRIN_PLATFORM_RESOURCES_H_
