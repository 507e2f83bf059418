// Program-wide state of TovrinW that its parts share: one struct per group
// of values, one instance of each, and one reset for all of them.
#ifndef TOVRIN_TOVRINW_STATION_STATE_H_
#define TOVRIN_TOVRINW_STATION_STATE_H_

// The cyclotron in use, 150 or 500 once "CyclotronInUse.dat" has been read;
// 0 at program start.
extern int Cyclotron;

// Every value above as at program start. Tests call it with
// ResetCommonState before each case.
void ResetTovrinWState();

#endif  // TOVRIN_TOVRINW_STATION_STATE_H_
